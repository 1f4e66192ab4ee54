#pragma once

#include <QString>
#include <vector>

#include "audio/TtsEngine.h"

namespace glossimo::test {

// An engine that records what it is asked to say and changes state only when the test says.
class ScriptedTtsEngine : public TtsEngine {
  public:
    struct Utterance {
        QString text;
        double rate;
    };

    explicit ScriptedTtsEngine(State initial = State::Ready) : state_(initial) {}

    State CurrentState() const override { return state_; }
    void Say(const QString& text, double rate) override { said.push_back({text, rate}); }

    // Moves to the state and tells the listeners, as the real engine does.
    void Enter(State state) {
        state_ = state;
        emit stateChanged(state);
    }
    // The whole of a text spoken to its end.
    void SpeakToTheEnd() {
        Enter(State::Speaking);
        Enter(State::Ready);
    }
    // The streaming fault: the engine starts, fails at once and comes back ready.
    void FailWhileStarting() {
        Enter(State::Speaking);
        Enter(State::Error);
        Enter(State::Ready);
    }

    std::vector<Utterance> said;

  private:
    State state_;
};

}  // namespace glossimo::test

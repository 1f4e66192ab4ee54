// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "audio/TtsEngine.h"

namespace glossimo::test {

// An engine that records what it is asked to say and changes state only when the test says,
// except that a stop reports Ready at once unless the test asks for a late report.
class ScriptedTtsEngine : public TtsEngine {
  public:
    struct Utterance {
        QString text;
        double rate;
        QString voice;
    };

    explicit ScriptedTtsEngine(State initial = State::Ready) : state_(initial) {}

    State CurrentState() const override { return state_; }
    void Say(const QString& text, double rate) override {
        said.push_back({text, rate, voiceInUse});
    }
    void Stop() override {
        ++stops;
        if (!stopReportsLate) Enter(State::Ready);
    }
    QStringList EnglishVoices() const override { return voices; }
    QString UseVoice(const QString& name) override {
        voiceInUse = voices.contains(name) ? name : defaultVoice;
        return voiceInUse;
    }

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
    int stops = 0;
    bool stopReportsLate = false;
    QStringList voices{QStringLiteral("slt"), QStringLiteral("rms"), QStringLiteral("awb")};
    QString defaultVoice = QStringLiteral("slt");
    QString voiceInUse = defaultVoice;

  private:
    State state_;
};

}  // namespace glossimo::test

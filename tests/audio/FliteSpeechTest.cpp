#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <vector>

#include "OutputDeviceTest.h"
#include "audio/FliteEngine.h"
#include "audio/QtSpeechEngine.h"

namespace glossimo::test {
namespace {

using State = TtsEngine::State;

// The real flite engine, with every text handed to it and every state it goes through noted.
class ObservedFlite : public TtsEngine {
  public:
    ObservedFlite(std::vector<QString>& texts, std::vector<State>& states)
        : texts_(texts), states_(states) {
        connect(&flite_, &TtsEngine::stateChanged, this, [this](State state) {
            states_.push_back(state);
            emit stateChanged(state);
        });
    }

    State CurrentState() const override { return flite_.CurrentState(); }
    void Say(const QString& text, double rate) override {
        texts_.push_back(text);
        flite_.Say(text, rate);
    }

  private:
    FliteEngine flite_;
    std::vector<QString>& texts_;
    std::vector<State>& states_;
};

class FliteSpeechTest : public OutputDeviceTest {
  protected:
    // True once the engine has finished speaking a text to its end and stays quiet: its last
    // states are Speaking then Ready, with no retry following.
    bool SpokeToTheEnd() {
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            const std::size_t seen = states.size();
            const bool ended = seen >= 2 && states[seen - 2] == State::Speaking &&
                               states[seen - 1] == State::Ready;
            QTest::qWait(ended ? 300 : 20);
            if (ended && states.size() == seen) return true;
        }
        return false;
    }
    long Errors() const { return std::count(states.begin(), states.end(), State::Error); }

    std::vector<QString> texts;
    std::vector<State> states;
    QtSpeechEngine speech{[this] { return std::make_unique<ObservedFlite>(texts, states); }};
};

TEST_F(FliteSpeechTest, FindsTheOutputDeviceAndOpens) {
    EXPECT_TRUE(speech.HasOutputDevice());
    EXPECT_TRUE(speech.Open());
}

struct PhraseRow {
    const char* name;
    const char* text;
    int speed;
    bool hitsTheFault;  // fails at the first try on this engine (Qt 6.4.2 flite)
};

class FlitePhraseTest : public FliteSpeechTest, public ::testing::WithParamInterface<PhraseRow> {};

TEST_P(FlitePhraseTest, IsSpokenToTheEnd) {
    const PhraseRow& row = GetParam();
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(row.speed));
    ASSERT_TRUE(speech.Speak(row.text));
    EXPECT_TRUE(SpokeToTheEnd()) << "tries: " << texts.size();
    EXPECT_TRUE(
        std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return t == row.text; }));
    if (row.hitsTheFault) {
        EXPECT_GE(Errors(), 1) << "the phrase no longer hits the engine's streaming fault; "
                                  "choose one that does, so that the retry stays tested";
    } else {
        EXPECT_EQ(Errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Phrases, FlitePhraseTest,
                         ::testing::Values(PhraseRow{"PlainWord", "apple", 120, false},
                                           PhraseRow{"FaultAtTheOrdinaryPace", "good morning", 150,
                                                     true},
                                           PhraseRow{"FaultAtTheReadingPace", "hello", 120, true},
                                           PhraseRow{"FaultAtEveryHundredthAroundTheReadingPace",
                                                     "computer", 120, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FliteSpeechTest, ATextWhileSpeakingIsDroppedAndTheNextOneSpoken) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.Speak("Level 1"));
    EXPECT_TRUE(speech.Speak("Final Level"));
    ASSERT_TRUE(SpokeToTheEnd());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Final Level"), 0);

    ASSERT_TRUE(speech.Speak("Music"));
    EXPECT_TRUE(SpokeToTheEnd());
    EXPECT_EQ(texts.back(), "Music");
}

}  // namespace
}  // namespace glossimo::test

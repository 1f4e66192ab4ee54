// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <set>

#include "RowName.h"
#include "ScriptedTtsEngine.h"
#include "audio/QtSpeechEngine.h"

namespace glossimo::test {
namespace {

using namespace std::chrono_literals;
using State = TtsEngine::State;

class QtSpeechEngineTest : public ::testing::Test {
  protected:
    // Passed to the wrapper below; WaitLongerThanSettling waits three times this, which is 90 ms.
    static constexpr auto kSettleTime = 30ms;

    // Each Open makes a new scripted engine, starting in `initialState`; `engine` is the last.
    QtSpeechEngine speech{[this] {
                              // engine is non-owning: the wrapper owns what the factory returns,
                              // and engine always points at the newest one. The fields are
                              // initialised after speech, so this relies on the wrapper not
                              // calling the factory from its own constructor.
                              auto made = std::make_unique<ScriptedTtsEngine>(initialState);
                              engine = made.get();
                              ++enginesMade;
                              return made;
                          },
                          kSettleTime};

    // Lets the speech wrapper act on what it has scheduled.
    static void RunEventLoop() { QCoreApplication::processEvents(); }
    static void WaitLongerThanSettling() { QTest::qWait(3 * kSettleTime.count()); }

    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        // Only the texts handed to the newest engine are collected.
        for (const auto& utterance : engine->said) texts.push_back(utterance.text);
        return texts;
    }
    // Fails every try of the text in progress until the wrapper gives up.
    int FailUntilGivenUp() {
        // Each round fails the try in progress and runs the event loop. A round that brings no new
        // Say means the wrapper gave up, and that round number is the count of retries. For
        // example, after 5 retries there are 6 tries, and round 5 returns 5.
        for (int round = 0; round < 100; ++round) {
            const std::size_t tries = engine->said.size();
            engine->FailWhileStarting();
            RunEventLoop();
            if (engine->said.size() == tries) return round;
        }
        // Stops after 100 rounds, so a wrapper that retries forever cannot hang the test.
        ADD_FAILURE() << "the wrapper never gave up";
        return -1;
    }

    State initialState = State::Ready;
    ScriptedTtsEngine* engine = nullptr;
    int enginesMade = 0;
};

TEST_F(QtSpeechEngineTest, EachOpeningMakesAFreshEngine) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Open());
    EXPECT_EQ(enginesMade, 2);
}

TEST_F(QtSpeechEngineTest, AnEngineThatStartsInErrorDoesNotOpen) {
    initialState = State::Error;
    // An engine already in Error when made makes Open fail and leaves nothing to speak with.
    EXPECT_FALSE(speech.Open());
    EXPECT_FALSE(speech.Speak("hello"));
}

struct NoEngineRow {
    const char* name;
    bool open;
    bool close;
};

class QtSpeechEngineWithoutEngineTest : public QtSpeechEngineTest,
                                        public ::testing::WithParamInterface<NoEngineRow> {};

// Covers never opening, opening then closing, and closing without ever opening. In each case the
// speed, Speak and SpeakAtOnce are all refused.
TEST_P(QtSpeechEngineWithoutEngineTest, RefusesToSpeakOrSetTheSpeed) {
    if (GetParam().open) {
        ASSERT_TRUE(speech.Open());
    }
    if (GetParam().close) speech.Close();
    EXPECT_FALSE(speech.SetSpeed(120));
    EXPECT_FALSE(speech.Speak("hello"));
    EXPECT_FALSE(speech.SpeakAtOnce("hello"));
}

INSTANTIATE_TEST_SUITE_P(Speech, QtSpeechEngineWithoutEngineTest,
                         ::testing::Values(NoEngineRow{"NeverOpened", false, false},
                                           NoEngineRow{"Closed", true, true},
                                           NoEngineRow{"ClosedWithoutOpening", false, true}),
                         RowName());

TEST_F(QtSpeechEngineTest, SpeaksChineseTextAtTheRateOfTheSpeedSet) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    EXPECT_TRUE(speech.Speak(QStringLiteral("New Record! 新纪录")));
    ASSERT_EQ(engine->said.size(), 1u);
    EXPECT_EQ(engine->said[0].text, QString("New Record! 新纪录"));
    // Speed 120 gives the rate -0.125. Other tests show 150 giving 0.0 and 75 giving -0.5.
    EXPECT_DOUBLE_EQ(engine->said[0].rate, -0.125);
}

TEST_F(QtSpeechEngineTest, ATextArrivingWhileTheEngineSpeaksIsDropped) {
    ASSERT_TRUE(speech.Open());
    EXPECT_TRUE(speech.Speak("first"));
    // Dropped even though the engine has not yet reported Speaking: a text counts as in progress
    // as soon as it is handed over. Speak still gives true.
    EXPECT_TRUE(speech.Speak("before the engine says it speaks"));
    engine->Enter(State::Speaking);
    EXPECT_TRUE(speech.Speak("while it speaks"));
    engine->Enter(State::Ready);
    EXPECT_TRUE(speech.Speak("after it finished"));
    EXPECT_EQ(Texts(), (std::vector<QString>{"first", "after it finished"}));
}

// A selected word: the one being spoken is cut off, and the new one said in its place.
TEST_F(QtSpeechEngineTest, ATextSaidAtOnceCutsOffTheOneBeingSpoken) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SpeakAtOnce("elephant"));
    engine->Enter(State::Speaking);
    EXPECT_TRUE(speech.SpeakAtOnce("umbrella"));
    // The running text is stopped exactly once before the new one is handed over.
    EXPECT_EQ(engine->stops, 1);
    EXPECT_EQ(Texts(), (std::vector<QString>{"elephant", "umbrella"}));
}

TEST_F(QtSpeechEngineTest, AnIdleEngineIsNotStoppedForATextSaidAtOnce) {
    ASSERT_TRUE(speech.Open());
    EXPECT_TRUE(speech.SpeakAtOnce("elephant"));
    EXPECT_EQ(engine->stops, 0);
    EXPECT_EQ(Texts(), std::vector<QString>{"elephant"});
}

// Flite reports the stop only later, from its own thread: that report belongs to the text cut
// off, so the new one still counts as being spoken and ordinary texts are dropped meanwhile.
TEST_F(QtSpeechEngineTest, TheLateReportOfACutDoesNotEndTheNewText) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SpeakAtOnce("elephant"));
    engine->Enter(State::Speaking);
    engine->stopReportsLate = true;
    ASSERT_TRUE(speech.SpeakAtOnce("umbrella"));
    // This Ready stands for the late report of the cut text. The test requires that it does not
    // end "umbrella".
    engine->Enter(State::Ready);
    EXPECT_TRUE(speech.Speak("dropped"));
    engine->Enter(State::Speaking);
    engine->FailWhileStarting();
    RunEventLoop();
    // Without the late-report handling, "dropped" would have been taken and the fault on
    // "umbrella" left without a retry.
    EXPECT_EQ(Texts(), (std::vector<QString>{"elephant", "umbrella", "umbrella"}))
        << "the cut text's late report ended the new one, so its fault was not retried";
}

struct VoiceRow {
    const char* name;
    QString chosen;
    QString heard;
};

class QtSpeechEngineVoiceTest : public QtSpeechEngineTest,
                                public ::testing::WithParamInterface<VoiceRow> {};

TEST_P(QtSpeechEngineVoiceTest, TheChosenVoiceReachesEveryEngine) {
    speech.UseVoice(GetParam().chosen);
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("apple"));
    // The second Open makes a new engine, so engine now refers to it. The single text it holds
    // shows that the chosen voice was carried over.
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("banana"));
    ASSERT_EQ(engine->said.size(), 1u);
    EXPECT_EQ(engine->said[0].voice, GetParam().heard);
    EXPECT_EQ(speech.Voices().inUse, GetParam().heard);
}

// A chosen voice that is not installed ("kal16") and an empty choice both fall back to "slt".
INSTANTIATE_TEST_SUITE_P(Speech, QtSpeechEngineVoiceTest,
                         ::testing::Values(VoiceRow{"Installed", "rms", "rms"},
                                           VoiceRow{"NoLongerInstalledFallsBack", "kal16", "slt"},
                                           VoiceRow{"NoneChosen", "", "slt"}),
                         RowName());

TEST_F(QtSpeechEngineTest, AVoiceChosenWhileOpenIsHeardAtOnce) {
    ASSERT_TRUE(speech.Open());
    // Chosen after Open and used for the very next text, without opening again.
    speech.UseVoice("awb");
    ASSERT_TRUE(speech.Speak("apple"));
    EXPECT_EQ(engine->said.at(0).voice, "awb");
}

TEST_F(QtSpeechEngineTest, VoicesAreAskedOfAnEngineMadeForTheQuestionWhenNoneIsOpen) {
    speech.UseVoice("rms");
    const VoiceChoice voices = speech.Voices();
    // The installed voices come from an engine made only for this question, listed in its order.
    // Afterwards no engine stays open, so Speak fails.
    EXPECT_EQ(voices.installed, (QStringList{"slt", "rms", "awb"}));
    EXPECT_EQ(voices.inUse, "rms");
    EXPECT_EQ(enginesMade, 1);
    EXPECT_FALSE(speech.Speak("apple")) << "asking opened nothing";
}

TEST_F(QtSpeechEngineTest, TheSpeedIsKeptWhileTheEngineSpeaks) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(150));
    ASSERT_TRUE(speech.Speak("first"));
    // Accepted while the first text is spoken but not applied. "second" is still said at 150's
    // rate of 0.0, and "third" at -0.5 only after 75 is set while idle.
    EXPECT_TRUE(speech.SetSpeed(75));
    engine->SpeakToTheEnd();
    ASSERT_TRUE(speech.Speak("second"));
    engine->SpeakToTheEnd();
    ASSERT_TRUE(speech.SetSpeed(75));
    ASSERT_TRUE(speech.Speak("third"));
    ASSERT_EQ(engine->said.size(), 3u);
    EXPECT_DOUBLE_EQ(engine->said[1].rate, 0.0);
    EXPECT_DOUBLE_EQ(engine->said[2].rate, -0.5);
}

TEST_F(QtSpeechEngineTest, AnIdleEngineInErrorReportsTheFailure) {
    ASSERT_TRUE(speech.Open());
    engine->Enter(State::Error);
    // An opened engine that has fallen into Error refuses both texts and speed changes, and is
    // handed nothing.
    EXPECT_FALSE(speech.Speak("hello"));
    EXPECT_FALSE(speech.SetSpeed(120));
    EXPECT_TRUE(engine->said.empty());
}

TEST_F(QtSpeechEngineTest, ATextWithNothingToSayIsNotHandedOver) {
    ASSERT_TRUE(speech.Open());
    // A text of blanks gives true but is never handed over. "next" is then taken at once, so the
    // blank did not mark the wrapper busy.
    EXPECT_TRUE(speech.Speak("  "));
    EXPECT_TRUE(speech.Speak("next"));
    EXPECT_EQ(Texts(), (std::vector<QString>{"next"}));
}

TEST_F(QtSpeechEngineTest, TheStreamingFaultIsRetriedFromTheEventLoopAtANudgedRate) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.Speak("good morning"));
    engine->FailWhileStarting();
    // The retry must not be made inside the engine's state signal; it is made only once the event
    // loop runs.
    EXPECT_EQ(engine->said.size(), 1u) << "retried inside the engine's signal";
    RunEventLoop();
    ASSERT_EQ(engine->said.size(), 2u);
    EXPECT_EQ(engine->said[1].text, "good morning");
    EXPECT_NE(engine->said[1].rate, -0.125);
    // The retry's rate is nudged away from -0.125 by at most 0.02. The 1e-9 absorbs floating-point
    // error at the edge.
    EXPECT_NEAR(engine->said[1].rate, -0.125, 0.02 + 1e-9);

    engine->SpeakToTheEnd();
    RunEventLoop();
    // A text spoken to its end brings no further retry, and the next ordinary text is taken.
    EXPECT_EQ(engine->said.size(), 2u);
    EXPECT_TRUE(speech.Speak("next"));
    EXPECT_EQ(Texts().back(), "next");
}

TEST_F(QtSpeechEngineTest, EveryRetryTriesAnotherRateCloseByUntilItGivesUp) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.Speak("computer"));
    const int retries = FailUntilGivenUp();
    // At least 4 retries before giving up. Every try keeps the text and stays within 0.02 of
    // -0.125.
    EXPECT_GE(retries, 4);
    std::set<double> rates;
    for (const auto& utterance : engine->said) {
        EXPECT_EQ(utterance.text, "computer");
        EXPECT_NEAR(utterance.rate, -0.125, 0.02 + 1e-9);
        rates.insert(utterance.rate);
    }
    // Each try uses a rate not tried before, so the set of rates is as large as the number of
    // tries.
    EXPECT_EQ(rates.size(), engine->said.size()) << "a rate was tried twice";

    EXPECT_TRUE(speech.Speak("next"));
    EXPECT_EQ(Texts().back(), "next");
}

TEST_F(QtSpeechEngineTest, RetriedRatesStayWithinTheEnginesRange) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(1000));
    ASSERT_TRUE(speech.Speak("fast"));
    FailUntilGivenUp();
    // Speed 1000 pushes the rate to the top of the engine's range. No retry nudges it above 1.0.
    for (const auto& utterance : engine->said) EXPECT_LE(utterance.rate, 1.0);
}

TEST_F(QtSpeechEngineTest, TextsArrivingDuringARetryAreDropped) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("good morning"));
    engine->FailWhileStarting();
    // Dropped, because the failed text is still waiting for its retry.
    EXPECT_TRUE(speech.Speak("dropped before the retry"));
    RunEventLoop();
    EXPECT_TRUE(speech.Speak("dropped during the retry"));
    // Only the first text and its one retry reach the engine.
    EXPECT_EQ(Texts(), (std::vector<QString>{"good morning", "good morning"}));
}

TEST_F(QtSpeechEngineTest, AFailureBeforeSpeakingIsNotRetried) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("unsayable"));
    engine->Enter(State::Error);
    // An Error reported before any Speaking counts as a plain failure: no retry follows, and the
    // next text is taken.
    engine->Enter(State::Ready);
    RunEventLoop();
    EXPECT_TRUE(speech.Speak("next"));
    EXPECT_EQ(Texts(), (std::vector<QString>{"unsayable", "next"}));
}

TEST_F(QtSpeechEngineTest, AFaultWithoutReturningToReadyIsStillRetried) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("good morning"));
    engine->Enter(State::Speaking);
    engine->Enter(State::Error);
    // The engine stays in Error after Speaking, yet a retry still arrives, waited for up to 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine->said.size() == 2; }, 5000));
    EXPECT_EQ(Texts(), (std::vector<QString>{"good morning", "good morning"}));
}

TEST_F(QtSpeechEngineTest, AnEngineThatNeverAnswersDoesNotSilenceTheGame) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("lost"));
    // Dropped while the first text may still be under way; taken once it is given up.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The engine never changes state after "lost". Each poll offers "next", which is
            // dropped until the wrapper stops waiting and then handed over within 5 s.
            speech.Speak("next");
            return engine->said.size() == 2;
        },
        5000));
    EXPECT_EQ(Texts(), (std::vector<QString>{"lost", "next"}));
}

TEST_F(QtSpeechEngineTest, ARetryDueWhenTheEngineIsClosedNeverReachesTheNextEngine) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.Speak("good morning"));
    engine->FailWhileStarting();
    speech.Close();
    // Open makes a new engine, and engine now points at it. The retry scheduled for the closed
    // engine must not reach it, even after the event loop runs and 90 ms pass.
    ASSERT_TRUE(speech.Open());
    RunEventLoop();
    WaitLongerThanSettling();
    EXPECT_TRUE(engine->said.empty());
}

}  // namespace
}  // namespace glossimo::test

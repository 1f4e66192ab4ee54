// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ObservedFlite.h"
#include "OutputDeviceTest.h"
#include "RowName.h"
#include "audio/QtSpeechEngine.h"

namespace glossimo::test {
namespace {

// Every engine the wrapper makes writes into the one shared record. Its texts and states therefore
// pile up across engines made by repeated Open calls.
class FliteSpeechTest : public OutputDeviceTest {
  protected:
    // Declared before speech so that the record is built before, and destroyed after, the wrapper
    // whose factory refers to it.
    FliteRecord flite;
    QtSpeechEngine speech{[this] { return std::make_unique<ObservedFlite>(flite); }};
};

TEST_F(FliteSpeechTest, FindsTheOutputDeviceAndOpens) {
    EXPECT_TRUE(speech.HasOutputDevice());
    EXPECT_TRUE(speech.Open());
}

struct PhraseRow {
    const char* name;
    const char* text;
    int speed;
    bool hitsTheFault;  // fails at the first try on this engine (Qt 6.4.2 flite) and voice
};

// Which texts hit the streaming fault depends on the voice as much as on the text and rate:
// the phrases below were found with awb, so they are spoken with it.
constexpr const char* kPhraseVoice = "awb";

class FlitePhraseTest : public FliteSpeechTest, public ::testing::WithParamInterface<PhraseRow> {};

TEST_P(FlitePhraseTest, IsSpokenToTheEnd) {
    const PhraseRow& row = GetParam();
    // The voice is chosen before Open so the engine that Open makes starts with it.
    speech.UseVoice(kPhraseVoice);
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(row.speed));
    ASSERT_TRUE(speech.Speak(row.text));
    // Retries pass the text through Say again, so texts.size() is the number of tries.
    EXPECT_TRUE(flite.SpokeToTheEnd()) << "tries: " << flite.texts.size();
    // However many tries there were, each one hands over the row's text unchanged.
    EXPECT_TRUE(std::all_of(flite.texts.begin(), flite.texts.end(),
                            [&](const QString& t) { return t == row.text; }));
    // Rows marked as hitting the fault must show at least one Error state, which keeps the retry
    // path exercised. The other rows must show none.
    if (row.hitsTheFault) {
        EXPECT_GE(flite.Errors(), 1) << "the phrase no longer hits the engine's streaming fault; "
                                        "choose one that does, so that the retry stays tested";
    } else {
        EXPECT_EQ(flite.Errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Phrases, FlitePhraseTest,
                         ::testing::Values(PhraseRow{"PlainWord", "apple", 120, false},
                                           PhraseRow{"FaultAtTheOrdinaryPace", "good morning", 150,
                                                     true},
                                           PhraseRow{"FaultAtTheReadingPace", "hello", 120, true},
                                           PhraseRow{"FaultAtEveryHundredthAroundTheReadingPace",
                                                     "computer", 120, true}),
                         RowName());

TEST_F(FliteSpeechTest, ATextWhileSpeakingIsDroppedAndTheNextOneSpoken) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.Speak("Level 1"));
    // Speak gives true even though the text is dropped because the engine is busy; dropping is not
    // reported as a failure.
    EXPECT_TRUE(speech.Speak("Final Level"));
    ASSERT_TRUE(flite.SpokeToTheEnd());
    // A count of zero shows the dropped text never reached the engine.
    EXPECT_EQ(std::count(flite.texts.begin(), flite.texts.end(), "Final Level"), 0);

    // Once the first text has ended, the next ordinary text is handed over and spoken.
    ASSERT_TRUE(speech.Speak("Music"));
    EXPECT_TRUE(flite.SpokeToTheEnd());
    EXPECT_EQ(flite.texts.back(), "Music");
}

// A word selected while the last one is still being spoken is not dropped: the last one is cut
// off and the new one spoken to its end.
TEST_F(FliteSpeechTest, AWordSaidAtOnceCutsOffTheOneBeingSpoken) {
    ASSERT_TRUE(speech.Open());
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.SpeakAtOnce("international student"));
    // Waits, with QTest::qWaitFor's default 5 s limit, until the engine has reported Speaking.
    // This way the second SpeakAtOnce lands while the first text is being spoken.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return std::count(flite.states.begin(), flite.states.end(), TtsEngine::State::Speaking) > 0;
    }));
    ASSERT_TRUE(speech.SpeakAtOnce("umbrella"));
    EXPECT_TRUE(flite.SpokeToTheEnd());
    EXPECT_EQ(flite.texts.back(), "umbrella");
    // The cut-off text was handed over first; only its end was lost.
    EXPECT_EQ(flite.texts.front(), "international student");
}

TEST_F(FliteSpeechTest, TheDefaultVoiceIsAnInstalledAmericanOne) {
    const VoiceChoice voices = speech.Voices();
    // With no voice chosen, the voice in use is FliteEngine::kDefaultVoice.
    EXPECT_EQ(voices.inUse, FliteEngine::kDefaultVoice);
    for (const char* american : {"slt", "rms"}) {
        EXPECT_NE(std::find(voices.installed.begin(), voices.installed.end(), american),
                  voices.installed.end())
            << american;
    }
}

struct FliteVoiceRow {
    const char* name;
    const char* chosen;
    QString heard;
};

class FliteVoiceTest : public FliteSpeechTest,
                       public ::testing::WithParamInterface<FliteVoiceRow> {};

TEST_P(FliteVoiceTest, TheChosenVoiceSpeaksOrTheDefaultInItsPlace) {
    speech.UseVoice(GetParam().chosen);
    ASSERT_TRUE(speech.Open());
    // A voice name that is not installed leads to the default voice being used in its place, as
    // the NotInstalled row expects.
    EXPECT_EQ(speech.Voices().inUse, GetParam().heard);
    ASSERT_TRUE(speech.SetSpeed(120));
    ASSERT_TRUE(speech.Speak("apple"));
    EXPECT_TRUE(flite.SpokeToTheEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Voices, FliteVoiceTest,
    ::testing::Values(FliteVoiceRow{"Male", "rms", "rms"}, FliteVoiceRow{"Scottish", "awb", "awb"},
                      FliteVoiceRow{"NotInstalled", "no-such-voice", FliteEngine::kDefaultVoice}),
    RowName());

}  // namespace
}  // namespace glossimo::test

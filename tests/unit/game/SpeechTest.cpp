// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"
#include "settings/Settings.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// Checks how the game drives the speech engine through the fixture's fake speech port: switching
// it on and off, start-up with speech stored on, device and engine failures, voice choice and
// storage, and what is spoken when a word is selected, a pair matched or a level begins.
// SpeechStoredOn writes tts=true before a launch. SpeechEvents filters the log to engine calls and
// boxes, and SpokenAtOnce to immediate speech. SavedSettings reads back what Shutdown wrote, or
// defaults if the file does not load. The fake's flags hasDevice, opens, setsSpeed and speaks make
// one engine step fail.
class SpeechTest : public GameFixture {
  protected:
    void SpeechStoredOn() {
        settings.tts = true;
        WriteSettings(settings);
    }
    Events SpeechEvents() const { return ports.log.Only({"speech:", "speak:", "box:"}); }
    Events SpokenAtOnce() const { return ports.log.Only({"speak-at-once:"}); }
    Settings SavedSettings() const {
        const std::optional<SettingsStore> saved = LoadSettingsFile(Root() / kSettingsFileName);
        return saved ? ReadSettings(*saved) : Settings{};
    }
};

TEST_F(SpeechTest, StoredOptionSwitchesOnAtStartUpWithoutGreetingOrSound) {
    SpeechStoredOn();
    LaunchGame();
    // The stored voice is set before the engine opens, then the speed of 120; start-up neither
    // greets nor sounds.
    EXPECT_EQ(SpeechEvents(), (Events{"speech:voice:", "speech:open", "speech:speed:120"}));
    EXPECT_TRUE(ports.log.Only({"sound:"}).empty());
}

TEST_F(SpeechTest, PlayerSwitchesOnWithTheGreeting) {
    StartGame();
    TheGame().SpeechToggled(true);
    EXPECT_EQ(ports.log.Only({"sound:", "speech:", "speak:"}),
              (Events{"sound:sndButton", "speech:open", "speech:speed:120", "speak:TTS Working!"}));
    EXPECT_TRUE(TheGame().CurrentSetup().options.tts);
}

TEST_F(SpeechTest, NoSoundDeviceShowsTwoBoxesAndLeavesTheBoxTicked) {
    ports.speech.hasDevice = false;
    StartGame();
    TheGame().SpeechToggled(true);
    // With no device both boxes show and the engine closes, yet the option stays ticked; matched
    // words then stay silent.
    EXPECT_EQ(SpeechEvents(),
              (Events{"box:plain:没有检测到声卡,朗读功能不能启动！",
                      "box:error:我的TTS语音引擎没安装就听不到语音朗读!", "speech:close"}));
    EXPECT_TRUE(TheGame().CurrentSetup().options.tts);

    StartChallenge();
    ClickPair("word01", "意思01");
    EXPECT_TRUE(ports.log.Only({"speak:"}).empty());
}

// calls lists the engine events expected up to and including the step that fails; the test appends
// the error box and close after them.
struct EngineFaultRow {
    const char* name;
    bool opens;
    bool setsSpeed;
    bool greets;
    std::vector<std::string> calls;
};

class SpeechEngineFaultTest : public SpeechTest,
                              public testing::WithParamInterface<EngineFaultRow> {};

TEST_P(SpeechEngineFaultTest, ReportsTheMissingEngineAndStaysOff) {
    const EngineFaultRow& row = GetParam();
    ports.speech.opens = row.opens;
    ports.speech.setsSpeed = row.setsSpeed;
    ports.speech.speaks = row.greets;
    StartGame();
    TheGame().SpeechToggled(true);
    Events expected = row.calls;
    expected.push_back("box:error:我的TTS语音引擎没安装就听不到语音朗读!");
    expected.push_back("speech:close");
    EXPECT_EQ(SpeechEvents(), expected);

    // Letting the fake speak again shows the game itself stays off: a two-level start would
    // otherwise announce Level 1.
    ports.speech.speaks = true;
    StartChallenge(2);
    EXPECT_TRUE(ports.log.Only({"speak:"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Speech, SpeechEngineFaultTest,
    testing::Values(EngineFaultRow{"CannotOpen", false, true, true, {"speech:open"}},
                    EngineFaultRow{
                        "CannotSetSpeed", true, false, true, {"speech:open", "speech:speed:120"}},
                    EngineFaultRow{"CannotGreet",
                                   true,
                                   true,
                                   false,
                                   {"speech:open", "speech:speed:120", "speak:TTS Working!"}}),
    RowName());

TEST_F(SpeechTest, SwitchingOffClosesTheEngine) {
    SpeechStoredOn();
    StartGame();
    TheGame().SpeechToggled(false);
    EXPECT_EQ(ports.log.Only({"sound:", "speech:"}), (Events{"sound:sndButton", "speech:close"}));
    StartChallenge(2);
    ClickPair("word01", "意思01");
    EXPECT_TRUE(ports.log.Only({"speak:"}).empty());
}

TEST_F(SpeechTest, MatchedWordIsSpokenAsPrepared) {
    QStringList lines = NumberedLines(17);
    // The prepended line gives the library a word with an abbreviation and a full stop, alongside
    // 17 numbered lines.
    lines.prepend(QStringLiteral("look sth up./查阅"));
    WriteLibrary(kLibrary, lines);
    SpeechStoredOn();
    StartGame();
    StartChallenge();
    ClickPair("查阅", "look sth up.");
    // The spoken form spells out sth and drops the full stop, while the message keeps the
    // library's text.
    EXPECT_EQ(ports.log.Only({"speak:"}), Events{"speak:look something up"});
    EXPECT_EQ(ports.view.message, "look sth up. = 查阅");
}

TEST_F(SpeechTest, FailedWordGivesWayToThePairLine) {
    SpeechStoredOn();
    StartGame();
    StartChallenge();
    ports.speech.speaks = false;
    Click("word01");
    ports.log.Clear();
    Click("意思01");
    // When the word cannot be spoken, the error replaces it in the info line; then the match sound
    // plays and the pair line is shown.
    EXPECT_EQ(ports.log.Only({"speak:", "info:", "sound:"}),
              (Events{"info:意思01", "speak:word01", "info:语音朗读出错!", "sound:SndMatch",
                      "info:word01 = 意思01"}));
}

TEST_F(SpeechTest, FailedAnnouncementIsShownAndPlayGoesOn) {
    SpeechStoredOn();
    StartGame();
    ports.speech.speaks = false;
    StartChallenge(2);
    EXPECT_EQ(
        ports.log.Only({"speak:", "info:"}),
        (Events{"info:", "speak:Level 1", "info:语音朗读出错!", "info:《基础》总词汇量：40个"}));
    EXPECT_TRUE(TheGame().IsRunning());
}

TEST_F(SpeechTest, OneLevelChallengeIsNotAnnounced) {
    SpeechStoredOn();
    StartGame();
    StartChallenge();
    EXPECT_TRUE(ports.log.Only({"speak:"}).empty());
}

struct SelectionRow {
    const char* name;
    bool speechOn;
    const char* clicked;
    // spokenAtOnce is the immediate speech expected for a click on clicked; a meaning, or speech
    // off, gives none.
    Events spokenAtOnce;
};

class SelectionSpeechTest : public SpeechTest, public testing::WithParamInterface<SelectionRow> {};

// The player hears a word before choosing its meaning.
TEST_P(SelectionSpeechTest, AWordIsSpokenTheMomentItIsSelected) {
    QStringList lines = NumberedLines(17);
    lines.prepend(QStringLiteral("look sth up./查阅"));
    WriteLibrary(kLibrary, lines);
    settings.tts = GetParam().speechOn;
    WriteSettings(settings);
    StartGame();
    StartChallenge();
    Click(GetParam().clicked);
    EXPECT_EQ(SpokenAtOnce(), GetParam().spokenAtOnce);
    // Selection speaks only through the immediate path; nothing is queued as an ordinary speak
    // event.
    EXPECT_TRUE(ports.log.Only({"speak:"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Speech, SelectionSpeechTest,
    testing::Values(
        SelectionRow{"Word", true, "word01", {"speak-at-once:word01"}},
        SelectionRow{"WordAsPrepared", true, "look sth up.", {"speak-at-once:look something up"}},
        SelectionRow{"Meaning", true, "意思01", {}},
        SelectionRow{"SpeechOff", false, "word01", {}}),
    RowName());

// Each selection cuts off what the engine was saying (the engine's part is tested with it).
TEST_F(SpeechTest, EverySelectionOfAWordSpeaksAtOnce) {
    WriteLibrary(kLibrary, NumberedLines(18));
    SpeechStoredOn();
    StartGame();
    StartChallenge();
    Click("word01");
    Click("word01");
    Click("word02");
    // The second click on word01 logs no speech, so only two of the three clicks are spoken.
    EXPECT_EQ(SpokenAtOnce(), (Events{"speak-at-once:word01", "speak-at-once:word02"}));
}

TEST_F(SpeechTest, StoredVoiceReachesTheEngineBeforeItOpens) {
    settings.voice = "rms";
    SpeechStoredOn();
    LaunchGame();
    // The stored voice is set before open, so the engine opens with it.
    EXPECT_EQ(SpeechEvents(), (Events{"speech:voice:rms", "speech:open", "speech:speed:120"}));
}

TEST_F(SpeechTest, ChosenVoiceIsHeardAtOnceAndStored) {
    SpeechStoredOn();
    StartGame();
    TheGame().VoiceChosen("rms");
    EXPECT_EQ(ports.log.Only({"speech:voice:", "speak-at-once:"}),
              (Events{"speech:voice:rms", "speak-at-once:welcome"}));
    EXPECT_EQ(TheGame().CurrentSetup().options.voice, "rms");
    TheGame().Shutdown();
    EXPECT_EQ(SavedSettings().voice, "rms");
}

TEST_F(SpeechTest, VoiceChosenWithSpeechOffIsKeptSilently) {
    StartGame();
    TheGame().VoiceChosen("rms");
    // With speech off the voice still reaches the engine, but the engine is neither opened nor
    // made to speak.
    EXPECT_EQ(ports.log.Only({"speech:", "speak"}), Events{"speech:voice:rms"});
    TheGame().Shutdown();
    EXPECT_EQ(SavedSettings().voice, "rms");
}

// A voice named in Chinese reaches the engine readable and is stored back as it was.
TEST_F(SpeechTest, VoiceNamedInChineseIsGivenToTheEngineAndStoredBack) {
    settings.voice = QStringLiteral("女声");
    SpeechStoredOn();
    LaunchGame();
    EXPECT_EQ(TheGame().CurrentSetup().options.voice, QStringLiteral("女声"));
    EXPECT_EQ(ports.log.Only({"speech:voice:"}), Events{"speech:voice:女声"});
    TheGame().Shutdown();
    EXPECT_EQ(SavedSettings().voice, QStringLiteral("女声"));
}

// A stored voice that is gone is the engine's affair: the setting stays as the player left it.
TEST_F(SpeechTest, StoredVoiceIsKeptWhenTheGameSavesWithoutAChoice) {
    settings.voice = "kal16";
    WriteSettings(settings);
    StartGame();
    TheGame().Shutdown();
    EXPECT_EQ(SavedSettings().voice, "kal16");
}

TEST_F(SpeechTest, OffersTheEnginesVoices) {
    ports.speech.voices = {{"slt", "rms"}, "rms"};
    StartGame();
    // SpeechVoices hands back exactly what the fake engine reports.
    EXPECT_EQ(TheGame().SpeechVoices(), ports.speech.voices);
}

TEST_F(SpeechTest, ShutdownReleasesTheEngine) {
    SpeechStoredOn();
    StartGame();
    TheGame().Shutdown();
    // Shutdown closes the engine that start-up opened.
    EXPECT_EQ(ports.log.Only({"speech:"}), Events{"speech:close"});
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"
#include "common/Gb18030.h"
#include "game/texts/Messages.h"
#include "settings/ClosingPageSetting.h"
#include "settings/SettingsCipher.h"
#include "settings/ZoomSetting.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// Runs the game's start-up and shutdown against a Config.ini in the fixture's root folder and
// checks how stored settings are read, applied, reported and written back. ConfigFile, StoredNow
// and WriteStoreLines let a test write the file as raw lines and read it back through
// LoadSettingsFile and ReadSettings. A test usually prepares the file, the catalogue or the score
// list, calls LaunchGame or StartGame, acts through TheGame(), and reads the file only after
// Shutdown, which is when these tests see it written. The ports log holds each side effect as a
// prefixed string, and Only filters it to the prefixes of interest, keeping their order.
class SettingsLoadTest : public GameFixture {
  protected:
    std::filesystem::path ConfigFile() const { return Root() / kSettingsFileName; }

    SettingsStore StoredNow() const {
        const auto store = LoadSettingsFile(ConfigFile());
        EXPECT_TRUE(store.has_value());
        // A file that does not load has already failed the expectation above; the empty store lets
        // the test go on to its own checks.
        return store.value_or(SettingsStore{});
    }

    // Config.ini holding exactly these lines.
    void WriteStoreLines(const LineList& lines) {
        // ASSERT_TRUE here leaves only this helper on failure, so the calling test keeps running.
        ASSERT_TRUE(SaveSettingsFile(ConfigFile(), SettingsStore(lines)));
    }

    // Start-up went through to its end: the catalogue and the level-count list are filled.
    void ExpectStartUpCompleted() const {
        EXPECT_EQ(TheGame().CurrentSetup().libraries.size(), 1);
        EXPECT_TRUE(TheGame().CurrentSetup().levelChoicesFilled);
        EXPECT_TRUE(ports.log.Contains("caption:" + Texts().caption.toStdString()));
    }
};

TEST_F(SettingsLoadTest, FirstStartChoosesTheFirstLibraryAndSaysWhatToDoNext) {
    // Without Config.ini this is a first start; the score line, encoded with Utf8ToGb18030, gives
    // library 基础 a single-level record.
    std::filesystem::remove(ConfigFile());
    WriteBytes(Root() / "ScoreList.ini",
               Utf8ToGb18030("<LIB>基础</LIB><LEV>单关</LEV><TMS>0:1:2.3</TMS><TMI>1</TMI>"
                             "<ERR>2</ERR>\r\n"));
    LaunchGame();
    EXPECT_EQ(ports.log.Only({"box:", "info:", "error:"}),
              (Events{"box:info:欢迎！没有找到以前的设置，所有选项都已设为新的默认值。",
                      "info:选好词库和模式，然后点「新的挑战」。"}));
    // The first start saves default Settings except wordLib, which is 0, the first catalogue
    // entry.
    Settings firstStart;
    firstStart.wordLib = 0;
    EXPECT_EQ(ReadSettings(StoredNow()), firstStart);
    ExpectStartUpCompleted();
    EXPECT_EQ(TheGame().CurrentSetup().libraryIndex, 0);
    // The record reads errors, then time, from the score line: ERR 2 and TMS 0:1:2.3 give
    // 2ERR/0:1:2.3(R).
    EXPECT_EQ(ports.view.Panel(StatusPanel::Record), "2ERR/0:1:2.3(R)");
    // With no stored position the window moves to 19,7, the Left and Top that the damaged-file
    // test below also sees saved.
    EXPECT_TRUE(ports.log.Contains("move:19,7"));
    EXPECT_EQ(TheGame().CurrentSetup().options, Options{});
    TheGame().StartClicked();
    EXPECT_TRUE(TheGame().IsRunning());
    TheGame().Shutdown();
    EXPECT_EQ(ReadSettings(StoredNow()).wordLib, 0);
}

// The zoom is stored beside the settings, for the window to use from now on and at the next
// start.
TEST_F(SettingsLoadTest, ChosenZoomIsStoredForTheNextStart) {
    StartGame();
    EXPECT_EQ(TheGame().Zoom(), 100);
    TheGame().ZoomChosen(150);
    EXPECT_EQ(ports.view.message, "窗口放大到 150%");
    EXPECT_EQ(TheGame().Zoom(), 150);
    TheGame().Shutdown();
    EXPECT_EQ(ReadZoom(StoredNow()), 150);
    EXPECT_EQ(ReadSettings(StoredNow()), settings);

    LaunchGame();
    EXPECT_EQ(TheGame().Zoom(), 150);
}

// The closing page stays on for a file without the key; switched off, it is stored beside the
// settings, changing none of them, and read back at the next start.
TEST_F(SettingsLoadTest, ClosingPageIsOnUntilSwitchedOffAndStoredForTheNextStart) {
    StartGame();
    EXPECT_TRUE(TheGame().OpensClosingPage());
    TheGame().ClosingPageToggled(false);
    EXPECT_FALSE(TheGame().OpensClosingPage());
    TheGame().Shutdown();
    EXPECT_FALSE(ReadClosingPage(StoredNow()));
    EXPECT_EQ(ReadSettings(StoredNow()), settings);

    LaunchGame();
    EXPECT_FALSE(TheGame().OpensClosingPage());
    TheGame().ClosingPageToggled(true);
    TheGame().Shutdown();
    EXPECT_TRUE(ReadClosingPage(StoredNow()));
}

// With neither file there is no first library, so the index is -1 and -1 is what gets saved.
TEST_F(SettingsLoadTest, FirstStartWithoutACatalogueChoosesNothing) {
    std::filesystem::remove(ConfigFile());
    std::filesystem::remove(Root() / "Lib" / std::filesystem::path(u8"词库列表.ini"));
    LaunchGame();
    EXPECT_EQ(TheGame().CurrentSetup().libraryIndex, -1);
    TheGame().Shutdown();
    EXPECT_EQ(ReadSettings(StoredNow()).wordLib, -1);
}

TEST_F(SettingsLoadTest, LaterStartKeepsAStoredChoiceOfNoLibrary) {
    settings.wordLib = -1;
    WriteSettings(settings);
    LaunchGame();
    EXPECT_EQ(TheGame().CurrentSetup().libraryIndex, -1);
    // Unlike the first start, no hint is shown, and Start does nothing while no library is chosen.
    EXPECT_TRUE(ports.log.Only({"info:"}).empty());
    TheGame().StartClicked();
    EXPECT_FALSE(TheGame().IsRunning());
    TheGame().Shutdown();
    EXPECT_EQ(ReadSettings(StoredNow()).wordLib, -1);
}

TEST_F(SettingsLoadTest, StoredOptionsAreAppliedInOrderWithoutASound) {
    settings.hintDelay = true;
    settings.fontBold = false;
    settings.fontBoldChn = false;
    settings.tts = true;
    settings.music = false;
    settings.left = -40;
    settings.top = 3000;
    WriteSettings(settings);
    LaunchGame();
    // Applying stored options plays no sound, though the toggle tests below show that clicks on
    // several of them do.
    EXPECT_TRUE(ports.log.Only({"sound:"}).empty());
    const Options& options = TheGame().CurrentSetup().options;
    EXPECT_TRUE(options.hintDelay);
    EXPECT_FALSE(options.fontBold);
    EXPECT_FALSE(options.fontBoldChn);
    EXPECT_TRUE(options.tts);
    EXPECT_FALSE(options.music);
    // The order is voice, open and speed 120 for speech, then the caption, the block skin and the
    // window move; the position is applied as stored, even at -40,3000.
    EXPECT_EQ(ports.log.Only({"speech:", "speak:", "caption:", "skin:", "move:"}),
              (Events{"speech:voice:", "speech:open", "speech:speed:120",
                      "caption:" + Texts().caption.toStdString(), "skin:0", "move:-40,3000"}));
}

// Each row holds one Game toggle as a member-function pointer, so a single test body can call any
// of them.
struct SoundGateRow {
    const char* name;
    void (Game::*toggle)(bool);
};

class OptionSoundTest : public SettingsLoadTest,
                        public testing::WithParamInterface<SoundGateRow> {};

TEST_P(OptionSoundTest, ClickSoundsOnceTheSettingsAreLoaded) {
    StartGame();
    (TheGame().*GetParam().toggle)(false);
    // Once start-up has loaded the settings, each toggle plays the button sound exactly once.
    EXPECT_EQ(ports.log.Only({"sound:"}), Events{"sound:sndButton"});
}

INSTANTIATE_TEST_SUITE_P(Settings, OptionSoundTest,
                         testing::Values(SoundGateRow{"HintDelay", &Game::HintDelayToggled},
                                         SoundGateRow{"FontBold", &Game::FontBoldToggled},
                                         SoundGateRow{"FontBoldChn", &Game::FontBoldChnToggled},
                                         SoundGateRow{"Speech", &Game::SpeechToggled}),
                         RowName());

TEST_F(SettingsLoadTest, MissingMusicKeyTurnsTheBoxOffWithoutMusic) {
    std::filesystem::create_directories(Root() / "Music");
    WriteBytes(Root() / "Music" / "a.ogg", "music");
    // With no Music key the option is off, and the ogg file in Music starts nothing.
    WriteStoreLines({"HintDelay=1", "FontBold=1", "FontBoldChn=1", "BlockSkin=0", "WordLib=0"});
    LaunchGame();
    EXPECT_FALSE(TheGame().CurrentSetup().options.music);
    EXPECT_TRUE(ports.log.Only({"music:", "sound:"}).empty());
    ExpectStartUpCompleted();
}

TEST_F(SettingsLoadTest, OutOfRangeChoicesAreShownAsNoneAndSavedAsNone) {
    settings.blockSkin = 3;
    settings.wordLib = 1;
    WriteSettings(settings);
    LaunchGame();
    // Skin 3 still reaches the view as skin:3, but the setup holds -1; wordLib 1 is past the only
    // catalogue entry, so it is -1 too.
    EXPECT_TRUE(ports.log.Contains("skin:3"));
    EXPECT_EQ(TheGame().CurrentSetup().options.blockSkin, -1);
    EXPECT_EQ(TheGame().CurrentSetup().libraryIndex, -1);
    TheGame().Shutdown();
    const Settings saved = ReadSettings(StoredNow());
    EXPECT_EQ(saved.blockSkin, -1);
    EXPECT_EQ(saved.wordLib, -1);
}

TEST_F(SettingsLoadTest, SaveWritesTheControlsAndKeepsOtherLinesInPlace) {
    WriteStoreLines({"; mine", "Left=5", "Other=x", "hintdelay=0", "Top=6"});
    StartGame();
    TheGame().FontBoldToggled(false);
    TheGame().BlockStyleChosen(2);
    ports.view.position = {120, 80};
    TheGame().Shutdown();
    // Keys are found regardless of case and rewritten where they stand (hintdelay becomes
    // HintDelay), the comment and the unknown Other line stay, and missing keys follow in a fixed
    // order; Left and Top come from the view position 120,80 at shutdown.
    EXPECT_EQ(StoredNow().Lines(),
              (LineList{"; mine", "Left=120", "Other=x", "HintDelay=0", "Top=80", "FontBold=0",
                        "FontBoldChn=0", "TTS=0", "Music=0", "BlockSkin=2", "WordLib=-1"}));
}

// A settings file that cannot be read, or that names no setting, may be a player's settings
// damaged or from elsewhere: play goes on with the initial values and the file is not
// replaced at exit unless it reads by then.
struct UnreadSettingsCase {
    // Folder makes Config.ini a directory, LinkToItself a symbolic link naming itself, and Bytes a
    // regular file holding the row's bytes.
    enum Kind { Folder, LinkToItself, Bytes };
    const char* name;
    Kind kind;
    std::string bytes;
};

class UnreadSettingsTest : public SettingsLoadTest,
                           public ::testing::WithParamInterface<UnreadSettingsCase> {
  protected:
    void SetUp() override {
        SettingsLoadTest::SetUp();
        std::filesystem::remove(ConfigFile());
        switch (GetParam().kind) {
            case UnreadSettingsCase::Folder:
                std::filesystem::create_directories(ConfigFile());
                break;
            case UnreadSettingsCase::LinkToItself:
                // The target is the link's own file name, relative to its folder, so following it
                // leads back to the link.
                std::filesystem::create_symlink(ConfigFile().filename(), ConfigFile());
                break;
            case UnreadSettingsCase::Bytes:
                WriteBytes(ConfigFile(), GetParam().bytes);
                break;
        }
    }
};

TEST_P(UnreadSettingsTest, LeavesTheInitialOptionsAndIsNotWrittenOver) {
    // symlink_status looks at the entry itself, not at what a link names, so the folder or link
    // can be checked unchanged after shutdown.
    const auto kind = std::filesystem::symlink_status(ConfigFile()).type();
    LaunchGame();
    ExpectStartUpCompleted();
    EXPECT_TRUE(ports.log.Only({"box:"}).empty());
    EXPECT_TRUE(ports.log.Contains("move:19,7"));
    EXPECT_EQ(TheGame().CurrentSetup().options, Options{});
    TheGame().Shutdown();
    // Start-up shows no box, but shutdown cannot save and says so once, leaving the entry in
    // place.
    EXPECT_EQ(ports.log.Only({"box:"}), Events{"box:error:无法保存配置文件!"});
    if (GetParam().kind == UnreadSettingsCase::Bytes) {
        EXPECT_EQ(ReadBytes(ConfigFile()), GetParam().bytes);
    }
    EXPECT_EQ(std::filesystem::symlink_status(ConfigFile()).type(), kind);
}

TEST_P(UnreadSettingsTest, ReadableAgainAtExitGetsTheOptionsOverItsLines) {
    LaunchGame();
    TheGame().FontBoldToggled(false);
    // Replacing the damaged entry with readable lines before shutdown lets the save through: Top
    // is rewritten in place as 7 and the other options follow after it.
    std::filesystem::remove_all(ConfigFile());
    WriteStoreLines({"; mine", "Top=3"});
    TheGame().Shutdown();
    EXPECT_TRUE(ports.log.Only({"box:"}).empty());
    EXPECT_EQ(StoredNow().Lines(),
              (LineList{"; mine", "Top=7", "Left=19", "HintDelay=1", "FontBold=0", "FontBoldChn=1",
                        "TTS=0", "Music=1", "BlockSkin=0", "WordLib=-1"}));
}

// RandomBytes passes its length because its bytes hold a NUL, which would otherwise end the string
// early.
INSTANTIATE_TEST_SUITE_P(
    Damage, UnreadSettingsTest,
    ::testing::Values(UnreadSettingsCase{"Folder", UnreadSettingsCase::Folder, ""},
                      UnreadSettingsCase{"LinkToItself", UnreadSettingsCase::LinkToItself, ""},
                      UnreadSettingsCase{"RandomBytes", UnreadSettingsCase::Bytes,
                                         std::string("\x93\x00\xFFZ\r\n\x7F", 7)},
                      UnreadSettingsCase{"PlainText", UnreadSettingsCase::Bytes,
                                         "not a settings file"}),
    RowName());

TEST_F(SettingsLoadTest, StartUpShowsTheSingleLevelRecordOfTheStoredLibrary) {
    WriteBytes(Root() / "ScoreList.ini",
               Utf8ToGb18030("<LIB>基础</LIB><LEV>单关</LEV><TMS>0:1:2.3</TMS><TMI>1</TMI>"
                             "<ERR>2</ERR>\r\n"));
    LaunchGame();
    // The stored library's single-level record is shown as soon as start-up ends.
    EXPECT_EQ(ports.view.Panel(StatusPanel::Record), "2ERR/0:1:2.3(R)");
}

TEST_F(SettingsLoadTest, MissingCatalogueIsReportedAndStartUpGoesOn) {
    std::filesystem::remove(Root() / "Lib" / std::filesystem::path(u8"词库列表.ini"));
    LaunchGame();
    EXPECT_TRUE(ports.log.Contains("box:error:词库列表文件未找到!"));
    EXPECT_TRUE(TheGame().CurrentSetup().libraries.empty());
    EXPECT_TRUE(TheGame().CurrentSetup().levelChoicesFilled);
    // Though the catalogue is missing, the level list is still filled, with its first entry
    // chosen.
    EXPECT_EQ(TheGame().CurrentSetup().levelChoiceIndex, 0);
}

TEST_F(SettingsLoadTest, StartUpLeavesAnEmptyHiddenBoardWithNormalFaces) {
    LaunchGame();
    // Start-up logs 36 cell events and leaves every cell equal to a default BoardCell.
    EXPECT_EQ(ports.log.Only({"cell:"}).size(), 36u);
    for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(TheGame().Cell(cell), BoardCell{}) << cell;
    }
    EXPECT_FALSE(TheGame().IsRunning());
}

}  // namespace
}  // namespace glossimo::test

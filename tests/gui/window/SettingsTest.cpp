// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "RowName.h"
#include "WindowFixture.h"
#include "settings/SettingsStore.h"
#include "ui/Pictures.h"

namespace glossimo::test {
namespace {

// Starts from default Settings with music off and the first library, then applies the row's
// change.
Settings Stored(void (*change)(Settings&)) {
    Settings stored;
    stored.music = false;
    stored.wordLib = 0;
    change(stored);
    return stored;
}

struct StoredCase {
    const char* name;
    Settings stored;
};

class StoredSettings : public WindowFixture, public ::testing::WithParamInterface<StoredCase> {
  protected:
    // The row's settings are written before Launch, so the window starts from them.
    void SetUp() override {
        WindowFixture::SetUp();
        WriteSettings(GetParam().stored);
        Launch();
    }
};

TEST_P(StoredSettings, AreShownByTheControlsAndTheWindowPosition) {
    const Settings& stored = GetParam().stored;
    EXPECT_EQ(Controls().checkDelay->isChecked(), stored.hintDelay);
    EXPECT_EQ(Controls().checkBold->isChecked(), stored.fontBold);
    EXPECT_EQ(Controls().checkBoldChn->isChecked(), stored.fontBoldChn);
    EXPECT_EQ(Controls().checkTTS->isChecked(), stored.tts);
    EXPECT_EQ(Controls().checkMusic->isChecked(), stored.music);
    EXPECT_EQ(Controls().comboBlockStyle->currentIndex(), stored.blockSkin);
    EXPECT_EQ(Controls().comboLib->currentIndex(), stored.wordLib);
    // The stored left and top must place the window exactly, not just nearby.
    EXPECT_EQ(Form().pos(), QPoint(stored.left, stored.top));
    // Applying stored options must not trigger the sounds that changing them by hand might make.
    EXPECT_TRUE(sounds.played.empty()) << "loading the settings makes no sound";
}

TEST_P(StoredSettings, AreWrittenBackUnchangedAtExit) {
    // Close makes the window write its settings, which must match what was stored field for field.
    Close();
    const std::optional<SettingsStore> written = LoadSettingsFile(WorkDir() / kSettingsFileName);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(ReadSettings(*written), GetParam().stored);
}

const StoredCase kStoredCases[] = {
    {"Initial", Stored([](Settings&) {})},
    {"AllOptionsOff", Stored([](Settings& s) {
         s.hintDelay = s.fontBold = s.fontBoldChn = s.tts = s.music = false;
     })},
    {"SpeechAndMusicOn", Stored([](Settings& s) { s.tts = s.music = true; })},
    {"GraniteSecondLibraryElsewhere", Stored([](Settings& s) {
         s.blockSkin = 2;
         s.wordLib = 1;
         s.left = 120;
         s.top = 45;
     })},
    {"NoLibrary", Stored([](Settings& s) { s.wordLib = -1; })},
};

INSTANTIATE_TEST_SUITE_P(Settings, StoredSettings, ::testing::ValuesIn(kStoredCases), RowName());

struct LostPositionCase {
    const char* name;
    QPoint stored;
};

class LostWindowPosition : public WindowFixture,
                           public ::testing::WithParamInterface<LostPositionCase> {};

// Any stored position off the screens is replaced by the primary screen's available top-left plus
// (19, 7), the same offset the placement rows use, and that new position is saved at exit.
TEST_P(LostWindowPosition, IsMovedOntoThePrimaryScreenAndSavedThere) {
    settings.left = GetParam().stored.x();
    settings.top = GetParam().stored.y();
    WriteSettings(settings);
    Launch();
    const QPoint expected =
        QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(19, 7);
    EXPECT_EQ(Form().pos(), expected);
    Close();
    const Settings written = ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName));
    EXPECT_EQ(QPoint(written.left, written.top), expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, LostWindowPosition,
                         ::testing::Values(LostPositionCase{"LeftOfTheScreen", {-2000, 50}},
                                           LostPositionCase{"BelowTheScreen", {100, 5000}},
                                           LostPositionCase{"FarAway", {30000, 30000}}),
                         RowName());

class SettingsFile : public WindowFixture {};

// A ticked option, the next library and a moved window must all reach the settings file at exit.
TEST_F(SettingsFile, PlayersChangesAreWrittenAtExit) {
    Launch();
    Click(Controls().checkDelay);
    Controls().comboLib->setFocus();
    QTest::keyClick(Controls().comboLib, Qt::Key_Down);
    Form().move(200, 90);
    Close();
    const Settings written = ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName));
    EXPECT_TRUE(written.hintDelay);
    EXPECT_EQ(written.wordLib, 1);
    EXPECT_EQ(written.left, 200);
    EXPECT_EQ(written.top, 90);
}

// Skin index 3 is unknown: the list shows no selection, dealt cells have no picture, and -1 is
// saved back.
TEST_F(SettingsFile, UnknownSkinLeavesTheFacesEmptyAndIsSavedAsNone) {
    settings.blockSkin = 3;
    WriteSettings(settings);
    Launch();
    EXPECT_EQ(Controls().comboBlockStyle->currentIndex(), -1);
    Click(Controls().buttonStart);
    ASSERT_FALSE(VisibleCells().empty());
    EXPECT_TRUE(Controls().board->Cell(VisibleCells().front())->picture()->pixmap().isNull());
    Close();
    EXPECT_EQ(ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName)).blockSkin, -1);
}

TEST_F(SettingsFile, StoredSkinPaintsTheCells) {
    settings.blockSkin = 1;
    WriteSettings(settings);
    Launch();
    Click(Controls().buttonStart);
    ASSERT_FALSE(VisibleCells().empty());
    const QImage face =
        Controls().board->Cell(VisibleCells().front())->picture()->pixmap().toImage();
    // Both images are converted to RGB32 so only the pixels are compared, not the stored formats.
    EXPECT_EQ(face.convertToFormat(QImage::Format_RGB32),
              pictures::Load("skin-ruby.bmp").convertToFormat(QImage::Format_RGB32));
}

// Picking another skin only announces that it applies next run. The new index, 1, is still saved
// at exit.
TEST_F(SettingsFile, ChangedSkinWaitsForTheNextStart) {
    Launch();
    Controls().comboBlockStyle->setFocus();
    QTest::keyClick(Controls().comboBlockStyle, Qt::Key_Down);
    EXPECT_EQ(MessageText(), "改变的方块外观将在下次运行时看到。");
    Close();
    EXPECT_EQ(ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName)).blockSkin, 1);
}

TEST_F(SettingsFile, FirstStartLeadsIntoPlayWithOneClick) {
    // With no settings file the window greets the player and creates the file. It selects the
    // first library, and one click on start deals a full board of 36 visible cells.
    std::filesystem::remove(WorkDir() / kSettingsFileName);
    Launch();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.front().text, "欢迎！没有找到以前的设置，所有选项都已设为新的默认值。");
    EXPECT_TRUE(std::filesystem::exists(WorkDir() / kSettingsFileName));
    EXPECT_EQ(Controls().comboLib->currentText(), kLibrary);
    EXPECT_EQ(MessageText(), "选好词库和模式，然后点「新的挑战」。");
    Click(Controls().buttonStart);
    EXPECT_EQ(VisibleCells().size(), 36u);
    Close();
    EXPECT_EQ(ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName)).wordLib, 0);
}

}  // namespace
}  // namespace glossimo::test

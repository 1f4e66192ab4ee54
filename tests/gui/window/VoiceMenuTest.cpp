// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>

#include "RowName.h"
#include "WindowFixture.h"

namespace glossimo::test {
namespace {

// The read-aloud option's context menu: the installed voices, the one in use ticked.
class VoiceMenuTest : public WindowFixture {
  protected:
    // Right-clicks the read-aloud box with a synthetic mouse context-menu event, then looks for
    // the child menu named VoiceMenu. The result is null when no menu was built.
    QMenu* OpenVoiceMenu() {
        QCheckBox* box = Controls().checkTTS;
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5));
        QApplication::sendEvent(box, &rightClick);
        return box->findChild<QMenu*>("VoiceMenu");
    }
    // Lists each item's data, the voice id, rather than its shown text.
    static QStringList Items(const QMenu& menu) {
        QStringList items;
        for (const QAction* item : menu.actions()) items.append(item->data().toString());
        return items;
    }
    // Returns the first checked item's voice id, or an empty string when none is checked.
    static QString Ticked(const QMenu& menu) {
        for (const QAction* item : menu.actions()) {
            if (item->isChecked()) return item->data().toString();
        }
        return {};
    }
    // Finds an item by voice id; returns nullptr when that voice is not listed.
    static QAction* Item(const QMenu& menu, const QString& voice) {
        for (QAction* item : menu.actions()) {
            if (item->data().toString() == voice) return item;
        }
        return nullptr;
    }
};

struct TickedRow {
    const char* name;
    QString stored;
    QString ticked;
};

class VoiceMenuTicks : public VoiceMenuTest, public ::testing::WithParamInterface<TickedRow> {};

// With no stored voice, or one no longer installed, the tick falls to slt, the first installed
// voice.
TEST_P(VoiceMenuTicks, TheVoiceInUse) {
    settings.voice = GetParam().stored;
    WriteSettings(settings);
    Launch();
    QMenu* menu = OpenVoiceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(*menu), (QStringList{"slt", "rms", "awb"}));
    EXPECT_EQ(Ticked(*menu), GetParam().ticked);
}

INSTANTIATE_TEST_SUITE_P(Voices, VoiceMenuTicks,
                         ::testing::Values(TickedRow{"NoneStored", "", "slt"},
                                           TickedRow{"Stored", "rms", "rms"},
                                           TickedRow{"NoLongerInstalled", "kal16", "slt"}),
                         RowName());

// Each item names the accent and the speaker's sex, followed by the voice id.
TEST_F(VoiceMenuTest, ItemsSayWhatEnglishTheVoiceSpeaks) {
    Launch();
    QMenu* menu = OpenVoiceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Item(*menu, "slt")->text(), QStringLiteral("美式英语 女声（slt）"));
    EXPECT_EQ(Item(*menu, "rms")->text(), QStringLiteral("美式英语 男声（rms）"));
    EXPECT_EQ(Item(*menu, "awb")->text(), QStringLiteral("苏格兰英语 男声（awb）"));
}

TEST_F(VoiceMenuTest, AVoiceChosenWithReadAloudOnSaysASampleWord) {
    settings.tts = true;
    WriteSettings(settings);
    Launch();
    // Cleared after Launch, so only speech caused by picking a voice is counted.
    speech.spoken.clear();
    QMenu* menu = OpenVoiceMenu();
    ASSERT_NE(menu, nullptr);
    Item(*menu, "rms")->trigger();
    EXPECT_EQ(speech.spoken, QStringList{"welcome"});
}

// Picking a voice passes it to the speech engine at once and saves it at exit.
TEST_F(VoiceMenuTest, TheChosenVoiceReachesTheEngineAndIsWrittenAtExit) {
    Launch();
    QMenu* menu = OpenVoiceMenu();
    ASSERT_NE(menu, nullptr);
    Item(*menu, "rms")->trigger();
    EXPECT_EQ(speech.voice, "rms");
    Close();
    EXPECT_EQ(ReadSettings(*LoadSettingsFile(WorkDir() / kSettingsFileName)).voice, "rms");
}

// Without any installed voice, the right-click builds no menu at all.
TEST_F(VoiceMenuTest, NoMenuWithoutVoices) {
    speech.installedVoices.clear();
    speech.voice.clear();
    Launch();
    EXPECT_EQ(OpenVoiceMenu(), nullptr);
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "RowName.h"
#include "WindowFixture.h"
#include "settings/ClosingPageSetting.h"
#include "settings/ZoomSetting.h"
#include "ui/history/HistoryWindow.h"

namespace glossimo::test {
namespace {

class ZoomMenuTest : public WindowFixture {
  protected:
    // Every test in this suite starts with the window already open.
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }

    QMenu* Menu() const { return Find<QMenu>("BackgroundMenu"); }
    // Matches by visible text, converted from UTF-8; returns null when no entry has that text.
    QAction* Entry(const char* text) const {
        for (QAction* action : Menu()->actions()) {
            if (action->text() == QString::fromUtf8(text)) return action;
        }
        return nullptr;
    }

    // The point is in the form's coordinates, the same ones the signal carries for a real right
    // click.
    void RightClickAt(const QPoint& at) { emit Form().customContextMenuRequested(at); }

    // Matches entries by their data rather than their text, so a step is found whatever its label
    // says.
    QAction* Step(int percent) const {
        for (QAction* action : Menu()->actions()) {
            if (action->data().toInt() == percent) return action;
        }
        return nullptr;
    }

    // Closes the window before reading, so it must be the last check in a test that still uses the
    // window.
    int StoredZoom() {
        Close();
        return ReadZoom(*LoadSettingsFile(WorkDir() / kSettingsFileName));
    }

    static constexpr QPoint kBackground{3, 3};  // the green margin above the logo
};

TEST_F(ZoomMenuTest, BackgroundMenuOffersTheStepsAndStoresTheChoice) {
    // With no child widget at this point, the right click lands on the form itself and so opens
    // the background menu.
    ASSERT_EQ(Form().childAt(kBackground), nullptr) << "the point shows the background";
    RightClickAt(kBackground);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->isVisible());
    QStringList texts;
    for (const QAction* action : Menu()->actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{"放大 100%", "放大 125%", "放大 150%", "放大 200%", "",
                                  "进度历史（Ctrl+H）", "退出时打开词库主页"}));
    // With nothing stored, the window starts at 100%.
    EXPECT_TRUE(Step(100)->isChecked());

    Step(150)->trigger();
    EXPECT_EQ(MessageText(), "窗口放大到 150%");
    EXPECT_TRUE(Step(150)->isChecked());
    // 753 × 521 at 150% is 1129.5 × 781.5, which becomes 1130 × 782.
    EXPECT_EQ(Form().size(), QSize(1130, 782)) << "drawn larger at once";
    EXPECT_EQ(StoredZoom(), 150);
}

TEST_F(ZoomMenuTest, BackgroundMenuOpensTheProgressHistory) {
    RightClickAt(kBackground);
    Entry("进度历史（Ctrl+H）")->trigger();
    const QList<HistoryWindow*> open = Form().findChildren<HistoryWindow*>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(open.front()->isVisible());
}

// Closing opens the libraries' home page until the player switches it off; the choice is
// stored and holds at the next start.
TEST_F(ZoomMenuTest, ClosingPageCanBeSwitchedOffAndStaysOff) {
    RightClickAt(kBackground);
    QAction* closingPage = Entry("退出时打开词库主页");
    ASSERT_NE(closingPage, nullptr);
    EXPECT_TRUE(closingPage->isCheckable());
    EXPECT_TRUE(closingPage->isChecked());
    // Toggling the entry switches the closing page off, so closing opens nothing and stores false.
    closingPage->trigger();
    EXPECT_FALSE(closingPage->isChecked());
    Close();
    EXPECT_TRUE(links.opened.empty());
    EXPECT_FALSE(ReadClosingPage(*LoadSettingsFile(WorkDir() / kSettingsFileName)));

    // After a relaunch the stored choice holds: the entry starts unchecked, and switching it back
    // on makes the next close open exactly one local page.
    Launch();
    RightClickAt(kBackground);
    closingPage = Entry("退出时打开词库主页");
    EXPECT_FALSE(closingPage->isChecked());
    closingPage->trigger();
    Close();
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_TRUE(links.opened.front().toLocalFile().endsWith("guide/libraries.html"));
}

TEST_F(ZoomMenuTest, BoardAndControlsKeepTheirOwnRightClick) {
    for (const char* name : {"ImageBack", "PanelMsg", "PanelRecord"}) {
        QWidget* widget = Find(name);
        ASSERT_NE(widget, nullptr) << name;
        // mapTo turns the widget's point into form coordinates, the same ones the form's signal
        // uses.
        RightClickAt(widget->mapTo(&Form(), QPoint(5, 5)));
        EXPECT_FALSE(Menu()->isVisible()) << name;
    }
}

// One key case: the keys are pressed in order, and zoom is the percent expected in the settings
// afterwards.
struct ZoomKeysRow {
    const char* name;
    std::vector<QKeySequence> keys;
    int zoom;
};

class ZoomKeysTest : public ZoomMenuTest, public ::testing::WithParamInterface<ZoomKeysRow> {
  protected:
    void SetUp() override {
        ZoomMenuTest::SetUp();
        // The window must be active, or the key presses would reach no focus widget.
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }
};

TEST_P(ZoomKeysTest, StepTheZoom) {
    for (const QKeySequence& key : GetParam().keys) {
        // Each key goes to whatever widget holds focus at that moment, as a real key press would.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keySequence(target, key);
    }
    EXPECT_EQ(StoredZoom(), GetParam().zoom);
}

const QKeySequence kUp(Qt::CTRL | Qt::Key_Equal);
// Ctrl+Plus steps up just as Ctrl+= does.
const QKeySequence kPlus(Qt::CTRL | Qt::Key_Plus);
const QKeySequence kDown(Qt::CTRL | Qt::Key_Minus);

// The steps are 100, 125, 150 and 200. Four presses up stop at 200; up, up, down goes
// 100→125→150→125; down at 100 stays at 100.
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomKeysTest,
                         ::testing::Values(ZoomKeysRow{"OneUp", {kUp}, 125},
                                           ZoomKeysRow{"PlusToo", {kPlus, kPlus}, 150},
                                           ZoomKeysRow{"UpPastTheTop", {kUp, kUp, kUp, kUp}, 200},
                                           ZoomKeysRow{"UpAndDown", {kUp, kUp, kDown}, 125},
                                           ZoomKeysRow{"DownAtTheBottom", {kDown}, 100}),
                         RowName());

}  // namespace
}  // namespace glossimo::test

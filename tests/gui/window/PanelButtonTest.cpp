// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "RowName.h"
#include "ui/panels/PanelButton.h"

namespace glossimo {
namespace {

// A press-and-release with one mouse button, and how many clicked signals it must produce.
struct PressCase {
    const char* name;
    Qt::MouseButton button;
    int clicks;
};

class PanelButtonPress : public ::testing::TestWithParam<PressCase> {
  protected:
    // A real size puts QTest's default press point, the widget centre, inside the button, and
    // leaves (200, 5) outside its 73-pixel width.
    PanelButtonPress() { button.resize(73, 24); }
    PanelButton button{QStringLiteral("新的挑战"), nullptr};
};

// Every mouse button sets isDown while held, but only the left one emits clicked on release. Left
// gives 1, right and middle give 0.
TEST_P(PanelButtonPress, HeldButtonLowersTheBevelAndOnlyTheLeftOneClicks) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    QTest::mousePress(&button, GetParam().button);
    EXPECT_TRUE(button.isDown());
    QTest::mouseRelease(&button, GetParam().button);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelButtonPress,
                         ::testing::Values(PressCase{"Left", Qt::LeftButton, 1},
                                           PressCase{"Right", Qt::RightButton, 0},
                                           PressCase{"Middle", Qt::MiddleButton, 0}),
                         test::RowName());

// The release lands at x=200, past the 73-pixel width, so the button comes up without a click.
TEST_F(PanelButtonPress, ReleaseOutsideTheButtonIsNoClick) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicked.count(), 0);
}

// The right button's press and release must neither lift the bevel nor cancel the pending left
// click, so exactly one click follows the left release.
TEST_F(PanelButtonPress, AnotherButtonReleasedWhileTheLeftIsHeldLeavesTheLeftClickWhole) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::RightButton);
    EXPECT_TRUE(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicked.count(), 1);
}

// While disabled, the press neither lowers the bevel nor leads to a click.
TEST_F(PanelButtonPress, DisabledButtonKeepsItsRaisedLookAndGivesNoClick) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    button.setEnabled(false);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
}

// Space behaves like the left mouse button: down while held, and a single click only on release.
TEST_F(PanelButtonPress, SpaceLowersTheBevelWhileHeldAndClicksOnRelease) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    QTest::keyPress(&button, Qt::Key_Space);
    EXPECT_TRUE(button.isDown());
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyRelease(&button, Qt::Key_Space);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicked.count(), 1);
}

// The first click() counts; the one after setEnabled(false) emits nothing, so the count stays 1.
TEST_F(PanelButtonPress, ClickFromCodeOnlyWhileEnabled) {
    QSignalSpy clicked(&button, &PanelButton::clicked);
    button.click();
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace glossimo

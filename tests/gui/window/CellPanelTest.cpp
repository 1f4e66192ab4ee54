// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "RowName.h"
#include "ui/board/CellPanel.h"

namespace glossimo {
namespace {

struct CellPressCase {
    const char* name;
    Qt::MouseButton button;
    QPoint at;  // in the cell
    int clicks;
};

void PrintTo(const CellPressCase& press, std::ostream* out) {
    *out << press.name;
}

// A cell alone on the screen, pressed through its window as the player's mouse presses it:
// the press lands on whatever part of the cell lies under the pointer.
class CellPanelPress : public ::testing::TestWithParam<CellPressCase> {
  protected:
    CellPanelPress() {
        cell.showCell(BoardCell{QStringLiteral("water"), CellRole::Word, true, CellFace::Normal,
                                kWordColour, true},
                      QPixmap());
    }
    CellPanel cell{1, nullptr};
};

TEST_P(CellPanelPress, EveryPressIsHeardAndOnlyALeftClickOnTheTextClicks) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    QSignalSpy pressed(&cell, &CellPanel::mousePressed);
    QSignalSpy clicked(&cell, &CellPanel::clicked);
    QTest::mouseClick(cell.windowHandle(), GetParam().button, {}, GetParam().at);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.front().front().value<Qt::MouseButton>(), GetParam().button);
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, CellPanelPress,
    ::testing::Values(CellPressCase{"LeftOnTheText", Qt::LeftButton, {60, 10}, 1},
                      CellPressCase{"LeftOnEmptyTextArea", Qt::LeftButton, {60, 50}, 1},
                      CellPressCase{"RightOnTheText", Qt::RightButton, {60, 10}, 0},
                      CellPressCase{"MiddleOnTheText", Qt::MiddleButton, {60, 10}, 0},
                      CellPressCase{"LeftOnTheBevel", Qt::LeftButton, {0, 28}, 0},
                      CellPressCase{"RightOnTheBevel", Qt::RightButton, {119, 28}, 0}),
    test::RowName());

}  // namespace
}  // namespace glossimo

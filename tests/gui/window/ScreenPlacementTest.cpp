// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RowName.h"
#include "ui/screen/ScreenPlacement.h"

namespace glossimo {
namespace {

// The fallback position is the primary screen's available top-left plus this offset: (0, 32) +
// (19, 7) = (19, 39).
const QPoint kOffset{19, 7};
const QSize kWindow{753, 521};
// Two monitors side by side, the primary on the right, with a panel along its top.
const QRect kLeftScreen{-1280, 0, 1280, 1024};
// The panel takes the primary's top 32 pixels, so its available area starts at y=32 and is 1048
// high.
const QRect kPrimary{0, 32, 1920, 1048};

struct PlacementCase {
    const char* name;
    QPoint stored;
    QSize size;
    QList<QRect> available;
    QPoint expected;
};

class ScreenPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenPlacement, KeepsTheWindowWhollyOnItsScreenMovingItAsLittleAsNeeded) {
    const PlacementCase& c = GetParam();
    // Passes the available screen rects and the primary rect together, followed by the fallback
    // offset.
    EXPECT_EQ(PlaceOnScreen(c.stored, c.size, {c.available, kPrimary}, kOffset), c.expected);
}

// A position on no available screen falls back to (19, 39). One that overhangs its screen is
// pulled back: 1920 - 753 = 1167 and 32 + 1048 - 521 = 559. At -400 the window would cross into
// the primary, so it moves to -753 to stay on the left screen. With no screens known the stored
// point is kept.
const PlacementCase kCases[] = {
    {"OnThePrimaryScreen", {300, 200}, kWindow, {kLeftScreen, kPrimary}, {300, 200}},
    {"OnTheOtherScreen", {-900, 40}, kWindow, {kLeftScreen, kPrimary}, {-900, 40}},
    {"OnTheUnpluggedScreen", {-900, 40}, kWindow, {kPrimary}, {19, 39}},
    {"UnderThePanel", {300, 10}, kWindow, {kLeftScreen, kPrimary}, {19, 39}},
    {"FarBelow", {300, 3000}, kWindow, {kLeftScreen, kPrimary}, {19, 39}},
    {"NoScreenKnown", {-40, 3000}, kWindow, {}, {-40, 3000}},
    {"RightEdgeBeyond", {1500, 200}, kWindow, {kLeftScreen, kPrimary}, {1167, 200}},
    {"BottomEdgeBeyond", {300, 900}, kWindow, {kLeftScreen, kPrimary}, {300, 559}},
    {"BothEdgesBeyond", {1800, 1000}, kWindow, {kLeftScreen, kPrimary}, {1167, 559}},
    {"OverTheMiddleSeamStaysOnItsScreen",
     {-400, 100},
     kWindow,
     {kLeftScreen, kPrimary},
     {-753, 100}},
    {"ZoomedTwiceOnALaptop", {135, 123}, {1506, 1042}, {{0, 0, 1280, 770}}, {0, 0}},
    {"LargerThanTheScreenStartsAtItsCorner", {400, 300}, {2000, 1200}, {kPrimary}, {0, 32}},
};

INSTANTIATE_TEST_SUITE_P(Positions, ScreenPlacement, ::testing::ValuesIn(kCases), test::RowName());

}  // namespace
}  // namespace glossimo

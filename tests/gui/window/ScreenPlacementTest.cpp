#include <gtest/gtest.h>

#include "RowName.h"
#include "ui/ScreenPlacement.h"

namespace glossimo {
namespace {

const QPoint kOffset{19, 7};
// Two monitors side by side, the primary on the right, with a panel along its top.
const QRect kLeftScreen{-1280, 0, 1280, 1024};
const QRect kPrimary{0, 32, 1920, 1048};

struct PlacementCase {
    const char* name;
    QPoint stored;
    QList<QRect> available;
    QPoint expected;
};

class ScreenPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenPlacement, KeepsAVisiblePositionAndMovesALostOneToThePrimaryScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(PlaceOnScreen(c.stored, c.available, kPrimary, kOffset), c.expected);
}

const PlacementCase kCases[] = {
    {"OnThePrimaryScreen", {300, 200}, {kLeftScreen, kPrimary}, {300, 200}},
    {"OnTheOtherScreen", {-900, 40}, {kLeftScreen, kPrimary}, {-900, 40}},
    {"OnTheUnpluggedScreen", {-900, 40}, {kPrimary}, {19, 39}},
    {"UnderThePanel", {300, 10}, {kLeftScreen, kPrimary}, {19, 39}},
    {"FarBelow", {300, 3000}, {kLeftScreen, kPrimary}, {19, 39}},
    {"NoScreenKnown", {-40, 3000}, {}, {-40, 3000}},
};

INSTANTIATE_TEST_SUITE_P(Positions, ScreenPlacement, ::testing::ValuesIn(kCases), test::RowName());

}  // namespace
}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundTestSupport.h"
#include "ui/background/BoardBackground.h"

namespace glossimo {
namespace {

// Each background is one plain colour, which makes the source shown on the board easy to
// recognise.
class BackgroundCycleTest : public testing::Test {
  protected:
    // Runs one whole fade and returns the index of the source it faded to.
    int FadeToNext() {
        background.ShowNextBackground();
        test::TickToEndOfFade(background);
        // The whole picture is one colour, so pixel (0, 0) tells which source is shown. -1 means
        // it matches none.
        for (int i = 0; i < BoardBackground::kSourceCount; ++i) {
            if (background.BoardPicture().pixel(0, 0) == test::SourceColour(i)) {
                return i;
            }
        }
        return -1;
    }

    BoardBackground background{test::PlainSources()};
};

TEST_F(BackgroundCycleTest, StartsAtTheSecondBackgroundAndWrapsAfterTheFifth) {
    // The board starts on source 0, so the first change goes to 1. The fifth change wraps to 0 and
    // the sixth goes on to 1.
    const std::vector<int> expectedSources = {1, 2, 3, 4, 0, 1};
    for (std::size_t change = 0; change < expectedSources.size(); ++change) {
        EXPECT_EQ(FadeToNext(), expectedSources[change]) << "change " << change + 1;
        // The counter counts changes, reaching n after the nth fade.
        EXPECT_EQ(background.BackgroundCounter(), static_cast<int>(change) + 1);
    }
}

TEST_F(BackgroundCycleTest, QuittingAChallengeContinuesTheCycle) {
    FadeToNext();
    FadeToNext();
    // After two changes the board shows source 2. Dropping the pair lines must not reset the
    // cycle, so the next fade goes to 3.
    background.DropPairLines();
    EXPECT_EQ(FadeToNext(), 3);
}

}  // namespace
}  // namespace glossimo

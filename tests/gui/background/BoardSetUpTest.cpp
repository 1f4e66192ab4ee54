// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <array>
#include <functional>

#include "BackgroundTestSupport.h"
#include "RowName.h"
#include "ui/background/BoardBackground.h"

namespace glossimo {
namespace {

// Before any change the board shows source 0, with everything ready and nothing fading.
TEST(BoardSetUpTest, StartsOnTheFirstBackgroundReadyForPairLines) {
    const auto sources = test::PlainSources();
    const BoardBackground background(sources);

    EXPECT_TRUE(background.BoardPicture() == sources[0]);
    EXPECT_TRUE(background.Buffers().Current == sources[0]);
    // 733·3 bytes per row and 349 rows.
    EXPECT_EQ(background.Buffers().RowBytes, 733 * 3);
    EXPECT_EQ(background.Buffers().RowCount, 349);
    EXPECT_EQ(background.Buffers().Next.size(), BoardBackground::kBoardSize);
    EXPECT_EQ(background.Buffers().Output.size(), BoardBackground::kBoardSize);
    // The level and the change counter both start at zero.
    EXPECT_EQ(background.Buffers().BlendLevel, 0);
    EXPECT_EQ(background.BackgroundCounter(), 0);
    EXPECT_FALSE(background.IsFading());
}

// make builds the picture put in every source slot; colour is what the board must show at its
// centre after the fade.
struct OddSource {
    const char* name;
    std::function<QImage()> make;
    QRgb colour;
};

QImage Plain(QSize size, QImage::Format format, QRgb colour) {
    QImage picture(size, format);
    picture.fill(QColor(colour));
    return picture;
}

constexpr QRgb kTeal = qRgb(30, 120, 110);

class OddSourceTest : public testing::TestWithParam<OddSource> {};

TEST_P(OddSourceTest, IsFittedToTheBoardAndFadesInFull) {
    std::array<QImage, BoardBackground::kSourceCount> sources;
    // Every slot holds the same picture, so the first fade goes to it whatever the slot order.
    sources.fill(GetParam().make());
    BoardBackground background(sources);
    QSignalSpy frameSpy(&background, &BoardBackground::boardPictureChanged);

    background.ShowNextBackground();
    test::TickToEndOfFade(background);

    for (const QImage* picture : {&background.BoardPicture(), &background.Buffers().Next}) {
        EXPECT_EQ(picture->size(), BoardBackground::kBoardSize);
        EXPECT_EQ(picture->format(), QImage::Format_RGB888);
        // (366, 174) is the centre of the 733 × 349 board. A 100 × 50 source must still cover it,
        // and a missing picture gives black.
        EXPECT_EQ(picture->pixel(366, 174), GetParam().colour);
    }
    // The odd source makes the same 129 frames as a normal one: levels 0 to 256 in steps of 2.
    EXPECT_EQ(frameSpy.count(), 129);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OddSourceTest,
    testing::Values(
        OddSource{"Missing", [] { return QImage(); }, qRgb(0, 0, 0)},
        OddSource{"Smaller",
                  [] {
                      return Plain({100, 50}, QImage::Format_RGB888, kTeal);
                  },
                  kTeal},
        OddSource{"ThirtyTwoBit",
                  [] { return Plain(BoardBackground::kBoardSize, QImage::Format_RGB32, kTeal); },
                  kTeal},
        OddSource{"WithAlpha",
                  [] { return Plain(BoardBackground::kBoardSize, QImage::Format_ARGB32, kTeal); },
                  kTeal}),
    test::RowName());

}  // namespace
}  // namespace glossimo

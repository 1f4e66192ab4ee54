// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

#include "BackgroundTestSupport.h"
#include "RowName.h"
#include "ui/background/BlendBuffers.h"

namespace glossimo {
namespace {

// These are the board's own measures. 733 pixels make 2199 bytes, not a multiple of four, so each
// QImage row carries padding.
constexpr int kBoardWidth = 733;
constexpr int kBoardHeight = 349;

// Only the pixel bytes, width·3 per row, are written, which leaves any row padding as it was. A
// fixed seed makes every run fill the same bytes.
void FillPixelBytesAtRandom(QImage& picture, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int row = 0; row < picture.height(); ++row) {
        uchar* bytes = picture.scanLine(row);
        for (int j = 0; j < picture.width() * 3; ++j) {
            bytes[j] = static_cast<uchar>(byte(engine));
        }
    }
}

// Current and Next get random bytes from different seeds, so no byte position blends two equal
// values by design.
class BlendBuffersTest : public testing::Test {
  protected:
    void SetUp() override {
        buffers.SetBlendSize(kBoardWidth, kBoardHeight);
        FillPixelBytesAtRandom(buffers.Current, 1);
        FillPixelBytesAtRandom(buffers.Next, 2);
    }

    BlendBuffers buffers;
};

TEST_F(BlendBuffersTest, SizesThreeTwentyFourBitPicturesOfOneSize) {
    // RowBytes counts only pixel bytes: 733·3 = 2199, while the padded line is longer.
    EXPECT_EQ(buffers.RowBytes, kBoardWidth * 3);
    EXPECT_EQ(buffers.RowCount, kBoardHeight);
    for (const QImage* picture : {&buffers.Next, &buffers.Current, &buffers.Output}) {
        EXPECT_EQ(picture->size(), QSize(kBoardWidth, kBoardHeight));
        EXPECT_EQ(picture->format(), QImage::Format_RGB888);
    }
}

TEST_F(BlendBuffersTest, LevelZeroGivesCurrentByteForByte) {
    buffers.BlendLevel = 0;
    buffers.BlendFrame();
    // At level 0 the next weight is 0 and current·256 >> 8 gives current back exactly.
    EXPECT_TRUE(buffers.Output == buffers.Current);
}

TEST_F(BlendBuffersTest, LevelFullGivesNextByteForByte) {
    buffers.BlendLevel = 256;
    buffers.BlendFrame();
    // At level 256 the current weight is 0 and next·256 >> 8 gives next exactly.
    EXPECT_TRUE(buffers.Output == buffers.Next);
}

TEST_F(BlendBuffersTest, BlendsWithoutCopyingAnyPicture) {
    // These copies share the pictures' data. If BlendFrame detached or reallocated any picture,
    // its bits pointer would change.
    const QImage sharedNext = buffers.Next;
    const QImage sharedCurrent = buffers.Current;
    const uchar* output = buffers.Output.constBits();
    // Covers levels 0, 64, 128, 192 and 256.
    for (int level = 0; level <= 256; level += 64) {
        buffers.BlendLevel = level;
        buffers.BlendFrame();
    }
    EXPECT_EQ(buffers.Output.constBits(), output);
    EXPECT_EQ(buffers.Next.constBits(), sharedNext.constBits());
    EXPECT_EQ(buffers.Current.constBits(), sharedCurrent.constBits());
}

TEST(BlendBuffersFormulaTest, AgreesWithThirtyTwoBitFormulaForEveryBytePairAndLevel) {
    // Row r of Current holds r in every byte; every row of Next counts 0, 1, ... 255, 0, ...,
    // so each level meets every pair of bytes. A row of 255 pixels is no whole number of any
    // block a vector unit takes, so the end of every row is blended byte by byte.
    constexpr int kWidth = 255;
    BlendBuffers buffers;
    buffers.SetBlendSize(kWidth, 256);
    for (int row = 0; row < buffers.RowCount; ++row) {
        // Row r is set to r in every pixel byte; the padding is left alone.
        std::memset(buffers.Current.scanLine(row), row, buffers.RowBytes);
        uchar* next = buffers.Next.scanLine(row);
        for (int j = 0; j < buffers.RowBytes; ++j) {
            // Across 765 bytes j % 256 runs 0 to 255 more than twice, so each row meets every Next
            // value.
            next[j] = static_cast<uchar>(j % 256);
        }
    }
    for (int level = 0; level <= 256; ++level) {
        buffers.BlendLevel = level;
        buffers.BlendFrame();
        for (int row = 0; row < buffers.RowCount; ++row) {
            const uchar* output = buffers.Output.constScanLine(row);
            for (int j = 0; j < buffers.RowBytes; ++j) {
                const std::uint8_t expected = test::ReferenceBlend(row, j % 256, level);
                if (output[j] != expected) {
                    // FAIL stops the test at the first mismatch, instead of reporting up to
                    // 765·256·257 of them.
                    FAIL() << "level " << level << ", current " << row << ", next " << j % 256
                           << ": got " << int(output[j]) << ", expected " << int(expected);
                }
            }
        }
    }
}

// One byte value for all of Current and one for all of Next, the level, and the byte each output
// byte must hold.
struct HandWorkedByte {
    const char* name;
    std::uint8_t current;
    std::uint8_t next;
    int level;
    std::uint8_t expected;
};

class BlendHandWorkedTest : public testing::TestWithParam<HandWorkedByte> {};

TEST_P(BlendHandWorkedTest, EveryByteOfEveryPixelIsBlendedAlike) {
    const HandWorkedByte& sample = GetParam();
    BlendBuffers buffers;
    buffers.SetBlendSize(3, 2);
    // A grey fill puts the same value in all three bytes of each pixel.
    buffers.Current.fill(QColor(sample.current, sample.current, sample.current));
    buffers.Next.fill(QColor(sample.next, sample.next, sample.next));
    buffers.BlendLevel = sample.level;
    buffers.BlendFrame();
    for (int row = 0; row < buffers.RowCount; ++row) {
        for (int j = 0; j < buffers.RowBytes; ++j) {
            EXPECT_EQ(buffers.Output.constScanLine(row)[j], sample.expected)
                << "row " << row << ", byte " << j;
        }
    }
}

// Worked values follow (c·(256 − L) + n·L) >> 8. QuarterIn: 10·192 + 250·64 = 17920, and >> 8
// gives 70. HalfOfOneRoundsDown: 128 >> 8 = 0. FirstStepOfWhiteStaysBlack: 255 >> 8 = 0.
// LastStepBeforeNextRoundsDown: 3 + 7·255 = 1788, which gives 6. WhiteStaysWhite: 255·256 >> 8 =
// 255.
INSTANTIATE_TEST_SUITE_P(HandWorked, BlendHandWorkedTest,
                         testing::Values(HandWorkedByte{"HalfWay", 200, 100, 128, 150},
                                         HandWorkedByte{"QuarterIn", 10, 250, 64, 70},
                                         HandWorkedByte{"HalfOfOneRoundsDown", 1, 0, 128, 0},
                                         HandWorkedByte{"FirstStepOfWhiteStaysBlack", 0, 255, 1, 0},
                                         HandWorkedByte{"LastStepBeforeNextRoundsDown", 3, 7, 255,
                                                        6},
                                         HandWorkedByte{"WhiteStaysWhite", 255, 255, 100, 255}),
                         test::RowName());

struct OddWidth {
    const char* name;
    int width;
};

class BlendRowPaddingTest : public testing::TestWithParam<OddWidth> {};

// Fills the whole buffer, row padding included.
void FillAllBytes(QImage& picture, uchar value) {
    std::memset(picture.bits(), value, static_cast<std::size_t>(picture.sizeInBytes()));
}

TEST_P(BlendRowPaddingTest, BlendsThePixelBytesAndLeavesThePaddingAlone) {
    constexpr uchar kUntouched = 0xAB;
    constexpr int kLevel = 78;  // a level of the fade
    BlendBuffers buffers;
    buffers.SetBlendSize(GetParam().width, 4);
    FillAllBytes(buffers.Current, 0x11);
    FillAllBytes(buffers.Next, 0xEE);
    // Output starts as a known byte everywhere. The random fills then change only the pixel bytes
    // of Current and Next, so their padding keeps 0x11 and 0xEE.
    FillAllBytes(buffers.Output, kUntouched);
    FillPixelBytesAtRandom(buffers.Current, 3);
    FillPixelBytesAtRandom(buffers.Next, 4);
    buffers.BlendLevel = kLevel;
    buffers.BlendFrame();
    // bytesPerLine includes the padding. A one-pixel row has 3 pixel bytes and 1 padding byte,
    // while four pixels fill exactly 12 bytes.
    const auto rowLength = static_cast<int>(buffers.Output.bytesPerLine());
    for (int row = 0; row < buffers.RowCount; ++row) {
        const uchar* current = buffers.Current.constScanLine(row);
        const uchar* next = buffers.Next.constScanLine(row);
        const uchar* output = buffers.Output.constScanLine(row);
        for (int j = 0; j < buffers.RowBytes; ++j) {
            EXPECT_EQ(output[j], test::ReferenceBlend(current[j], next[j], kLevel)) << "byte " << j;
        }
        // Bytes past RowBytes must still hold the marker, so the blend never writes into the
        // padding.
        for (int j = buffers.RowBytes; j < rowLength; ++j) {
            EXPECT_EQ(output[j], kUntouched) << "padding byte " << j << " of row " << row;
        }
    }
}

// Eleven pixels make 33 bytes, one byte more than 32.
INSTANTIATE_TEST_SUITE_P(
    Widths, BlendRowPaddingTest,
    testing::Values(OddWidth{"OnePixel", 1}, OddWidth{"TwoPixels", 2}, OddWidth{"ThreePixels", 3},
                    OddWidth{"FourPixelsNoPadding", 4}, OddWidth{"FivePixels", 5},
                    OddWidth{"OneVectorBlockAndAByte", 11}, OddWidth{"Board", kBoardWidth}),
    test::RowName());

// spoil changes the ready buffers from SetUp so that one thing about them no longer fits the
// blend.
struct UnfitBuffers {
    const char* name;
    std::function<void(BlendBuffers&)> spoil;
};

class BlendGuardTest : public BlendBuffersTest, public testing::WithParamInterface<UnfitBuffers> {};

TEST_P(BlendGuardTest, LeavesOutputAsItWas) {
    // A valid level is set before the spoil, so in each case only the spoil makes the buffers
    // unfit.
    buffers.BlendLevel = 128;
    GetParam().spoil(buffers);
    // Output is filled after the spoil, so an Output the spoil replaced also starts with known
    // bytes.
    buffers.Output.fill(QColor(0x5A, 0x5A, 0x5A));
    // copy makes a deep copy, so the comparison is against bytes the blend cannot reach.
    const QImage before = buffers.Output.copy();
    buffers.BlendFrame();
    EXPECT_TRUE(buffers.Output == before);
}

INSTANTIATE_TEST_SUITE_P(
    Unfit, BlendGuardTest,
    testing::Values(UnfitBuffers{"NarrowerNext",
                                 [](BlendBuffers& b) {
                                     b.Next = QImage(kBoardWidth - 1, kBoardHeight,
                                                     QImage::Format_RGB888);
                                 }},
                    UnfitBuffers{"ThirtyTwoBitCurrent",
                                 [](BlendBuffers& b) {
                                     b.Current = b.Current.convertToFormat(QImage::Format_RGB32);
                                 }},
                    UnfitBuffers{"ShorterOutput",
                                 [](BlendBuffers& b) {
                                     b.Output = QImage(kBoardWidth, kBoardHeight - 1,
                                                       QImage::Format_RGB888);
                                 }},
                    UnfitBuffers{"LevelPastFull", [](BlendBuffers& b) { b.BlendLevel = 258; }},
                    UnfitBuffers{"LevelBelowZero", [](BlendBuffers& b) { b.BlendLevel = -2; }}),
    test::RowName());

}  // namespace
}  // namespace glossimo

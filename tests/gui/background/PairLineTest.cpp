// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QSignalSpy>
#include <string>

#include "BackgroundTestSupport.h"
#include "RowName.h"
#include "ui/background/BoardBackground.h"

namespace glossimo {
namespace {

// Number of pair lines written per round. Rows run from 0 to 17, so the last line's top is
// LineTop(17).
constexpr int kRowsPerRound = 18;
// Pixel height of one pair line. LineTop and the bounds checks below both use it.
constexpr int kLineSpacing = 18;

// Uses thresholds rather than an exact match. Yellow-text pixels blended with the background still
// count if red and green stay at least 200 and blue at most 100.
bool IsYellow(QRgb pixel) {
    return qRed(pixel) >= 200 && qGreen(pixel) >= 200 && qBlue(pixel) <= 100;
}

// The smallest rectangle holding every yellow pixel; empty when there is none.
QRect YellowArea(const QImage& picture) {
    // Starts as a null QRect. Uniting a null rectangle with another yields the other, so the first
    // yellow pixel found becomes the area.
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Calls pixel() once for every pixel, width times height calls in all.
            if (IsYellow(picture.pixel(x, y))) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// Row 0 starts at y = 10, row 5 at 18 * 5 + 10 = 100, and row 17 at 316. These are the tops the
// RowPlace cases expect.
int LineTop(int row) {
    return kLineSpacing * row + 10;
}

class PairLineTest : public testing::Test {
  protected:
    // Writes the same text into rows 0 to count - 1.
    void WriteRows(int count) {
        for (int row = 0; row < count; ++row) {
            background.WritePairLine(row, QStringLiteral("Glossary = 词汇表"));
        }
    }

    // Built from the plain test sources. The tests expect source 0 as the first background and
    // source 1 as the one the fade ends on.
    BoardBackground background{test::PlainSources()};
};

// Writing lines changes only the Current buffer. The board picture stays free of yellow and
// boardPictureChanged stays silent until ShowRoundSummary, which emits it once and shows the
// Current buffer.
TEST_F(PairLineTest, LinesStayOffTheBoardUntilTheRoundSummary) {
    QSignalSpy boardSpy(&background, &BoardBackground::boardPictureChanged);
    WriteRows(kRowsPerRound);
    EXPECT_TRUE(YellowArea(background.BoardPicture()).isEmpty());
    EXPECT_EQ(boardSpy.count(), 0);

    background.ShowRoundSummary();
    EXPECT_EQ(boardSpy.count(), 1);
    EXPECT_TRUE(background.BoardPicture() == background.Buffers().Current);
    const QRect lines = YellowArea(background.BoardPicture());
    // All the yellow lies between the top of row 0 (y = 10) and the end of row 17 (316 + 18 =
    // 334).
    EXPECT_GE(lines.top(), LineTop(0));
    EXPECT_LT(lines.bottom(), LineTop(kRowsPerRound - 1) + kLineSpacing);
}

// The expected picture is painted by hand with the same font, pen and box, so the comparison is
// pixel-exact. The box is 16 pixels from the left, at y = LineTop(3) = 64, 700 wide and one line
// high.
TEST_F(PairLineTest, IsDrawnLikeItsUnicodeTextInBoldYellowFourteenPixelGeorgia) {
    const QString text = QStringLiteral("apple = 苹果");
    background.WritePairLine(3, text);

    QImage expected = test::PlainSources()[0];
    QPainter painter(&expected);
    QFont font(QStringLiteral("Georgia"));
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(QRect(16, LineTop(3), 700, kLineSpacing), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();

    // Checks Current rather than the board picture, since the line stays off the board until a
    // summary.
    EXPECT_TRUE(background.Buffers().Current == expected);
}

// The first tick of the fade still shows the summary unchanged. By the 129th tick the board equals
// source 1.
TEST_F(PairLineTest, FirstFrameOfTheFadeIsTheSummaryAndTheLastTheNewBackground) {
    WriteRows(kRowsPerRound);
    background.ShowRoundSummary();
    // copy() takes a deep copy, so the check below compares against the summary as it was before
    // the fade.
    const QImage summary = background.BoardPicture().copy();

    background.ShowNextBackground();
    background.Tick();
    EXPECT_TRUE(background.BoardPicture() == summary);
    // With the tick above, this makes 129 ticks in all.
    for (int tick = 2; tick <= 129; ++tick) {
        background.Tick();
    }
    EXPECT_TRUE(background.BoardPicture() == test::PlainSources()[1]);
}

// name gives the instance its test name through RowName, row is the row written, and top is the
// pixel top expected for that row.
struct RowPlace {
    const char* name;
    int row;
    int top;
};

class PairLinePlaceTest : public PairLineTest, public testing::WithParamInterface<RowPlace> {};

TEST_P(PairLinePlaceTest, LandsInItsRowFromTheLeftMargin) {
    background.WritePairLine(GetParam().row, QStringLiteral("Glossary = 词汇表"));
    const QRect line = YellowArea(background.Buffers().Current);
    ASSERT_FALSE(line.isEmpty());
    EXPECT_GE(line.top(), GetParam().top);
    EXPECT_LT(line.bottom(), GetParam().top + kLineSpacing);
    // The left edge may sit up to 3 pixels right of the 16-pixel margin, which allows for the
    // glyph's side bearing.
    EXPECT_GE(line.left(), 16);
    EXPECT_LE(line.left(), 16 + 3);
}

// The tops 10, 100 and 316 are LineTop of rows 0, 5 and 17.
INSTANTIATE_TEST_SUITE_P(Rows, PairLinePlaceTest,
                         testing::Values(RowPlace{"First", 0, 10}, RowPlace{"Sixth", 5, 100},
                                         RowPlace{"Eighteenth", 17, 316}),
                         test::RowName());

// Quitting drops the lines of the unfinished round, whether it was the first round since
// start-up or followed a fade.
class DropPairLinesTest : public PairLineTest, public testing::WithParamInterface<int> {};

// The parameter is how many full rounds, each with summary and fade, come first. Five rows are
// then written and dropped. Neither the board nor Current may change, and a later one-row summary
// must end above LineTop(1) = 28, which shows that rows 1 to 4 are gone.
TEST_P(DropPairLinesTest, TheNextSummaryShowsOnlyItsOwnLines) {
    for (int round = 0; round < GetParam(); ++round) {
        WriteRows(kRowsPerRound);
        background.ShowRoundSummary();
        background.ShowNextBackground();
        test::TickToEndOfFade(background);
    }
    const QImage board = background.BoardPicture().copy();
    WriteRows(5);

    background.DropPairLines();
    EXPECT_TRUE(background.BoardPicture() == board);
    EXPECT_TRUE(background.Buffers().Current == board);

    WriteRows(1);
    background.ShowRoundSummary();
    EXPECT_LT(YellowArea(background.BoardPicture()).bottom(), LineTop(1));
}

INSTANTIATE_TEST_SUITE_P(FinishedRoundsBefore, DropPairLinesTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             // Names the instances "None" and "One" for 0 and 1 finished rounds.
                             return info.param == 0 ? "None" : "One";
                         });

}  // namespace
}  // namespace glossimo

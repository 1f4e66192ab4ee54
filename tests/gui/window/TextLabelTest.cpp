// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "RowName.h"
#include "TextFit.h"
#include "ui/FontSubstitutes.h"
#include "ui/panels/TextLabel.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {
namespace {

// Where the label's text colour was drawn.
struct Ink {
    // -1 means no ink was found in that direction.
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
};

class TextLabelPaint : public ::testing::Test {
  protected:
    // A white background and black text let any dark pixel count as ink. Top alignment and
    // horizontal centring set where the ink should land.
    TextLabelPaint() {
        RegisterFontSubstitutes();
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.setFont(look::PixelFont(look::kZhengti, 14, true));
        look::SetBackground(&label, Qt::white);
        look::SetTextColour(&label, Qt::black);
    }

    // Scans the grab row by row from the top, so the first dark row is the top and the last one
    // seen is the bottom. Pixels with gray above 128 count as background.
    Ink InkOf(const QString& text, const QSize& size) {
        label.setText(text);
        label.resize(size);
        const QImage image = label.grab().toImage();
        Ink ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 128) continue;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    }

    TextLabel label{nullptr};
};

TEST_F(TextLabelPaint, ShortTextStartsAtTheTopAndIsCentred) {
    // In a 118-pixel-wide label, centring means the left margin (left) is about the right margin
    // (117 - right), within 2 pixels.
    const Ink ink = InkOf(QStringLiteral("苹果"), {118, 54});
    ASSERT_GE(ink.top, 0);
    EXPECT_LT(ink.top, 5);
    EXPECT_LT(ink.bottom, 18) << "one line only";
    EXPECT_NEAR(ink.left, 117 - ink.right, 2);
}

TEST_F(TextLabelPaint, LongTextWrapsWithinTheWidthAndIsCutAtTheBottom) {
    // 200 characters far exceed a 239×78 label: lines wrap within the width and reach past y=70,
    // while the label keeps its size.
    const QString text(200, QChar(0x8BCD));  // 词, far more than fits
    const Ink ink = InkOf(text, {239, 78});
    EXPECT_EQ(label.size(), QSize(239, 78)) << "the label keeps its size";
    EXPECT_GT(ink.bottom, 70) << "lines are drawn down to the bottom, the last one cut";
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, 238);
}

TEST_F(TextLabelPaint, LineBreaksStartNewLines) {
    // A newline must add a second line, which pushes the lowest ink more than 10 pixels further
    // down.
    const Ink oneLine = InkOf(QStringLiteral("第一行"), {239, 78});
    const Ink twoLines = InkOf(QStringLiteral("第一行\n第二行"), {239, 78});
    EXPECT_GT(twoLines.bottom, oneLine.bottom + 10);
}

struct WholeTextCase {
    const char* name;
    QString text;
    bool whole;
};

class TextLabelWhole : public TextLabelPaint,
                       public ::testing::WithParamInterface<WholeTextCase> {};

// Uses the same 118×54 size as the short-text paint test.
TEST_P(TextLabelWhole, TellsWhetherTheTextShowsWhole) {
    label.setText(GetParam().text);
    label.resize(118, 54);
    EXPECT_EQ(test::ShowsWholeText(label), GetParam().whole);
}

// A phrase may wrap onto two lines and still count as whole. Lines that overflow the bottom, or a
// single word wider than the label, do not.
INSTANTIATE_TEST_SUITE_P(
    Fit, TextLabelWhole,
    ::testing::Values(
        WholeTextCase{"OneLine", QStringLiteral("apple"), true},
        WholeTextCase{"PhraseOnTwoLines", QStringLiteral("look forward to doing sth"), true},
        WholeTextCase{"LinesCutAtTheBottom", QString(40, QChar(0x8BCD)), false},
        WholeTextCase{"WordWiderThanTheCell", QStringLiteral("incomprehensibilities"), false}),
    test::RowName());

}  // namespace
}  // namespace glossimo

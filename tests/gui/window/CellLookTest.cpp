// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>

#include "WindowFixture.h"
#include "ui/Pictures.h"
#include "ui/WindowTimer.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/CellPanel.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/PanelButton.h"

namespace glossimo::test {
namespace {

// Expected text colours, compared exactly against the label's WindowText palette entry; kSelected
// marks both a clicked cell and a matched pair waiting for the timer.
const QColor kSelected{208, 0, 0};
const QColor kWord{0, 0, 255};
const QColor kMeaning{0, 0, 0};

// Both sides of a face comparison go through this one pixel format, so a cell's pixmap and a
// picture loaded from disk compare equal whenever their pixels match.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

class CellLook : public WindowFixture {
  protected:
    // The settings are written before Launch so the launched window starts from them; each test
    // then begins with a round already dealt by the start button.
    void SetUp() override {
        WindowFixture::SetUp();
        settings.hintDelay = true;
        WriteSettings(settings);
        Launch();
        Click(Controls().buttonStart);
    }

    QColor TextColour(int cell) const {
        return CellLabel(cell)->palette().color(QPalette::WindowText);
    }

    // The skin the cell is drawn with right now, taken from its picture's pixmap.
    QImage Face(int cell) const {
        return Rgb(Controls().board->Cell(cell)->picture()->pixmap().toImage());
    }

    static QImage Picture(const char* name) { return Rgb(pictures::Load(name)); }

    // rfind(..., 0) == 0 is a prefix test; the loop returns the first visible cell whose text
    // starts with "word", or -1 when no such cell is on the board.
    int FirstWord() const {
        for (int cell : VisibleCells()) {
            if (CellText(cell).rfind("word", 0) == 0) return cell;
        }
        return -1;
    }

    // Looks up the partner of this cell's text, then the cell showing that partner text.
    int PartnerCell(int cell) const { return CellShowing(PartnerOf(CellText(cell))); }
};

TEST_F(CellLook, WordsAreBlueAndMeaningsBlackInTheCellFont) {
    const int word = FirstWord();
    const int meaning = PartnerCell(word);
    EXPECT_EQ(TextColour(word), kWord);
    EXPECT_EQ(TextColour(meaning), kMeaning);
    // Words and meanings differ only in colour: both use the same family, a 14-pixel size and
    // bold.
    for (int cell : {word, meaning}) {
        const QFont font = CellLabel(cell)->font();
        EXPECT_EQ(font.family(), "正体");
        EXPECT_EQ(font.pixelSize(), 14);
        EXPECT_TRUE(font.bold());
    }
    EXPECT_EQ(Face(word), Picture("skin-jade.bmp"));
}

// One click selects (red text, the word in the message area); a second click on the same cell
// cancels and clears the message; a right click on the board background also cancels.
TEST_F(CellLook, SelectionIsRedUntilCancelledByASecondClickOrTheRightButton) {
    const int word = FirstWord();
    ClickCell(word);
    EXPECT_EQ(TextColour(word), kSelected);
    EXPECT_EQ(MessageText(), CellText(word));
    ClickCell(word);
    EXPECT_EQ(TextColour(word), kWord);
    EXPECT_EQ(MessageText(), "");

    ClickCell(word);
    // The right click goes to the board background, not to a cell, so it cancels without choosing
    // anything.
    Click(Find("ImageBack"), Qt::RightButton);
    EXPECT_EQ(TextColour(word), kWord);
}

TEST_F(CellLook, MismatchRestoresTheFirstCellAndShowsTheErrorInRed) {
    const int word = FirstWord();
    int otherWord = -1;
    // This keeps the last matching cell other than `word`, so the test needs at least two word
    // cells on the board.
    for (int cell : VisibleCells()) {
        if (cell != word && CellText(cell).rfind("word", 0) == 0) otherWord = cell;
    }
    ClickCell(word);
    ClickCell(otherWord);
    // After a wrong pair, neither cell stays selected: both return to the word colour.
    EXPECT_EQ(TextColour(word), kWord);
    EXPECT_EQ(TextColour(otherWord), kWord);
    // Study mode: both words' meanings under the error.
    EXPECT_EQ(MessageText(), "匹配不正确，不能消除!\n" + CellText(word) + " = " +
                                 PartnerOf(CellText(word)) + "；" + CellText(otherWord) + " = " +
                                 PartnerOf(CellText(otherWord)));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(PanelText("PanelError"), "错误:1个");
}

// A correct pair shows "word = meaning", stays visible in red on the highlight skin, and is hidden
// only when the disappear timer fires.
TEST_F(CellLook, DelayedPairIsHighlightedUntilTheTimerTicks) {
    const int word = FirstWord();
    const int meaning = PartnerCell(word);
    ClickCell(word);
    ClickCell(meaning);
    EXPECT_EQ(MessageText(), CellText(word) + " = " + CellText(meaning));
    for (int cell : {word, meaning}) {
        EXPECT_EQ(TextColour(cell), kSelected);
        EXPECT_EQ(Face(cell), Picture("skin-highlight.bmp"));
        EXPECT_TRUE(Controls().board->Cell(cell)->isVisible());
    }
    // ASSERT stops the test if no timer is running, since emitting a tick would then prove nothing
    // about the delay.
    ASSERT_TRUE(DisappearTimer().IsActive());
    // Emitting the timer's signal by hand stands in for waiting out the real delay.
    emit DisappearTimer().ticked();
    for (int cell : {word, meaning}) {
        EXPECT_FALSE(Controls().board->Cell(cell)->isVisible());
        // The face goes back to jade when the cells hide, so a hidden cell keeps no highlight
        // skin.
        EXPECT_EQ(Face(cell), Picture("skin-jade.bmp"));
    }
}

TEST_F(CellLook, HintHighlightsBothCellsUntilTheNextClick) {
    const int word = FirstWord();
    const int meaning = PartnerCell(word);
    ClickCell(word);
    Click(Controls().buttonHint);
    EXPECT_EQ(Face(word), Picture("skin-highlight.bmp"));
    EXPECT_EQ(Face(meaning), Picture("skin-highlight.bmp"));
    // After the hint the word is no longer drawn in the selection colour, although its face is
    // highlighted.
    EXPECT_EQ(TextColour(word), kWord);
    EXPECT_EQ(PanelText("PanelHinter"), "已提示:1次");
    // The next click on a cell clears both hint faces, including the partner's, which was not
    // clicked.
    ClickCell(word);
    EXPECT_EQ(Face(word), Picture("skin-jade.bmp"));
    EXPECT_EQ(Face(meaning), Picture("skin-jade.bmp"));
}

TEST_F(CellLook, BoldOptionRestylesOnlyItsKindAtOnce) {
    const int word = FirstWord();
    const int meaning = PartnerCell(word);
    // checkBold starts checked, so one click turns it off; it changes only word labels, and
    // checkBoldChn changes only meanings.
    Click(Controls().checkBold);
    EXPECT_FALSE(Controls().checkBold->isChecked());
    EXPECT_FALSE(CellLabel(word)->font().bold());
    EXPECT_TRUE(CellLabel(meaning)->font().bold());
    Click(Controls().checkBoldChn);
    EXPECT_FALSE(CellLabel(meaning)->font().bold());
}

}  // namespace
}  // namespace glossimo::test

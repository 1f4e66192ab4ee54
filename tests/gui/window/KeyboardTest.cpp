// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "RowName.h"
#include "WindowFixture.h"
#include "game/Game.h"
#include "ui/history/HistoryWindow.h"
#include "ui/panels/KeyboardFrame.h"
#include "ui/panels/TextLabel.h"

namespace glossimo::test {
namespace {

// Fixture for the keyboard tests: it launches the main window and waits until it is the active
// window, because key events sent with QTest reach only the widget that holds the focus.
class Keyboard : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    BoardPanel* Board() const { return Controls().board; }
    KeyboardFrame* Frame() const { return Board()->findChild<KeyboardFrame*>(); }

    // Sends the key to the widget that has the focus at that moment, as a real key press would
    // land, and fails the helper at once if nothing has the focus.
    static void Press(QKeySequence key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keySequence(target, key);
    }

    // Moves the frame to `cell` with the arrow keys, as the player would.
    void FrameOnto(int cell) {
        // The pixel offset between the two cells, divided by the cell size, gives the signed
        // number of arrow presses; from Panel6 at (6,6) to Panel16 at (246,118) that is 240 px
        // right and 112 px down, two presses each with 120-by-56 steps.
        const QRect from = BoardPanel::CellRect(Board()->FramedCell());
        const QRect to = BoardPanel::CellRect(cell);
        const int across = (to.left() - from.left()) / CellPanel::kWidth;
        const int down = (to.top() - from.top()) / CellPanel::kHeight;
        // All horizontal moves come before the vertical ones; the order does not matter because
        // the board has no holes the frame must steer around.
        for (int i = 0; i < std::abs(across); ++i) Press(across > 0 ? Qt::Key_Right : Qt::Key_Left);
        for (int i = 0; i < std::abs(down); ++i) Press(down > 0 ? Qt::Key_Down : Qt::Key_Up);
        // Confirms that the arrows really landed on the cell, so that a following Return presses
        // the intended cell.
        ASSERT_EQ(Board()->FramedCell(), cell);
    }

    // Clicks a cell as a keyboard player would: move the frame onto it, then press Return.
    void PressCell(int cell) {
        FrameOnto(cell);
        Press(Qt::Key_Return);
    }
};

TEST_F(Keyboard, EveryDealPutsTheFrameOnTheTopLeftCellOfTheFocusedBoard) {
    EXPECT_FALSE(Frame()->isVisible()) << "no frame before the board has the focus";
    // F2 starts a deal, and the deal hands the board the focus.
    Press(Qt::Key_F2);
    ASSERT_TRUE(Form().CurrentGame().IsRunning());
    EXPECT_TRUE(Board()->hasFocus());
    EXPECT_EQ(Board()->FramedCell(), BoardPanel::kTopLeftCell);
    Press(Qt::Key_Up);  // already on the top row: the frame stays
    // Up on the top row does not move the frame, but it still counts as a key on the board, and
    // that key is what shows the frame.
    EXPECT_TRUE(Frame()->isVisible());
    // The same rectangle as Panel6 in the layout table, the cell at the top-left corner.
    EXPECT_EQ(Frame()->geometry(), QRect(6, 6, 120, 56)) << "top-left as the player sees it";

    // Moving off the top-left cell first makes the later check prove that the new deal puts the
    // frame back, rather than leaving it where it was.
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Frame()->isVisible()) << "the frame leaves with the focus";
    // Pre-answers the confirmation that ending a running challenge asks for, so the first F2 below
    // ends the game and the second starts a new one.
    dialogs.answers = {true};
    Press(Qt::Key_F2);  // quit, and start again
    Press(Qt::Key_F2);
    EXPECT_TRUE(Board()->hasFocus());
    EXPECT_EQ(Board()->FramedCell(), BoardPanel::kTopLeftCell);
    EXPECT_TRUE(Frame()->isVisible()) << "the player still plays by keys";
}

// As a web page's focus ring for keyboard users only: the board takes the focus at every
// deal, but the frame waits for a key on the board, and a mouse click on it hides the frame.
TEST_F(Keyboard, FrameShowsAfterAKeyOnTheBoardAndHidesAtAMouseClick) {
    Click(Controls().buttonStart);
    ASSERT_TRUE(Board()->hasFocus());
    // The board has the focus here, yet no key has been pressed on it, so the frame stays hidden.
    EXPECT_FALSE(Frame()->isVisible()) << "a mouse player sees no frame at the deal";
    Press(Qt::Key_Right);
    EXPECT_TRUE(Frame()->isVisible());

    // A mouse click on a cell keeps the focus on the board but hides the frame again.
    ClickCell(VisibleCells().front());
    EXPECT_FALSE(Frame()->isVisible()) << "a mouse click hides the frame";
    EXPECT_TRUE(Board()->hasFocus());

    dialogs.answers = {true};
    // The pre-answered confirmation lets this click end the running game; the next click deals
    // again.
    Click(Controls().buttonStart);  // quit, and start again
    Click(Controls().buttonStart);
    EXPECT_TRUE(Board()->hasFocus()) << "the board takes the focus at every deal";
    EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(Keyboard, TabbingOntoTheBoardShowsTheFrame) {
    Click(Controls().buttonStart);
    Press(Qt::Key_Tab);
    ASSERT_FALSE(Board()->hasFocus());
    // Tabs round the focus chain until the board has the focus again; the guard of 40 presses ends
    // the loop if the board were never reached.
    for (int guard = 0; guard < 40 && !Board()->hasFocus(); ++guard) Press(Qt::Key_Tab);
    ASSERT_TRUE(Board()->hasFocus());
    EXPECT_TRUE(Frame()->isVisible());
}

// Black outside white: one of the two rings stands out on any face, text or background.
TEST_F(Keyboard, FrameIsDrawnInBlackAndWhiteOverTheCell) {
    Press(Qt::Key_F2);
    Press(Qt::Key_Up);
    // Grabs the board's own pixels, in the board's coordinates, so the cell rectangle can index
    // them directly.
    const QImage board = Board()->grab().toImage();
    const QRect cell = BoardPanel::CellRect(BoardPanel::kTopLeftCell);
    const int ring = KeyboardFrame::kRingPixels;
    // The two outer corners of the cell must be black, the outer ring.
    for (const QPoint& corner : {cell.topLeft(), cell.bottomRight()}) {
        EXPECT_EQ(board.pixelColor(corner), QColor(Qt::black));
    }
    // Stepping the ring width inward from the corner lands on the inner white ring.
    EXPECT_EQ(board.pixelColor(cell.topLeft() + QPoint(ring, ring)), QColor(Qt::white));
    // Also white one pixel further in, at half the cell height on the left side, so the white ring
    // is wider than one pixel there.
    EXPECT_EQ(board.pixelColor(cell.left() + ring + 1, cell.center().y()), QColor(Qt::white));
}

// The frame runs round the text: every pixel the text inks on the cell looks the same with
// the frame on it. The texts reach into the frame's rings at the top and at the sides.
class FrameAroundText : public Keyboard, public ::testing::WithParamInterface<const char*> {};

TEST_P(FrameAroundText, HidesNoPixelOfTheText) {
    Press(Qt::Key_F2);
    CellPanel* cell = Board()->Cell(BoardPanel::kTopLeftCell);
    const QRect area = BoardPanel::CellRect(BoardPanel::kTopLeftCell);
    // Grabbing only the cell's area gives an image in cell coordinates, so (0,0) is the cell's
    // top-left pixel.
    const auto grabCell = [&] { return Board()->grab(area).toImage(); };
    // A colour of neither ring, so that a ring over the text shows.
    QPalette red = cell->textLabel()->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    cell->textLabel()->setPalette(red);
    // With the label emptied, this grab is the cell with no text; comparing against it picks out
    // exactly the pixels the text inks.
    cell->textLabel()->clear();
    const QImage blank = grabCell();
    cell->textLabel()->setText(QString::fromUtf8(GetParam()));
    const QImage text = grabCell();
    // Up on the top row shows the frame without moving it off the cell.
    Press(Qt::Key_Up);
    ASSERT_TRUE(Frame()->isVisible());
    const QImage framed = grabCell();

    int inked = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            // Only pixels the text changed are checked; background pixels under the rings are
            // meant to change.
            if (text.pixel(x, y) == blank.pixel(x, y)) continue;
            ++inked;
            ASSERT_EQ(framed.pixel(x, y), text.pixel(x, y)) << "text pixel " << x << "," << y;
        }
    }
    // Guards against a text that drew nothing, which would let the loop pass without checking any
    // pixel.
    EXPECT_GT(inked, 20) << "the text inks the cell";
    // The cell's bottom-left pixel is black, so the frame was really drawn when the text pixels
    // were compared.
    EXPECT_EQ(framed.pixelColor(0, area.height() - 1), QColor(Qt::black)) << "still framed";
}

// Accented capitals, CJK text, a run of wide letters and three lines joined by newlines each push
// the ink toward the cell's edges.
INSTANTIATE_TEST_SUITE_P(Texts, FrameAroundText,
                         ::testing::Values("Ålfheim", "ÅÉÎ Ōbjḯ", "蓝色的天空", "WWWWWWWWWWWW",
                                           "第一行\n第二行\n第三行"));

// One arrow case: the name RowName turns into the test's name, the keys pressed in order after the
// deal, and the index of the cell expected under the frame.
struct ArrowCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int framed;
};

class FrameMoves : public Keyboard, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(FrameMoves, OneCellPerArrowAndNoFurtherThanTheEdge) {
    Press(Qt::Key_F2);
    for (Qt::Key key : GetParam().keys) Press(key);
    EXPECT_EQ(Board()->FramedCell(), GetParam().framed);
    EXPECT_EQ(Frame()->geometry(), BoardPanel::CellRect(GetParam().framed));
}

// Indices run right to left and six to a row: the deal frames cell 5, Right goes to 4, Down adds
// six to reach 11, and eight Rights stop at 0 while eight Downs stop at 35 after five steps (5,
// 11, 17, 23, 29, 35).
INSTANTIATE_TEST_SUITE_P(
    Arrows, FrameMoves,
    ::testing::Values(
        ArrowCase{"RightGoesToLowerIndices", {Qt::Key_Right}, 4},
        ArrowCase{"DownGoesToTheNextRow", {Qt::Key_Down}, 11},
        ArrowCase{"LeftAndUpStopAtTheTopLeft", {Qt::Key_Left, Qt::Key_Up}, 5},
        ArrowCase{"RightStopsAtTheRightEdge", std::vector<Qt::Key>(8, Qt::Key_Right), 0},
        ArrowCase{"DownStopsAtTheBottom", std::vector<Qt::Key>(8, Qt::Key_Down), 35},
        ArrowCase{"BackAndForth", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}, 5}),
    RowName());

TEST_F(Keyboard, EnterAndSpaceClickTheFramedCellAndEscapeCancels) {
    Press(Qt::Key_F2);
    const int word = VisibleCells().front();
    // Return on the framed cell selects it: the message panel shows the cell's text and the cell
    // takes the selection colour.
    PressCell(word);
    EXPECT_EQ(MessageText(), CellText(word));
    EXPECT_EQ(Form().CurrentGame().Cell(word).colour, kSelectionColour);
    sounds.played.clear();
    // Escape drops the selection with the cancel sound, so the same word must be selected again
    // below.
    Press(Qt::Key_Escape);
    EXPECT_EQ(sounds.played, std::vector<SoundSlot>{SoundSlot::Cancel});
    EXPECT_NE(Form().CurrentGame().Cell(word).colour, kSelectionColour);

    const int meaning = CellShowing(PartnerOf(CellText(word)));
    // The frame still sits on the word after Escape, so Space selects it again without moving.
    Press(Qt::Key_Space);
    // Pressing the partner cell completes the pair; the score panel then counts one pair and the
    // word's cell is hidden.
    PressCell(meaning);
    EXPECT_EQ(PanelText("PanelScore"), "消去:1对");
    ASSERT_FALSE(Controls().board->Cell(word)->isVisible());

    sounds.played.clear();
    const std::string message = MessageText();
    // The frame can still be moved onto a hidden cell, and Return there leaves the sounds and the
    // message untouched.
    PressCell(word);  // matched and gone: nothing happens
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(MessageText(), message);
}

TEST_F(Keyboard, WholeLevelPlayedWithoutTheMouse) {
    // Ctrl+N starts a challenge just as F2 does.
    Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Each pass clears one pair, so kCellCount passes are more than the level needs; the loop
    // stops as soon as no cell is visible.
    for (int guard = 0; guard < kCellCount && !VisibleCells().empty(); ++guard) {
        const int word = VisibleCells().front();
        const int meaning = CellShowing(PartnerOf(CellText(word)));
        PressCell(word);
        PressCell(meaning);
    }
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_FALSE(Form().CurrentGame().IsRunning());
    // Eighteen pairs cleared with no error, and clearing the last pair ends the game.
    EXPECT_EQ(PanelText("PanelScore"), "消去:18对");
    EXPECT_EQ(PanelText("PanelError"), "错误:0个");
}

TEST_F(Keyboard, ShortcutsDoWhatTheirButtonsDo) {
    // H before any challenge runs does nothing, not even a sound.
    Press(Qt::Key_H);
    EXPECT_TRUE(sounds.played.empty()) << "no hint while no challenge runs";
    Press(Qt::Key_F2);
    sounds.played.clear();
    // With a challenge running but nothing selected, H answers with a message and the mismatch
    // sound.
    Press(Qt::Key_H);
    EXPECT_EQ(MessageText(), "请先选择一个方块!");
    EXPECT_EQ(sounds.played, std::vector<SoundSlot>{SoundSlot::DisMatch});

    dialogs.answers = {true};
    // Ctrl+N while a challenge runs asks whether to end it; the pre-answered yes ends the game.
    Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "是否结束本次挑战？");
    EXPECT_FALSE(Form().CurrentGame().IsRunning());

    // Switches to match mode before dealing, so the hint key is tried in that mode.
    Click(Controls().rbMatch);
    Press(Qt::Key_F2);
    ASSERT_TRUE(Form().CurrentGame().IsRunning());
    // A cell is selected first, so the only reason for no hint sound is the mode.
    PressCell(VisibleCells().front());
    sounds.played.clear();
    Press(Qt::Key_H);
    EXPECT_TRUE(sounds.played.empty()) << "no hints in match mode, from the key either";
}

TEST_F(Keyboard, F1OpensTheGuideAndCtrlQClosesLikeTheCloseButton) {
    Press(Qt::Key_F1);
    // links records each URL the window opens instead of launching a browser.
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_TRUE(links.opened.back().toLocalFile().endsWith("guide/index.html"));
    // Closing also opens the libraries page of the guide, recorded as the second link.
    Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(Form().isVisible());
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_TRUE(links.opened.back().toLocalFile().endsWith("guide/libraries.html"));
}

TEST_F(Keyboard, HistoryOpensWithCtrlHAndFromTheRecordPanel) {
    Press(QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(Form().findChildren<HistoryWindow*>().size(), 1u);
    Click(Find<QLabel>("PanelRecord"));
    // Flushes deferred deletions so that a window replaced by the second opening is gone before
    // the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<HistoryWindow*> open = Form().findChildren<HistoryWindow*>();
    ASSERT_EQ(open.size(), 1u) << "a second opening replaces the first";
    EXPECT_TRUE(open.front()->isVisible());
}

TEST_F(Keyboard, PanelButtonsArePressedWithSpace) {
    // Focuses the add button directly; Space then presses it, raising the level from 1 to 2.
    Controls().btnAdd->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(Controls().editLevel->text(), "2");
    // Relies on Tab moving the focus from the add button to the button that lowers the level.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(Controls().editLevel->text(), "1");
}

TEST_F(Keyboard, ButtonTooltipsNameTheirKeys) {
    EXPECT_TRUE(Controls().buttonStart->toolTip().contains("F2"));
    EXPECT_TRUE(Controls().buttonStart->toolTip().contains("Ctrl+N"));
    // Either ASCII or full-width parentheses around H are accepted.
    EXPECT_TRUE(Controls().buttonHint->toolTip().contains("(H)") ||
                Controls().buttonHint->toolTip().contains("（H）"));
    EXPECT_TRUE(Find<QLabel>("PanelRecord")->toolTip().contains("Ctrl+H"));
    EXPECT_EQ(Controls().comboLib->toolTip(), "选项择词库");
}

}  // namespace
}  // namespace glossimo::test

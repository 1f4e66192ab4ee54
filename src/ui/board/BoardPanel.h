// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "game/board/BoardCell.h"

namespace glossimo {

class BoardImage;
class CellPanel;
class KeyboardFrame;

// The board (PanelScreen): the background picture and the 36 cells over it. Cell index i
// lies in row i / 6 and, counted from the left, column 5 - i % 6.
//
// From the keyboard the board is played through a frame on one cell: the arrow keys move it
// one cell (stopping at the edges), Enter or Space is a left click on the framed cell and
// Escape a right click on the board. Like a web page's focus ring for keyboard users, the
// frame shows while the board has the focus and the player plays it by keys: from the first
// key on the board (or a Tab onto it) until a mouse press on the board.
class BoardPanel : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kWidth = 733;
    static constexpr int kHeight = 349;
    // The top-left cell as the player sees it.
    static constexpr int kTopLeftCell = 5;

    explicit BoardPanel(QWidget* parent);

    BoardImage* Image() const { return image_; }
    CellPanel* Cell(int index) const { return cells_[index]; }
    int FramedCell() const { return framedCell_; }

    // The cursor over the background and over every part of every cell.
    void UseCursor(const QCursor& cursor);

    // A new deal: the frame goes back to the top-left cell and the board takes the focus.
    void StartKeyboardPlay();

    // Where cell `index` lies on the board.
    static QRect CellRect(int index);

  signals:
    void cellClicked(int index);
    // Any mouse press on the background or on a cell.
    void boardPressed(bool rightButton);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The window was zoomed: the keyboard frame follows its cell.
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddCell(int index);
    void MoveFrame(int rowStep, int columnStep);
    void FrameCell(int index);
    void ShowFrame();
    void WatchMousePresses(QWidget* part);

    BoardImage* image_;
    std::array<CellPanel*, kCellCount> cells_{};
    KeyboardFrame* frame_;
    int framedCell_ = kTopLeftCell;
    bool playedByKeys_ = false;
};

}  // namespace glossimo

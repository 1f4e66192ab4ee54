#pragma once

#include <QWidget>
#include <array>

#include "game/BoardCell.h"

namespace glossimo {

class BoardImage;
class CellPanel;

// The board (PanelScreen): the background picture and the 36 cells over it. Cell index i
// lies in row i / 6 and, counted from the left, column 5 - i % 6.
class BoardPanel : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kWidth = 733;
    static constexpr int kHeight = 349;

    explicit BoardPanel(QWidget* parent);

    BoardImage* Image() const { return image_; }
    CellPanel* Cell(int index) const { return cells_[index]; }

    // The cursor over the background and over every part of every cell.
    void UseCursor(const QCursor& cursor);

    // Where cell `index` lies on the board.
    static QRect CellRect(int index);

  signals:
    void cellClicked(int index);
    // Any mouse press on the background or on a cell.
    void boardPressed(bool rightButton);

  private:
    void AddCell(int index);

    BoardImage* image_;
    std::array<CellPanel*, kCellCount> cells_{};
};

}  // namespace glossimo

/*
 * Builds the board widget: a background picture that fills the panel, with one CellPanel per index
 * laid over it at CellRect. Any mouse press, on the background or on any cell, is sent on as
 * boardPressed with a right-button flag. A click on a cell is sent on as cellClicked with that
 * cell's index. UseCursor reaches the background, each cell, and each cell's picture and text
 * label, so the cursor stays the same everywhere on the board.
 */
#include "ui/BoardPanel.h"

#include "ui/BoardImage.h"
#include "ui/CellPanel.h"
#include "ui/ClickLabel.h"
#include "ui/WidgetLook.h"

namespace glossimo {

namespace {

constexpr int kColumns = 6;
constexpr int kMargin = 6;

}  // namespace

// The image is created before the cells, so as the earlier sibling widget it lies beneath every
// cell.
BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent), image_(new BoardImage(this)) {
    look::Place(image_, "ImageBack", {0, 0, kWidth, kHeight});
    connect(image_, &BoardImage::pressed, this,
            [this](Qt::MouseButton button) { emit boardPressed(button == Qt::RightButton); });
    for (int index = 0; index < kCellCount; ++index) AddCell(index);
}

QRect BoardPanel::CellRect(int index) {
    const int row = index / kColumns;
    // Columns are counted from the right. Index 0 is row 0, column 5. Index 7 is row 1, column 4,
    // so its rect starts at x = 6 + 4 * CellPanel::kWidth.
    const int column = kColumns - 1 - index % kColumns;
    return {kMargin + CellPanel::kWidth * column, kMargin + CellPanel::kHeight * row,
            CellPanel::kWidth, CellPanel::kHeight};
}

void BoardPanel::UseCursor(const QCursor& cursor) {
    image_->setCursor(cursor);
    for (CellPanel* cell : cells_) {
        cell->setCursor(cursor);
        cell->Picture()->setCursor(cursor);
        cell->TextLabel()->setCursor(cursor);
    }
}

void BoardPanel::AddCell(int index) {
    // A cell's own number is one-based (index + 1), while signals and cells_ use the zero-based
    // index.
    auto* cell = new CellPanel(index + 1, this);
    cell->move(CellRect(index).topLeft());
    connect(cell, &CellPanel::pressed, this,
            [this](Qt::MouseButton button) { emit boardPressed(button == Qt::RightButton); });
    // The index is captured by value, so each cell reports its own index.
    connect(cell, &CellPanel::clicked, this, [this, index] { emit cellClicked(index); });
    cells_[index] = cell;
}

}  // namespace glossimo

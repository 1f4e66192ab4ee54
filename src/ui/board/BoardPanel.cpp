// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardPanel.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/board/BoardImage.h"
#include "ui/board/CellPanel.h"
#include "ui/panels/KeyboardFrame.h"
#include "ui/panels/TextLabel.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {

namespace {

constexpr int kColumns = 6;
constexpr int kRows = kCellCount / kColumns;
constexpr int kMargin = 6;

int RowOf(int index) {
    return index / kColumns;
}

// Counted from the left, as the player sees the board.
int ColumnOf(int index) {
    // Indices run right to left within a row: index 0 lies in column 5 and index 5 in column 0,
    // hence kTopLeftCell = 5.
    return kColumns - 1 - index % kColumns;
}

int IndexAt(int row, int column) {
    // This is the inverse of RowOf and ColumnOf. Row 1, column 0 gives 6 + 5 = 11.
    return row * kColumns + (kColumns - 1 - column);
}

}  // namespace

BoardPanel::BoardPanel(QWidget* parent)
    : QWidget(parent), image_(new BoardImage(this)), frame_(nullptr) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("游戏方块"));
    look::Place(image_, "ImageBack", {0, 0, kWidth, kHeight});
    connect(image_, &BoardImage::pressed, this,
            [this](Qt::MouseButton button) { emit boardPressed(button == Qt::RightButton); });
    // The filter on the background and on each cell notices mouse presses, which end play by keys.
    WatchMousePresses(image_);
    for (int index = 0; index < kCellCount; ++index) AddCell(index);
    // The frame is made after the cells because its shape function reads cells_[framedCell_] and
    // outlines that cell's text ink.
    frame_ = new KeyboardFrame([this] { return cells_[framedCell_]->textInk(); }, this);
    frame_->setGeometry(CellRect(framedCell_));
}

void BoardPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cell's present geometry is used rather than CellRect(), since a zoom resizes and moves
    // the cells.
    frame_->setGeometry(cells_[framedCell_]->geometry());
}

QRect BoardPanel::CellRect(int index) {
    // Index 0 gives column 5, so x = 6 + 120 × 5 = 606 and y = 6.
    return {kMargin + CellPanel::kWidth * ColumnOf(index),
            kMargin + CellPanel::kHeight * RowOf(index), CellPanel::kWidth, CellPanel::kHeight};
}

void BoardPanel::UseCursor(const QCursor& cursor) {
    image_->setCursor(cursor);
    for (CellPanel* cell : cells_) {
        cell->setCursor(cursor);
        cell->picture()->setCursor(cursor);
        cell->textLabel()->setCursor(cursor);
    }
}

void BoardPanel::StartKeyboardPlay() {
    FrameCell(kTopLeftCell);
    setFocus(Qt::OtherFocusReason);
}

void BoardPanel::AddCell(int index) {
    auto* cell = new CellPanel(index + 1, this);
    cell->move(CellRect(index).topLeft());
    WatchMousePresses(cell);
    connect(cell, &CellPanel::mousePressed, this,
            [this](Qt::MouseButton button) { emit boardPressed(button == Qt::RightButton); });
    // The mouse cannot reach a hidden cell; the keys and assistive technology can, and get
    // nothing from it.
    connect(cell, &CellPanel::clicked, this, [this, cell, index] {
        // A hidden cell neither takes the frame nor reaches the rules.
        if (!cell->shownCell().visible) return;
        FrameCell(index);
        emit cellClicked(index);
    });
    cells_[index] = cell;
}

void BoardPanel::WatchMousePresses(QWidget* part) {
    part->installEventFilter(this);
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && playedByKeys_) {
        playedByKeys_ = false;
        ShowFrame();
    }
    // The event goes on unchanged. The filter only watches.
    return QWidget::eventFilter(watched, event);
}

void BoardPanel::keyPressEvent(QKeyEvent* event) {
    static constexpr Qt::Key kBoardKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                                             Qt::Key_Down,  Qt::Key_Return, Qt::Key_Enter,
                                             Qt::Key_Space, Qt::Key_Escape};
    // Any of these keys, Escape included, switches to play by keys and shows the frame before the
    // key acts.
    if (std::ranges::find(kBoardKeys, event->key()) != std::end(kBoardKeys)) {
        playedByKeys_ = true;
        ShowFrame();
    }
    switch (event->key()) {
        case Qt::Key_Left:
            MoveFrame(0, -1);
            break;
        case Qt::Key_Right:
            MoveFrame(0, 1);
            break;
        case Qt::Key_Up:
            MoveFrame(-1, 0);
            break;
        case Qt::Key_Down:
            MoveFrame(1, 0);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // click() goes through the cell's clicked signal, so the hidden-cell check in
            // AddCell() applies to keys as well.
            cells_[framedCell_]->click();
            break;
        case Qt::Key_Escape:
            emit boardPressed(true);
            break;
        default:
            // Other keys go to the base class, which passes them on to the parent.
            QWidget::keyPressEvent(event);
    }
}

void BoardPanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Only a Tab or Backtab onto the board starts play by keys. A click or another focus reason
    // keeps the current mode.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) playedByKeys_ = true;
    ShowFrame();
}

void BoardPanel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    ShowFrame();
}

void BoardPanel::MoveFrame(int rowStep, int columnStep) {
    // Clamping stops the frame at the edges: Left in column 0 keeps column 0.
    const int row = std::clamp(RowOf(framedCell_) + rowStep, 0, kRows - 1);
    const int column = std::clamp(ColumnOf(framedCell_) + columnStep, 0, kColumns - 1);
    FrameCell(IndexAt(row, column));
}

void BoardPanel::FrameCell(int index) {
    // Re-framing the same cell does not clear it, so setKeyboardFrame() sees no change and sends
    // no second Focus event.
    if (index != framedCell_) cells_[framedCell_]->setKeyboardFrame(false);
    framedCell_ = index;
    frame_->setGeometry(cells_[index]->geometry());
    ShowFrame();
}

// Assistive technology follows the framed cell whenever the board has the focus, whether the
// frame is drawn or not.
void BoardPanel::ShowFrame() {
    const bool focused = hasFocus();
    frame_->setVisible(focused && playedByKeys_);
    // Raising keeps the frame above the cells created before it.
    frame_->raise();
    cells_[framedCell_]->setKeyboardFrame(focused);
}

}  // namespace glossimo

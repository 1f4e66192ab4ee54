// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

#include "game/board/BoardCell.h"

namespace glossimo {

class TextLabel;

// One board cell (Panel<n>): a button with a raised 1-pixel inner bevel, its face picture
// (Image<n>) and its text label (Label<n>) over the picture. The picture and the label are
// parts of the button, not controls of their own: the mouse goes through them to the cell.
// Its text is the label's; the button's own text() stays empty, so no mnemonic is taken from
// a word with "&" in it. It takes no focus: the board has it and frames one cell.
class CellPanel : public QAbstractButton {
    Q_OBJECT

  public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 56;

    // `number` is the cell index + 1, the number in the names of the three controls.
    CellPanel(int number, QWidget* parent);

    // Face, text, colour, boldness and visibility; what did not change is left alone.
    void showCell(const BoardCell& cell, const QPixmap& face);
    // The cell as last shown.
    const BoardCell& shownCell() const { return shown_; }

    // The board's keyboard frame is on this cell while the board has the focus.
    void setKeyboardFrame(bool framed);
    bool hasKeyboardFrame() const { return framed_; }
    // The pixels the cell's text inks, antialiasing included, grown by one pixel all round;
    // empty while the cell is hidden.
    QRegion textInk() const;

    QLabel* picture() const { return picture_; }
    TextLabel* textLabel() const { return label_; }

  signals:
    // Any mouse press on the cell, with any button, the bevel included.
    void mousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    void showText(const BoardCell& cell);
    void tellAssistiveTechnology(const BoardCell& before);

    QLabel* picture_;
    TextLabel* label_;
    qint64 shownFaceKey_ = -1;
    BoardCell shown_;
    bool framed_ = false;
};

}  // namespace glossimo

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "game/board/BoardCell.h"

namespace glossimo {

class ClickLabel;

// One board cell (Panel<n>): a panel with a raised 1-pixel inner bevel, its face picture
// (Image<n>) and its text label (Label<n>) over the picture.
class CellPanel : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 56;

    // `number` is the cell index + 1, the number in the names of the three controls.
    CellPanel(int number, QWidget* parent);

    // Face, text, colour, boldness and visibility; what did not change is left alone.
    void Show(const BoardCell& cell, const QPixmap& face);
    // The cell as last shown.
    const BoardCell& ShownCell() const { return shown_; }

    // A left click from the keyboard or assistive technology: a press and a click, or
    // nothing while the cell is hidden.
    void Press();
    // The board's keyboard frame is on this cell while the board has the focus.
    void SetKeyboardFrame(bool framed);
    bool HasKeyboardFrame() const { return framed_; }
    // The pixels the cell's text inks, antialiasing included, grown by one pixel all round;
    // empty while the cell is hidden.
    QRegion TextInk() const;

    QLabel* Picture() const { return picture_; }
    ClickLabel* TextLabel() const { return label_; }

  signals:
    // Any mouse press on the cell; a left click on its label.
    void pressed(Qt::MouseButton button);
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void ShowText(const BoardCell& cell);
    void TellAssistiveTechnology(const BoardCell& before);

    QLabel* picture_;
    ClickLabel* label_;
    qint64 shownFaceKey_ = -1;
    BoardCell shown_;
    bool framed_ = false;
};

}  // namespace glossimo

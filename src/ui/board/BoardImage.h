// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace glossimo {

// The board's background picture (ImageBack): draws the picture it is given and reports
// every mouse press on it.
class BoardImage : public QWidget {
    Q_OBJECT

  public:
    explicit BoardImage(QWidget* parent);

    // The picture stays owned by the caller, which calls update() when it changes.
    void ShowPicture(const QImage* picture);

  signals:
    void pressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const QImage* picture_ = nullptr;
};

}  // namespace glossimo

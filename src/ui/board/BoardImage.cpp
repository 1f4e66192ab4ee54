// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace glossimo {

BoardImage::BoardImage(QWidget* parent) : QWidget(parent) {
    // Every paint fills its whole rect, black or picture, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardImage::ShowPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void BoardImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (picture_ == nullptr || picture_->isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    if (picture_->size() == size()) {
        // At the same size only the damaged rect is copied, pixel for pixel.
        painter.drawImage(event->rect(), *picture_, event->rect());
        return;
    }
    // The window is zoomed: the picture is stretched over the board.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *picture_);
}

void BoardImage::mousePressEvent(QMouseEvent* event) {
    // Every button is reported. The event is left to Qt's default handling and is not consumed
    // here.
    emit pressed(event->button());
}

}  // namespace glossimo

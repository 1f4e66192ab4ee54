#include "ui/board/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace glossimo {

BoardImage::BoardImage(QWidget* parent) : QWidget(parent) {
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
    painter.drawImage(event->rect(), *picture_, event->rect());
}

void BoardImage::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
}

}  // namespace glossimo

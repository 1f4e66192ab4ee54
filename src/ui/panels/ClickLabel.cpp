#include "ui/panels/ClickLabel.h"

#include <QMouseEvent>

namespace glossimo {

ClickLabel::ClickLabel(QWidget* parent) : TextLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftHeld_ = true;
    emit pressed(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftHeld_) return;
    leftHeld_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace glossimo

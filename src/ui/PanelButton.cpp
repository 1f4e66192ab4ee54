/*
 * Paints a bevel and a centred caption, and turns mouse presses and releases into clicked(). Press
 * and release share two flags: lowered_ sets the bevel's look, and leftHeld_ records that the left
 * button went down on this widget.
 */
#include "ui/PanelButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Bevel.h"

namespace glossimo {

PanelButton::PanelButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void PanelButton::setText(const QString& caption) {
    // An unchanged caption skips the repaint.
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), lowered_ ? BevelLook::Lowered : BevelLook::Raised);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void PanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftHeld_ = true;
    SetLowered(true);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    SetLowered(false);
    // A click needs the left button to have been pressed here and released inside the rect.
    // Dragging off the widget before releasing only raises the bevel again.
    const bool click = event->button() == Qt::LeftButton && leftHeld_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftHeld_ = false;
    if (click) emit clicked();
}

void PanelButton::SetLowered(bool lowered) {
    // The widget repaints only when the look actually changes.
    if (lowered == lowered_) return;
    lowered_ = lowered;
    update();
}

}  // namespace glossimo

#include "ui/panels/PanelButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/panels/Bevel.h"

namespace glossimo {

namespace {

constexpr int kFocusMarkInset = 3;

}  // namespace

PanelButton::PanelButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void PanelButton::setText(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void PanelButton::click() {
    if (isEnabled()) emit clicked();
}

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), lowered_ ? BevelLook::Lowered : BevelLook::Raised);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        const int inset = std::min(kFocusMarkInset, (height() - 2) / 2);
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void PanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftHeld_ = true;
    SetLowered(true);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    SetLowered(false);
    const bool click = event->button() == Qt::LeftButton && leftHeld_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftHeld_ = false;
    if (click) emit clicked();
}

void PanelButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) spaceHeld_ = true;
    SetLowered(true);
}

void PanelButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (event->isAutoRepeat() || !spaceHeld_) return;
    spaceHeld_ = false;
    SetLowered(false);
    emit clicked();
}

void PanelButton::focusOutEvent(QFocusEvent* event) {
    if (spaceHeld_) {
        spaceHeld_ = false;
        SetLowered(false);
    }
    QWidget::focusOutEvent(event);
}

void PanelButton::SetLowered(bool lowered) {
    if (lowered == lowered_) return;
    lowered_ = lowered;
    update();
}

}  // namespace glossimo

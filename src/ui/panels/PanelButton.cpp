// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/PanelButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/panels/Bevel.h"

namespace glossimo {

namespace {

constexpr int kFocusMarkInset = 3;

}  // namespace

PanelButton::PanelButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), isDown() ? BevelLook::Lowered : BevelLook::Raised);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        const int inset = std::min(kFocusMarkInset, (height() - 2) / 2);
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

// Qt's buttons answer the left button only; the panel also goes down under the others, which
// then click nothing. Releasing one of them while the left button is still held leaves the
// left button's press, and its click, whole.
void PanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    setDown(true);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) setDown(false);
}

}  // namespace glossimo

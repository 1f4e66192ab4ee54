// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/BevelFrame.h"

#include <QPainter>

#include "ui/panels/Bevel.h"

namespace glossimo {

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent) {
    // Presses and moves go to whatever lies under the frame, so the controls it surrounds stay
    // clickable where it overlaps them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), BevelLook::Raised);
}

}  // namespace glossimo

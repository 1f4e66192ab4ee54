// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/KeyboardFrame.h"

#include <QPainter>

namespace glossimo {

KeyboardFrame::KeyboardFrame(std::function<QRegion()> textInk, QWidget* parent)
    : QWidget(parent), textInk_(std::move(textInk)) {
    setObjectName("KeyboardFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled before painting, so inside and between the rings the cell under the
    // frame shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void KeyboardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Clipping out the text's ink keeps both rings off every text pixel; asking at each paint
    // makes the current text count.
    painter.setClipRegion(QRegion(rect()).subtracted(textInk_()));
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kRingPixels, kRingPixels, -kRingPixels, -kRingPixels);
    // Each ring is kRingPixels wide; on a 20x20 frame inner starts at 2 with size 16 and hole at 4
    // with size 12.
    const QRect hole = inner.adjusted(kRingPixels, kRingPixels, -kRingPixels, -kRingPixels);
    const QRegion blackRing = QRegion(outer).subtracted(inner);
    const QRegion whiteRing = QRegion(inner).subtracted(hole);
    for (const QRect& part : blackRing) painter.fillRect(part, Qt::black);
    for (const QRect& part : whiteRing) painter.fillRect(part, Qt::white);
}

}  // namespace glossimo

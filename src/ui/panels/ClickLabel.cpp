// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/ClickLabel.h"

#include "ui/panels/WrappedText.h"

namespace glossimo {

ClickLabel::ClickLabel(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::paintEvent(QPaintEvent*) {
    // Only the text is drawn, left-aligned from the top, so being held down never changes how it
    // looks.
    DrawWrappedText(*this, text(), Qt::AlignLeft);
}

}  // namespace glossimo

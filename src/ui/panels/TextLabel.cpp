// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/TextLabel.h"

#include "ui/panels/WrappedText.h"

namespace glossimo {

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    // Plain text, so a message with angle brackets shows as written instead of being read as rich
    // text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TextLabel::LayOut(QTextLayout& layout) const {
    LayOutWrappedText(layout, text(), *this, alignment());
}

void TextLabel::paintEvent(QPaintEvent*) {
    // Replaces QLabel's own drawing, so what shows is exactly what LayOut computes.
    DrawWrappedText(*this, text(), alignment());
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QTextLayout;

namespace glossimo {

// A plain-text label that shows its text wrapped from the top (WrappedText), aligned as the
// label says horizontally, and cuts off what does not fit at the bottom.
class TextLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TextLabel(QWidget* parent);

    // Lays the text out as the label draws it, in its font and width, every line included:
    // those below the label's height are the ones cut off.
    void LayOut(QTextLayout& layout) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossimo

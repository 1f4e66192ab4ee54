#pragma once

#include <QLabel>

namespace glossimo {

// A plain-text label that wraps its text into lines from the top, aligned as the label says
// horizontally, and cuts off what does not fit at the bottom. Lines are spaced by the font's
// full height plus a little air: the Chinese faces we get would otherwise let the lines touch.
class TextLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TextLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossimo

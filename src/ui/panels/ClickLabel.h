#pragma once

#include "ui/panels/TextLabel.h"

namespace glossimo {

// A wrapped text label that reports every mouse press and, like a button, a left click (press
// and release over the label).
class ClickLabel : public TextLabel {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent);

  signals:
    void pressed(Qt::MouseButton button);
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool leftHeld_ = false;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace glossimo {

// A text that works as a link: drawn as a wrapped label from its top-left corner
// (WrappedText), clicked like a button with the left mouse button. Like the label it looks
// like, it takes no keyboard focus.
class ClickLabel : public QAbstractButton {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossimo

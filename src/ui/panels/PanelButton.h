// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace glossimo {

// A flat panel used as a push button: a centred caption on the button's face colour and a
// raised outer bevel that looks lowered while the button is down (isDown()). Click, Space,
// focus and accessibility are Qt's, except that any mouse button puts the button down while
// held, though only the left one clicks, and that only Tab gives it the focus: a click does
// not, so the mouse never leaves a focus mark (a dotted rectangle inside the bevel) on it.
// A disabled button gets no mouse input and so keeps its raised look.
class PanelButton : public QAbstractButton {
    Q_OBJECT

  public:
    PanelButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace glossimo

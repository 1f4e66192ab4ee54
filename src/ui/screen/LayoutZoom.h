// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace glossimo {

// A rectangle of a layout at 100% drawn `factor` times as large. Each edge is scaled and
// rounded on its own, so that controls that touch at 100% still touch.
QRect ZoomRect(const QRect& rect, double factor);

// Draws the fixed layout of `window` `factor` times as large as at 100%: the window's own size,
// the rectangle of every widget inside it (other windows it owns are left alone), every font
// a widget sets for itself (the others inherit theirs), and every picture a label shows at its
// own size (a label that stretches its picture follows its rectangle anyway). What each widget
// has when it is first zoomed counts as its 100%, so the first call must find the layout as
// built; later calls start from there again, never from the last zoom.
void ZoomLayout(QWidget* window, double factor);

}  // namespace glossimo

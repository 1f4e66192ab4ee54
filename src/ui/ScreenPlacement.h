#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace glossimo {

// Where a window stored at `stored` (its outer top-left corner, screen pixels) is placed: there,
// when that point lies in some screen's available area (the desktop without its panels); else,
// for example after a monitor was unplugged, at `offset` from the top-left of the primary
// screen's available area. `available` may be empty (no screen known): `stored` is kept.
QPoint PlaceOnScreen(QPoint stored, const QList<QRect>& available, const QRect& primary,
                     QPoint offset);

// The same against the screens the window system reports now.
QPoint PlaceOnCurrentScreens(QPoint stored, QPoint offset);

}  // namespace glossimo

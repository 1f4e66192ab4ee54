// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/screen/Screens.h"

namespace glossimo {

// The available area a window whose outer top-left corner is at `at` belongs to: the first
// that holds the point, else the primary screen's.
QRect AreaHolding(QPoint at, const ScreenAreas& screens);

// Where a window of outer size `size` stored at `stored` (its outer top-left corner, screen
// pixels) is placed. On the area that holds `stored`; when none does (a monitor was unplugged,
// or the point lies under a panel) at `offset` from the top-left of the primary screen's area.
// Then it is moved in, as little as needed, until all four edges lie inside that area; a
// window wider or taller than the area starts at its left or top edge. With no screen known
// `stored` is kept.
QPoint PlaceOnScreen(QPoint stored, QSize size, const ScreenAreas& screens, QPoint offset);

}  // namespace glossimo

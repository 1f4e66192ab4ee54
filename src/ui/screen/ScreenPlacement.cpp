// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen/ScreenPlacement.h"

#include <algorithm>

namespace glossimo {

namespace {

// The start of a span of `length` within [low, low + room), moved in as little as needed.
int MoveIn(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QRect AreaHolding(QPoint at, const ScreenAreas& screens) {
    const auto holding = std::find_if(screens.available.begin(), screens.available.end(),
                                      [at](const QRect& area) { return area.contains(at); });
    return holding != screens.available.end() ? *holding : screens.primary;
}

QPoint PlaceOnScreen(QPoint stored, QSize size, const ScreenAreas& screens, QPoint offset) {
    if (screens.available.isEmpty()) return stored;
    const QRect area = AreaHolding(stored, screens);
    const bool onSomeScreen = area.contains(stored);
    const QPoint wanted = onSomeScreen ? stored : area.topLeft() + offset;
    return {MoveIn(wanted.x(), size.width(), area.left(), area.width()),
            MoveIn(wanted.y(), size.height(), area.top(), area.height())};
}

}  // namespace glossimo

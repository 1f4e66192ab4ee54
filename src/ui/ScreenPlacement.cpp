/*
 * Keeps a stored window corner if some screen's available area contains it. Otherwise it moves the
 * corner to an offset from the primary screen. The second function collects these areas from the
 * screens Qt reports now.
 */
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace glossimo {

QPoint PlaceOnScreen(QPoint stored, const QList<QRect>& available, const QRect& primary,
                     QPoint offset) {
    if (available.isEmpty()) return stored;
    const bool visible = std::any_of(available.begin(), available.end(),
                                     [stored](const QRect& area) { return area.contains(stored); });
    return visible ? stored : primary.topLeft() + offset;
}

QPoint PlaceOnCurrentScreens(QPoint stored, QPoint offset) {
    QList<QRect> available;
    for (const QScreen* screen : QGuiApplication::screens()) {
        available.push_back(screen->availableGeometry());
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen, the empty QRect's top-left (0, 0) plus offset is used whenever
    // stored lies off every area.
    return PlaceOnScreen(stored, available, primary ? primary->availableGeometry() : QRect(),
                         offset);
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace glossimo {

ScreenAreas DesktopScreens::Areas() const {
    ScreenAreas areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Available areas leave out task bars and docks; their order follows Qt's screen list,
        // which AreaHolding searches first to last.
        areas.available.push_back(screen->availableGeometry());
    }
    // With no primary screen, primary stays a null rectangle.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.primary = primary->availableGeometry();
    }
    return areas;
}

}  // namespace glossimo

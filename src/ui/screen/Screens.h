// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

namespace glossimo {

// The desktop's screens as a window is placed on them: each screen's available area (the
// desktop without its panels), in screen pixels, and the primary screen's. `available` is
// empty when no screen is known.
struct ScreenAreas {
    QList<QRect> available;
    QRect primary;
};

// Where the screens are. The window asks each time it sizes or places itself, since a monitor
// may come or go while the game runs.
class Screens {
  public:
    virtual ~Screens() = default;
    virtual ScreenAreas Areas() const = 0;
};

// The screens the window system reports.
class DesktopScreens : public Screens {
  public:
    ScreenAreas Areas() const override;
};

}  // namespace glossimo

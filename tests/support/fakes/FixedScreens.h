// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include "ui/screen/Screens.h"

namespace glossimo::test {

// Screens of a size the test chooses: by default one of 2560 × 1440 with a 40-pixel panel
// along its bottom, where the window fits at every zoom.
class FixedScreens : public Screens {
  public:
    ScreenAreas Areas() const override { return areas; }
    // One screen whose whole area, but for a panel of `panel` pixels at the bottom, is free.
    void UseOneScreen(QSize size, int panel);
    ScreenAreas areas{{QRect(0, 0, 2560, 1400)}, QRect(0, 0, 2560, 1400)};
};

}  // namespace glossimo::test

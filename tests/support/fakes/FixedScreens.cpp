// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedScreens.h"

namespace glossimo::test {

void FixedScreens::UseOneScreen(QSize size, int panel) {
    // Free area starts at the top-left; e.g. 2560×1440 with panel 40 gives 2560×1400.
    const QRect free(QPoint(0, 0), QSize(size.width(), size.height() - panel));
    areas = {{free}, free};
}

}  // namespace glossimo::test

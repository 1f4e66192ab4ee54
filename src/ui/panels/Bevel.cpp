// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/Bevel.h"

#include <QPainter>

#include "ui/panels/WidgetLook.h"

namespace glossimo {

// Raised puts the light shade on the top and left edges and the dark shade on the bottom and
// right; Sunken swaps the two. The lines lie on the rectangle's own edge pixels, since QRect's
// right and bottom edges are inclusive.
void DrawBevel(QPainter& painter, const QRect& rect, BevelLook look) {
    const bool raised = look == BevelLook::Raised;
    const QColor upperLeft = raised ? look::kBevelLight : look::kBevelDark;
    const QColor lowerRight = raised ? look::kBevelDark : look::kBevelLight;
    painter.setPen(upperLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(lowerRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;

namespace glossimo {

enum class BevelLook { Raised, Lowered };

// A 1-pixel outline inside `rect`: light upper-left and dark lower-right edges when raised,
// the other way round when lowered. Nothing inside is filled.
void DrawBevel(QPainter& painter, const QRect& rect, BevelLook look);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// True for a character that shows nothing of its own in a name: control characters (C0, DEL,
// C1), format characters (Unicode Cf: zero-width spaces and joiners, direction marks and
// isolates, the byte order mark, tag characters) and the line and paragraph separators.
bool IsInvisibleInName(char32_t c);

// The name as the player sees it: invisible characters removed, and every kind of space
// (U+0020, no-break, ideographic U+3000, em space, ...) trimmed from both ends. Spaces inside
// are kept. Two names that look alike on the screen give the same text.
QString VisibleName(const QString& name);

}  // namespace glossimo

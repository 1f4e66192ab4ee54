// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// One line of a raw list, "word [pronunciation] meaning", in the library form: the text
// before the first "[", "/", then what follows the first "]" after it, cut to at most 1000
// bytes of its GB18030 form (see CutToEncodedSize). Nothing is trimmed.
// A line without "[" or without a "]" after it, or with a "/" before its first "[" (already in
// library form), stays as it is.
QString FormatLibraryLine(const QString& line);

}  // namespace glossimo

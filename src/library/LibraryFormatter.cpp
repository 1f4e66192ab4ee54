// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFormatter.h"

#include "common/Gb18030.h"

namespace glossimo {
namespace {
constexpr std::size_t kMaxMeaningBytes = 1000;
}  // namespace

// The limit is in GB18030 bytes, as the library files have always been cut: a
// Chinese character counts two, a character GBK lacks (an IPA sign) four. The cut splits no
// character, so no half character spoils the end of the meaning.
// A "/" before the first "[" marks a line already in library form whose meaning holds a
// bracket, such as a subject label; converting it would tear the meaning apart.
QString FormatLibraryLine(const QString& line) {
    const qsizetype open = line.indexOf(u'[');
    if (open < 0) return line;
    const qsizetype close = line.indexOf(u']', open + 1);
    if (close < 0) return line;
    if (line.left(open).contains(u'/')) return line;
    return line.left(open) + u'/' + CutToEncodedSize(line.mid(close + 1), kMaxMeaningBytes);
}

}  // namespace glossimo

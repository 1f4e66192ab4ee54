// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Helpers on text, which is QString above the file edge: trimming and line breaks as the game's
// files define them, the same as the byte helpers do at the edge (ByteFields.h, LineList.h).
namespace glossimo {

// Removes leading and trailing characters up to U+0020 (spaces and control characters), the
// same characters Trim removes from bytes; other Unicode spaces are kept.
QString TrimPlain(const QString& text);

// Splits at CR LF, a lone CR or a lone LF, as SplitLines splits bytes; a break at the very end
// adds no empty line.
QStringList SplitPlainLines(const QString& text);

}  // namespace glossimo

#pragma once

#include <QString>
#include <QStringList>

// Helpers on text held as QString, matching what ByteText does for the core's bytes.
namespace glossimo {

// Removes leading and trailing characters up to U+0020 (spaces and control characters), the
// same characters Trim removes from bytes; other Unicode spaces are kept.
QString TrimPlain(const QString& text);

// Splits at CR LF, a lone CR or a lone LF, as SplitLines splits bytes; a break at the very end
// adds no empty line.
QStringList SplitPlainLines(const QString& text);

}  // namespace glossimo

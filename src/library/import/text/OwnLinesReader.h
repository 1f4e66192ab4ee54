#pragma once

#include <QString>

#include "library/import/SourcePair.h"

namespace glossimo {

// Library lines, "word/meaning", split at the first "/"; a line without "/" has one field.
// Blank lines give nothing.
SourcePairs ReadOwnLines(const QString& text);

}  // namespace glossimo

#pragma once

#include <string_view>

#include "library/import/SourcePair.h"

namespace glossimo {

// Library lines, "word/meaning", split at the first "/"; a line without "/" has one field.
// Blank lines give nothing.
SourcePairs ReadOwnLines(std::string_view coreText);

}  // namespace glossimo

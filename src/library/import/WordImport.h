#pragma once

#include <string_view>

#include "library/import/ImportedWords.h"

namespace glossimo {

// The pairs of an outside file, whatever its format, recognised from the content: KVTML 2,
// tab-separated text (with header lines and HTML), CSV (comma or semicolon), or library lines
// "word/meaning"; GBK or UTF-8 (see TextFile.h). A first row naming the columns is skipped
// without being counted, as are blank lines.
ImportedWords ImportWords(std::string_view fileBytes);

}  // namespace glossimo

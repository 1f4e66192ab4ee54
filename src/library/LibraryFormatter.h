#pragma once

#include <string>
#include <string_view>

namespace glossimo {

// One line of a raw list, "word [pronunciation] meaning", in the library form: the text
// before the first "[", "/", then at most 1000 bytes after the first "]". Nothing is trimmed.
// A line without "[" or without a "]" after it stays as it is.
std::string FormatLibraryLine(std::string_view line);

}  // namespace glossimo

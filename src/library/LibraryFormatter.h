#pragma once

#include <string>
#include <string_view>

namespace glossimo {

// One line of a raw list, "word [pronunciation] meaning", in the library form: the text
// before the first "[", "/", then at most 1000 bytes after the first "]" that follows it.
// Nothing is trimmed.
// A line without "[" or without a "]" after it, or with a "/" before its first "[" (already in
// library form), stays as it is. The line is read as core text characters (see MultiByte.h): a
// "[" or "]" byte that is the second byte of a double-byte character is no bracket, and the
// cut never splits a double-byte or four-byte character.
std::string FormatLibraryLine(std::string_view line);

}  // namespace glossimo

#include "library/LibraryFormatter.h"

#include "common/MultiByte.h"

namespace glossimo {
namespace {
constexpr size_t kMaxMeaningBytes = 1000;
}  // namespace

// "[" and "]" are looked for character by character: they are also the second bytes of many
// GBK characters (擺 is 94 5B, 註 is D4 5D), which a byte-wise search would cut in two. The cut
// of the meaning splits no character either, so no lone lead byte spoils its last character.
// A "/" before the first "[" marks a line already in library form whose meaning holds a
// bracket, such as a subject label; converting it would tear the meaning apart.
std::string FormatLibraryLine(std::string_view line) {
    const size_t open = FindCharacter(line, '[', 0);
    if (open == std::string_view::npos) return std::string(line);
    const size_t close = FindCharacter(line, ']', open + 1);
    if (close == std::string_view::npos) return std::string(line);
    if (line.substr(0, open).find('/') != std::string_view::npos) return std::string(line);
    std::string result(line.substr(0, open));
    result += '/';
    result += CutAtCharacter(line.substr(close + 1), kMaxMeaningBytes);
    return result;
}

}  // namespace glossimo

#include "library/LibraryFormatter.h"

namespace glossimo {
namespace {
constexpr size_t kMaxMeaningBytes = 1000;

bool IsGbkLeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

// At most maxBytes of text, one byte fewer when the cut would split a double-byte character:
// a lone lead byte would spoil the character and show as garbage.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t width = IsGbkLeadByte(text[end]) && end + 1 < text.size() ? 2 : 1;
        if (end + width > maxBytes) break;
        end += width;
    }
    return text.substr(0, end);
}
}  // namespace

// A "/" before the first "[" marks a line already in library form whose meaning holds a
// bracket, such as a subject label; converting it would tear the meaning apart.
std::string FormatLibraryLine(std::string_view line) {
    const size_t open = line.find('[');
    if (open == std::string_view::npos) return std::string(line);
    const size_t close = line.find(']', open);
    if (close == std::string_view::npos) return std::string(line);
    if (line.substr(0, open).find('/') != std::string_view::npos) return std::string(line);
    std::string result(line.substr(0, open));
    result += '/';
    result += CutAtCharacter(line.substr(close + 1), kMaxMeaningBytes);
    return result;
}

}  // namespace glossimo

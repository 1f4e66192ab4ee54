#include "library/LibraryFormatter.h"

namespace glossimo {
namespace {
constexpr size_t kMaxMeaningBytes = 1000;

bool IsGbkLeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

// The width in bytes of the character at `at`: two for a lead byte with a byte after it, one
// otherwise (a lead byte at the very end stands alone).
size_t CharacterWidth(std::string_view text, size_t at) {
    return IsGbkLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// The position of the first single-byte character `ch` at or after `from`, which must start a
// character. "[" and "]" are also the second bytes of many GBK characters (擺 is 94 5B, 註 is
// D4 5D), so a byte-wise search would cut such characters in two.
size_t FindCharacter(std::string_view text, char ch, size_t from) {
    for (size_t at = from; at < text.size(); at += CharacterWidth(text, at)) {
        if (text[at] == ch) return at;
    }
    return std::string_view::npos;
}

// At most maxBytes of text, one byte fewer when the cut would split a double-byte character:
// a lone lead byte would spoil the character and show as garbage.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t width = CharacterWidth(text, end);
        if (end + width > maxBytes) break;
        end += width;
    }
    return text.substr(0, end);
}
}  // namespace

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

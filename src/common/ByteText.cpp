/*
 * Byte-wise helpers on the core's text: trimming bytes of 32 or below from both ends, turning
 * every copy of one byte into a space, and reading a whole decimal number with an optional leading
 * plus sign.
 */
#include "common/ByteText.h"

#include <charconv>

namespace glossimo {
namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string CharToSpace(std::string_view text, char ch) {
    std::string result(text);
    for (char& c : result) {
        if (c == ch) c = ' ';
    }
    return result;
}

bool ParseDecimal(std::string_view text, long long& value) {
    // from_chars refuses a plus sign, so it is dropped first; a lone "+" leaves empty text, which
    // then fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && last == end;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Gb18030Characters.h"

namespace glossimo {
namespace {
bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsDigitByte(unsigned char byte) {
    return byte >= 0x30 && byte <= 0x39;
}

unsigned char ByteAt(std::string_view text, std::size_t at) {
    // Reading past the end gives 0, which is neither a lead nor a digit, so a sequence cut short
    // by the end falls back to width 1.
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}
}  // namespace

std::size_t CharacterWidth(std::string_view text, std::size_t at) {
    if (!IsLeadByte(ByteAt(text, at))) return 1;
    const unsigned char second = ByteAt(text, at + 1);
    if (IsDigitByte(second) && IsLeadByte(ByteAt(text, at + 2)) &&
        IsDigitByte(ByteAt(text, at + 3))) {
        return 4;
    }
    // A second byte below 0x40 cannot be a double-byte trail, so the lead counts alone.
    return second >= 0x40 ? 2 : 1;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t width = CharacterWidth(text, end);
        // For "a" followed by a two-byte character, with maxBytes 2, the character would end at 3,
        // so only "a" is kept.
        if (end + width > maxBytes) break;
        end += width;
    }
    return text.substr(0, end);
}

}  // namespace glossimo

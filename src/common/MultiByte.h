#pragma once

#include <cstddef>
#include <string_view>

// Character-aware scans over the core's byte text (GB18030: ASCII, GBK double-byte characters
// whose trail byte may equal an ASCII sign such as "[" or "\", and four-byte sequences for
// the characters GBK lacks). Use them wherever a byte search could land inside a character.
namespace glossimo {

// The width in bytes (1, 2 or 4) of the character that starts at `at` (< text.size()):
// 4 for a complete four-byte sequence (lead, digit, lead, digit), 2 for a lead byte
// 0x81-0xFE followed by a byte of 0x40 or above, 1 for anything else, including a lead byte
// that the end of the text or a byte below 0x40 cuts short.
std::size_t CharacterWidth(std::string_view text, std::size_t at);

// The first position at or after `from` where the ASCII character `ch` stands as a character
// of its own, never inside a multi-byte one; npos when there is none.
std::size_t FindCharacter(std::string_view text, char ch, std::size_t from = 0);

// The longest start of `text` of at most `maxBytes` bytes that splits no character.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Where the characters of GB18030 bytes begin and end (ASCII, GBK double-byte characters whose
// trail byte may equal an ASCII sign such as "[" or "\", and four-byte sequences for the
// characters GBK lacks), for the GB18030 codec at the file edge (Gb18030.h): it decodes broken
// bytes character by character and cuts text to a number of encoded bytes.
namespace glossimo {

// The width in bytes (1, 2 or 4) of the character that starts at `at` (< text.size()):
// 4 for a complete four-byte sequence (lead, digit, lead, digit), 2 for a lead byte
// 0x81-0xFE followed by a byte of 0x40 or above, 1 for anything else, including a lead byte
// that the end of the text or a byte below 0x40 cuts short.
std::size_t CharacterWidth(std::string_view text, std::size_t at);

// The longest start of `text` of at most `maxBytes` bytes that splits no character.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

}  // namespace glossimo

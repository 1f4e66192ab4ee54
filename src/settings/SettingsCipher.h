// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The scrambling of the settings file: a byte-mixing transform with a 16-byte key under
// upper-case hexadecimal armour. It hides nothing from a determined reader.
namespace glossimo {

std::string HexEncode(std::string_view bytes);
// An odd last character is dropped; characters that are no hex digits decode by the same
// arithmetic (c - 48 for "0".."9", c - 55 otherwise), never skipped.
std::string HexDecode(std::string_view text);

void MixGroup(std::string& bytes, unsigned char a, unsigned char b, unsigned char c,
              unsigned char d);
void UnmixGroup(std::string& bytes, unsigned char a, unsigned char b, unsigned char c,
                unsigned char d);
void MixText(std::string& bytes, std::string_view key);
void UnmixText(std::string& bytes, std::string_view key);

// The program's key.
std::string_view SettingsKey();

std::string EncodeSettingsText(std::string_view text);
std::string DecodeSettingsText(std::string_view text);

}  // namespace glossimo

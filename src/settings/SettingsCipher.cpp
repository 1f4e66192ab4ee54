// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsCipher.h"

namespace glossimo {
namespace {
// Output is always upper-case, two characters per byte.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr size_t kGroupSize = 4;
// Texts of zero to two bytes pass through mixing and unmixing unchanged, so they are only
// hex-encoded.
constexpr size_t kShortestMixedText = 3;

// Scrambles, protects nothing; changing it makes every existing settings file unreadable.
constexpr std::string_view kSettingsKey{
    "\x4B\xE2\x17\x9C\x33\xA8\x6D\xF1\x05\xC7\x58\x2E\xB9\x74\xD0\x8F", 16};

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}
char Char(unsigned value) {
    return static_cast<char>(static_cast<unsigned char>(value));
}

// Any character decodes, digit or not: the arithmetic is the whole rule.
unsigned char HexValue(char c) {
    const unsigned char code = Byte(c);
    // For example, 'A' (65) gives 10 and '7' (55) gives 7.
    return static_cast<unsigned char>(c >= '0' && c <= '9' ? code - 48 : code - 55);
}

size_t GroupCount(std::string_view key) {
    // A 16-byte key gives four groups; bytes past the last whole group of four are never used.
    return key.size() / kGroupSize;
}

const char* Group(std::string_view key, size_t index) {
    return key.data() + index * kGroupSize;
}
}  // namespace

std::string HexEncode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // The high nibble comes first, so byte 0x3C becomes "3C".
        text += kHexDigits[Byte(c) >> 4];
        text += kHexDigits[Byte(c) & 0x0F];
    }
    return text;
}

std::string HexDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        // The sum wraps into one byte through Char, so any two characters give a byte.
        bytes += Char(16u * HexValue(text[i]) + HexValue(text[i + 1]));
    }
    return bytes;
}

void MixGroup(std::string& bytes, unsigned char a, unsigned char b, unsigned char c,
              unsigned char d) {
    const size_t size = bytes.size();
    if (size < kShortestMixedText) return;
    // Forward pass: each byte is mixed with its already-mixed predecessor, so a change in one byte
    // spreads to every later byte. Byte 0 is left as it is in this pass.
    for (size_t j = 1; j < size; ++j) {
        bytes[j] = Char((Byte(bytes[j - 1]) ^ a) + (Byte(bytes[j]) ^ b));
    }
    // Backward pass, from the second-last byte down to byte 0: each byte is mixed with its
    // already-mixed successor, so changes also spread toward the front.
    for (size_t i = size - 1; i-- > 0;) {
        bytes[i] = Char((Byte(bytes[i + 1]) ^ c) + (Byte(bytes[i]) ^ d));
    }
}

void UnmixGroup(std::string& bytes, unsigned char a, unsigned char b, unsigned char c,
                unsigned char d) {
    const size_t size = bytes.size();
    if (size < kShortestMixedText) return;
    // Undoes the backward pass first, from the front: bytes[i + 1] still holds its mixed value,
    // and subtracting mod 256 then xoring with d restores bytes[i].
    for (size_t i = 0; i + 1 < size; ++i) {
        bytes[i] = Char((Byte(bytes[i]) - (Byte(bytes[i + 1]) ^ c)) ^ d);
    }
    // Then undoes the forward pass from the back, for the same reason in the other direction.
    for (size_t j = size - 1; j > 0; --j) {
        bytes[j] = Char((Byte(bytes[j]) - (Byte(bytes[j - 1]) ^ a)) ^ b);
    }
}

void MixText(std::string& bytes, std::string_view key) {
    if (bytes.size() < kShortestMixedText) return;
    // Each key group mixes the whole text in turn, in key order.
    for (size_t g = 0; g < GroupCount(key); ++g) {
        const char* k = Group(key, g);
        MixGroup(bytes, Byte(k[0]), Byte(k[1]), Byte(k[2]), Byte(k[3]));
    }
}

void UnmixText(std::string& bytes, std::string_view key) {
    if (bytes.size() < kShortestMixedText) return;
    // Groups are undone in reverse order, last group first, which is the only order that inverts
    // MixText.
    for (size_t g = GroupCount(key); g-- > 0;) {
        const char* k = Group(key, g);
        UnmixGroup(bytes, Byte(k[0]), Byte(k[1]), Byte(k[2]), Byte(k[3]));
    }
}

std::string_view SettingsKey() {
    return kSettingsKey;
}

std::string EncodeSettingsText(std::string_view text) {
    std::string bytes(text);
    // Mixing happens before hex encoding, so the file text is twice as long as the plain text.
    MixText(bytes, SettingsKey());
    return HexEncode(bytes);
}

std::string DecodeSettingsText(std::string_view text) {
    std::string bytes = HexDecode(text);
    UnmixText(bytes, SettingsKey());
    return bytes;
}

}  // namespace glossimo

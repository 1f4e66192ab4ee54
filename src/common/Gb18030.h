// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// Conversion between text and the GB18030 bytes of the game's files, used where a file is read
// or written. GB18030 is byte for byte GBK for every character GBK has, with a four-byte sequence
// for each character it lacks (IPA signs, traditional characters, accented letters), so every
// GBK file decodes as it always did and nothing a UTF-8 file holds is lost when written as GBK.
namespace glossimo {

// Decoded as GB18030. A character that GB18030 refuses is decoded as GBK (code page 936, which
// gives the single bytes 0x80 and 0xFF a meaning), so it shows as it always did; a byte sequence
// that neither knows shows as U+FFFD; nothing is dropped, and the characters around it stay
// GB18030.
QString DecodeGb18030(std::string_view gbk);

// Encoded as GB18030: GBK bytes where GBK has the character, four bytes where it has not.
std::string EncodeGb18030(const QString& text);

// UTF-8 text as GB18030 bytes: how tests and tools write a GBK file from UTF-8 source.
std::string Utf8ToGb18030(std::string_view utf8);

// The longest start of the text whose GB18030 form takes at most `maxBytes` bytes, splitting no
// character: the game's own files measure some of their text in these bytes.
QString CutToEncodedSize(const QString& text, std::size_t maxBytes);

// True when the bytes are strictly GBK: they decode as GBK without error and encode back to
// the same bytes, through GBK and through the game's own conversions alike (four-byte GB18030
// sequences are not GBK, nor are the single bytes 0x80 and 0xFF that code page 936 adds).
bool IsCleanGbk(std::string_view gbk);

}  // namespace glossimo

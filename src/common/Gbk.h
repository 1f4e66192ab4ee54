#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Conversion between the core's byte text and Unicode, at the window's edge and for file names.
// The core's text is GB18030: byte for byte GBK for every character GBK has, and a four-byte
// sequence for each character it lacks (IPA signs, traditional characters, accented letters),
// so every GBK file is already core text and nothing a UTF-8 file holds is lost.
namespace glossimo {

// Decoded as GB18030. A character that GB18030 refuses is decoded as GBK (code page 936, which
// gives the single bytes 0x80 and 0xFF a meaning), so it shows as it always did; a byte sequence
// that neither knows shows as U+FFFD; nothing is dropped, and the characters around it stay
// GB18030.
QString GbkToUnicode(std::string_view gbk);

// Encoded as GB18030: GBK bytes where GBK has the character, four bytes where it has not.
std::string UnicodeToGbk(const QString& text);

// The program's own texts are written in UTF-8 source; the core needs them as its bytes.
std::string Utf8ToGbk(std::string_view utf8);

// The longest start of the text whose GB18030 form takes at most `maxBytes` bytes, splitting no
// character: the game's own files measure some of their text in these bytes.
QString CutToEncodedSize(const QString& text, std::size_t maxBytes);

// True when the bytes are strictly GBK: they decode as GBK without error and encode back to
// the same bytes (four-byte GB18030 sequences are not GBK).
bool IsCleanGbk(std::string_view gbk);

// A file named by GBK bytes (a catalogue name) is stored under the UTF-8 form of that name.
std::filesystem::path GbkFileName(std::string_view gbk);

}  // namespace glossimo

#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// Conversion between the core's GBK bytes and Unicode, at the window's edge and for file names.
namespace glossimo {

// A byte sequence that is not GBK shows as U+FFFD; nothing is dropped.
QString GbkToUnicode(std::string_view gbk);

// Characters that GBK lacks become "?".
std::string UnicodeToGbk(const QString& text);

// The program's own texts are written in UTF-8 source; the core needs them as GBK bytes.
std::string Utf8ToGbk(std::string_view utf8);

// True when the bytes decode as GBK without error and encode back to the same bytes.
bool IsCleanGbk(std::string_view gbk);

// A file named by GBK bytes (a catalogue name) is stored under the UTF-8 form of that name.
std::filesystem::path GbkFileName(std::string_view gbk);

}  // namespace glossimo

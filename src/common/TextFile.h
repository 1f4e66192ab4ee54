#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/LineList.h"

// Text files that may be GBK or UTF-8, seen by the core as its own byte text (see Gbk.h).
namespace glossimo {

enum class TextEncoding { Gbk, Utf8, Utf8WithBom };

// A byte-order mark means UTF-8; otherwise bytes that are entirely valid UTF-8 and hold at
// least one multi-byte sequence are UTF-8; anything else is GBK (pure ASCII included).
TextEncoding DetectEncoding(std::string_view fileBytes);

// The file's bytes as core text: GBK bytes as they are, UTF-8 converted without its BOM.
std::string ToCoreText(std::string_view fileBytes, TextEncoding encoding);

// Core text as the bytes of a file in `encoding`. Core text bound for a GBK file that would
// be read back as UTF-8 (its non-ASCII bytes happen to form valid UTF-8, as short Chinese
// texts sometimes do) is written as UTF-8 with a BOM instead, so that it reads back as written.
std::string ToFileBytes(std::string_view coreText, TextEncoding encoding);

// The lines of a text file and the encoding they were found in.
struct TextLines {
    LineList lines;
    TextEncoding encoding = TextEncoding::Gbk;
};

// Nothing when the file cannot be read. Line breaks as SplitLines.
std::optional<TextLines> LoadTextLines(const std::filesystem::path& path);

// Every line followed by CR LF, in `encoding`, replacing the file atomically; false on failure.
bool SaveTextLines(const std::filesystem::path& path, const LineList& lines, TextEncoding encoding);

}  // namespace glossimo

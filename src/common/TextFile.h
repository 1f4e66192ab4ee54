#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"

// Text files that may be GBK or UTF-8, seen by the core as its own byte text (see Gbk.h).
namespace glossimo {

enum class TextEncoding { Gbk, Utf8, Utf8WithBom };

// A byte-order mark means UTF-8; otherwise bytes that are entirely valid UTF-8 and hold at
// least one multi-byte sequence are UTF-8; anything else is GBK (pure ASCII included).
// One exception keeps GBK files working: short GBK Chinese text is often valid UTF-8 made of
// two-byte sequences only ("原始" is D4 AD CA BC, read as UTF-8 "ԭʼ"), while Chinese in UTF-8
// always takes three bytes. Valid UTF-8 without any sequence of three or more bytes is
// therefore GBK (every such sequence is also a GBK character). The price: a UTF-8 file without
// BOM holding no Chinese at all, only accented letters or IPA signs, reads as GBK; with a BOM
// it is always UTF-8.
TextEncoding DetectEncoding(std::string_view fileBytes);

// A file's text decoded line by line.
struct DecodedText {
    std::string text;  // core text
    TextEncoding encoding = TextEncoding::Gbk;
    std::vector<int> otherEncodingLines;  // 1-based lines in the other encoding
    std::vector<int> undecodableLines;    // 1-based lines that neither encoding reads
};

DecodedText DecodeText(std::string_view fileBytes);

// The file's bytes as core text: GBK bytes as they are, UTF-8 converted without its BOM.
std::string ToCoreText(std::string_view fileBytes, TextEncoding encoding);

// Core text as the bytes of a file in `encoding`. When those bytes would not read back as the
// same text (GBK bytes that happen to be valid UTF-8, UTF-8 without BOM that reads as GBK;
// see DetectEncoding), UTF-8 with a BOM is written instead, which always reads back as written.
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

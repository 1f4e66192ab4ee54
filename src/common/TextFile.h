// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Text files that may be GBK or UTF-8: the file edge where their bytes become QString lines and
// go back to bytes in the file's own encoding (see Gb18030.h for the GBK side). Line breaks are
// CR LF, a lone CR or a lone LF when read, and CR LF after every line when written.
namespace glossimo {

enum class TextEncoding { Gbk, Utf8, Utf8WithBom };

// A byte-order mark means UTF-8; otherwise the file is UTF-8 when more of its lines are UTF-8
// than are GBK. A line is UTF-8 when it is valid UTF-8 holding at least one sequence of three
// or more bytes, GBK when it is no UTF-8 but valid GB18030; pure ASCII counts for neither.
// One exception keeps GBK files working: short GBK Chinese text is often valid UTF-8 made of
// two-byte sequences only ("原始" is D4 AD CA BC, read as UTF-8 "ԭʼ"), while Chinese in UTF-8
// always takes three bytes. Valid UTF-8 without any sequence of three or more bytes therefore
// counts for neither (every such sequence is also a GBK character). The price: a UTF-8 file
// without BOM holding no Chinese at all, only accented letters or IPA signs, reads as GBK;
// with a BOM it is always UTF-8.
TextEncoding DetectEncoding(std::string_view fileBytes);

// A file's text decoded line by line, so that one line in another encoding garbles nothing.
// Each line is judged as DetectEncoding judges it, on its own: a UTF-8 line is read as UTF-8
// and a GBK line as GB18030 (see DecodeGb18030), whatever the file's encoding; a line that
// fits both, or neither, follows the file. Bytes that the line's encoding cannot read show as
// U+FFFD (a GBK line's as DecodeGb18030 says). A UTF-8 BOM is dropped; the line breaks stay.
struct DecodedPlainText {
    QString text;
    TextEncoding encoding = TextEncoding::Gbk;
    std::vector<int> otherEncodingLines;  // 1-based lines in the other of UTF-8 and GBK
    std::vector<int> undecodableLines;    // 1-based lines that neither encoding reads
};
DecodedPlainText DecodePlainText(std::string_view fileBytes);  // in DetectEncoding's encoding

// One line of a text file: its text, and the bytes it was read from, without the line break.
// A rewrite writes those bytes back as long as they still decode to the text, so a line left
// alone keeps them, even bytes that decode to a replacement character, or a GBK line in a
// UTF-8 file; a line whose text was changed, or that was never read, is encoded anew.
struct TextLine {
    QString text;
    QByteArray bytes;
};

// A text file's lines as text, decoded line by line as DecodePlainText decodes them, each
// line keeping its own bytes.
struct TextDocument {
    QList<TextLine> lines;
    TextEncoding encoding = TextEncoding::Gbk;

    // A document of new lines, read from nowhere: every line is encoded when it is saved.
    static TextDocument FromTexts(const QStringList& texts, TextEncoding encoding);
    QStringList Texts() const;
};

// Nothing when the file cannot be read.
std::optional<TextDocument> LoadTextDocument(const std::filesystem::path& path);

// The same lines as LoadTextDocument gives, without what a rewrite needs: for a file that is
// only read, such as a word library dealt from. Nothing when the file cannot be read.
std::optional<QStringList> LoadTextOnly(const std::filesystem::path& path);

// Every line followed by CR LF, in the document's encoding, replacing the file atomically;
// false on failure. Each line is written as TextLine says. When the bytes would not read back
// as the same lines (GBK bytes that happen to read as UTF-8, UTF-8 without BOM that reads as
// GBK; see DetectEncoding), every line is written anew as UTF-8 with a BOM instead, which
// always reads back as written.
bool SaveTextDocument(const std::filesystem::path& path, const TextDocument& document);

}  // namespace glossimo

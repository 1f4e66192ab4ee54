// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <vector>

#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "common/PlainText.h"

namespace glossimo {
namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool HasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// In valid UTF-8, a byte of 0xE0 or above leads a sequence of three or four bytes.
bool HasLongSequence(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
}

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    return !decoder.hasError();
}

bool IsValidGb18030(std::string_view bytes) {
    // One decoder for the lines of every file, since setting one up costs more than checking a
    // line. It is built anew, in place, after an error, which it would report for every later
    // line (a moved decoder counts its errors in the state it was moved from), and after bytes
    // that end inside a character (the last line of a file without a break), which it may hold
    // for the next line.
    thread_local std::optional<QStringDecoder> decoder;
    if (!decoder) decoder.emplace("GB18030", QStringDecoder::Flag::Stateless);
    const QString text = decoder->decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    const bool valid = decoder->isValid() && !decoder->hasError();
    if (!valid || (!bytes.empty() && static_cast<unsigned char>(bytes.back()) >= 0x80)) {
        decoder.reset();
    }
    return valid;
}

// What one line's bytes are, on their own (see DetectEncoding for the two-byte exception).
enum class LineKind { Neutral, Utf8, Gbk, Undecodable };

LineKind KindOf(std::string_view line) {
    if (!HasNonAscii(line)) return LineKind::Neutral;
    if (IsValidUtf8(line)) return HasLongSequence(line) ? LineKind::Utf8 : LineKind::Neutral;
    return IsValidGb18030(line) ? LineKind::Gbk : LineKind::Undecodable;
}

// The file's lines with their breaks (CR LF, a lone CR or a lone LF), so that joining
// them gives the bytes back.
std::vector<std::string_view> RawLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size() - 1) + 1;
        if (bytes[end - 1] == '\r' && end < bytes.size() && bytes[end] == '\n') ++end;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string_view WithoutBreak(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

QString DecodeLine(std::string_view bytes, bool utf8) {
    return utf8 ? QString::fromUtf8(bytes.data(), std::ssize(bytes)) : DecodeGb18030(bytes);
}

std::string_view WithoutBom(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

bool IsUtf8(TextEncoding encoding) {
    return encoding != TextEncoding::Gbk;
}

// A UTF-8 line is read as UTF-8 and a GBK line as GBK, whatever the file's encoding; a line that
// fits both, or neither, follows the file.
bool ReadsAsUtf8(LineKind kind, TextEncoding fileEncoding) {
    return kind == LineKind::Utf8 || (kind != LineKind::Gbk && IsUtf8(fileEncoding));
}

// Decodes the file line by line, as DecodePlainText describes: `append` gets each line with its
// break, whether it is read as UTF-8 and whether it is valid in the encoding it is read in; the
// numbers of the lines in the other encoding and of undecodable ones go to `decoded`.
template <typename Append>
void DecodeLines(std::string_view fileBytes, DecodedPlainText& decoded, const Append& append) {
    const bool utf8File = IsUtf8(decoded.encoding);
    const std::vector<std::string_view> lines = RawLines(WithoutBom(fileBytes));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const LineKind kind = KindOf(lines[i]);
        if (kind == LineKind::Undecodable) decoded.undecodableLines.push_back(number);
        if ((kind == LineKind::Utf8 && !utf8File) || (kind == LineKind::Gbk && utf8File)) {
            decoded.otherEncodingLines.push_back(number);
        }
        append(lines[i], ReadsAsUtf8(kind, decoded.encoding), kind != LineKind::Undecodable);
    }
}
}  // namespace

TextEncoding DetectEncoding(std::string_view fileBytes) {
    if (fileBytes.starts_with(kUtf8Bom)) return TextEncoding::Utf8WithBom;
    int utf8Lines = 0;
    int gbkLines = 0;
    for (const std::string_view line : RawLines(fileBytes)) {
        const LineKind kind = KindOf(line);
        if (kind == LineKind::Utf8) ++utf8Lines;
        if (kind == LineKind::Gbk) ++gbkLines;
    }
    return utf8Lines > gbkLines ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

DecodedPlainText DecodePlainText(std::string_view fileBytes) {
    DecodedPlainText decoded{{}, DetectEncoding(fileBytes), {}, {}};
    decoded.text.reserve(std::ssize(fileBytes));
    // Neighbouring valid lines read in one encoding are decoded in one go: a decoder set up per
    // line costs more than the decoding. A line with bytes its encoding refuses is decoded on
    // its own, so that its broken sequence cannot take the line break after it.
    std::string_view run;
    bool runUtf8 = false;
    const auto flush = [&decoded, &run, &runUtf8] {
        if (run.empty()) return;
        decoded.text += DecodeLine(run, runUtf8);
        run = {};
    };
    DecodeLines(fileBytes, decoded, [&](std::string_view line, bool utf8, bool valid) {
        if (!run.empty() && (utf8 != runUtf8 || !valid)) flush();
        run = run.empty() ? line : std::string_view(run.data(), run.size() + line.size());
        runUtf8 = utf8;
        if (!valid) flush();
    });
    flush();
    return decoded;
}

TextDocument TextDocument::FromTexts(const QStringList& texts, TextEncoding encoding) {
    TextDocument document{{}, encoding};
    document.lines.reserve(texts.size());
    for (const QString& text : texts) document.lines.append(TextLine{text, {}});
    return document;
}

QStringList TextDocument::Texts() const {
    QStringList texts;
    texts.reserve(lines.size());
    for (const TextLine& line : lines) texts.append(line.text);
    return texts;
}

namespace {
// The document's lines in a file of the bytes given, decoded as DecodePlainText decodes them.
TextDocument DecodeDocument(std::string_view fileBytes) {
    DecodedPlainText judged{{}, DetectEncoding(fileBytes), {}, {}};
    TextDocument document{{}, judged.encoding};
    DecodeLines(fileBytes, judged, [&document](std::string_view line, bool utf8, bool) {
        const std::string_view bytes = WithoutBreak(line);
        document.lines.append(
            TextLine{DecodeLine(bytes, utf8), QByteArray(bytes.data(), std::ssize(bytes))});
    });
    return document;
}

// The line's bytes as read while they still decode to its text; otherwise its text encoded.
std::string LineBytes(const TextLine& line, TextEncoding encoding) {
    const std::string_view read(line.bytes.constData(), static_cast<size_t>(line.bytes.size()));
    if (!line.bytes.isEmpty() &&
        DecodeLine(read, ReadsAsUtf8(KindOf(read), encoding)) == line.text) {
        return std::string(read);
    }
    return IsUtf8(encoding) ? line.text.toUtf8().toStdString() : EncodeGb18030(line.text);
}

std::string DocumentBytes(const TextDocument& document, TextEncoding encoding) {
    std::string bytes = encoding == TextEncoding::Utf8WithBom ? std::string(kUtf8Bom) : "";
    for (const TextLine& line : document.lines) bytes += LineBytes(line, encoding) + "\r\n";
    return bytes;
}

bool ReadsBackAs(std::string_view bytes, const TextDocument& document) {
    const TextDocument reread = DecodeDocument(bytes);
    return std::equal(reread.lines.begin(), reread.lines.end(), document.lines.begin(),
                      document.lines.end(),
                      [](const TextLine& a, const TextLine& b) { return a.text == b.text; });
}
}  // namespace

std::optional<TextDocument> LoadTextDocument(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeDocument(*bytes);
}

std::optional<QStringList> LoadTextOnly(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return SplitPlainLines(DecodePlainText(*bytes).text);
}

bool SaveTextDocument(const std::filesystem::path& path, const TextDocument& document) {
    std::string bytes = DocumentBytes(document, document.encoding);
    if (!ReadsBackAs(bytes, document)) {
        TextDocument anew = TextDocument::FromTexts(document.Texts(), TextEncoding::Utf8WithBom);
        bytes = DocumentBytes(anew, anew.encoding);
    }
    return WriteFileAtomically(path, bytes);
}

}  // namespace glossimo

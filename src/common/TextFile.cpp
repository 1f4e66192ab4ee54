#include "common/TextFile.h"

#include <QStringDecoder>
#include <algorithm>

#include "common/FileIo.h"
#include "common/Gbk.h"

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
}  // namespace

TextEncoding DetectEncoding(std::string_view fileBytes) {
    if (fileBytes.starts_with(kUtf8Bom)) return TextEncoding::Utf8WithBom;
    if (!HasNonAscii(fileBytes) || !IsValidUtf8(fileBytes)) return TextEncoding::Gbk;
    return HasLongSequence(fileBytes) ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

std::string ToCoreText(std::string_view fileBytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Gbk) return std::string(fileBytes);
    if (fileBytes.starts_with(kUtf8Bom)) fileBytes.remove_prefix(kUtf8Bom.size());
    return UnicodeToGbk(QString::fromUtf8(fileBytes.data(), std::ssize(fileBytes)));
}

DecodedText DecodeText(std::string_view fileBytes) {
    const TextEncoding encoding = DetectEncoding(fileBytes);
    return {ToCoreText(fileBytes, encoding), encoding, {}, {}};
}

std::string ToFileBytes(std::string_view coreText, TextEncoding encoding) {
    const auto readsBack = [coreText](std::string_view bytes) {
        return ToCoreText(bytes, DetectEncoding(bytes)) == coreText;
    };
    if (encoding == TextEncoding::Gbk && readsBack(coreText)) return std::string(coreText);
    const std::string utf8 = GbkToUnicode(coreText).toUtf8().toStdString();
    if (encoding == TextEncoding::Utf8 && readsBack(utf8)) return utf8;
    return std::string(kUtf8Bom) + utf8;
}

std::optional<TextLines> LoadTextLines(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    const TextEncoding encoding = DetectEncoding(*bytes);
    return TextLines{SplitLines(ToCoreText(*bytes, encoding)), encoding};
}

bool SaveTextLines(const std::filesystem::path& path, const LineList& lines,
                   TextEncoding encoding) {
    return WriteFileAtomically(path, ToFileBytes(JoinLines(lines), encoding));
}

}  // namespace glossimo

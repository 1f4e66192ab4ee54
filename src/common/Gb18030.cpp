// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Gb18030.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "common/Gb18030Characters.h"

namespace glossimo {
namespace {
constexpr const char* kGbk = "GBK";
constexpr const char* kGb18030 = "GB18030";

QByteArray View(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString Decode(std::string_view gbk, const char* codec, bool* ok) {
    // The decoder silently drops a lead byte left at the very end. A line feed after the
    // bytes turns it into an invalid pair, shown as U+FFFD like any other broken sequence.
    QByteArray bytes = View(gbk);
    bytes.append('\n');
    QStringDecoder decoder(codec, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    text.chop(1);
    if (ok) *ok = decoder.isValid() && !decoder.hasError();
    return text;
}

QByteArray Encode(const QString& text, const char* codec, bool* ok) {
    QStringEncoder encoder(codec, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (ok) *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}
}  // namespace

QString DecodeGb18030(std::string_view gbk) {
    bool ok = false;
    QString text = Decode(gbk, kGb18030, &ok);
    if (ok) return text;
    // Character by character, so that one bad byte never turns the good four-byte sequences
    // around it into code page 936 pairs.
    text.clear();
    for (size_t at = 0; at < gbk.size();) {
        const std::string_view character = gbk.substr(at, CharacterWidth(gbk, at));
        QString decoded = Decode(character, kGb18030, &ok);
        text += ok ? decoded : Decode(character, kGbk, nullptr);
        at += character.size();
    }
    return text;
}

std::string EncodeGb18030(const QString& text) {
    return Encode(text, kGb18030, nullptr).toStdString();
}

std::string Utf8ToGb18030(std::string_view utf8) {
    return EncodeGb18030(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString CutToEncodedSize(const QString& text, std::size_t maxBytes) {
    const std::string bytes = EncodeGb18030(text);
    if (bytes.size() <= maxBytes) return text;
    return DecodeGb18030(CutAtCharacter(bytes, maxBytes));
}

bool IsCleanGbk(std::string_view gbk) {
    bool decoded = false;
    bool encoded = false;
    const QByteArray back = Encode(Decode(gbk, kGbk, &decoded), kGbk, &encoded);
    // Code page 936 reads the single bytes 0x80 and 0xFF, which GBK proper lacks, and GB18030
    // writes what they mean otherwise: such bytes would not come back as they were.
    return decoded && encoded && back == View(gbk) && EncodeGb18030(DecodeGb18030(gbk)) == gbk;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/TextCheck.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace glossimo {
namespace {
using namespace std::string_view_literals;

// File prefixes refused as archives. A hex escape takes every hex digit after it, so a prefix
// whose next byte is a hex digit is split into two adjacent literals; the sv suffix keeps embedded
// NULs in each view's length.
constexpr std::array kArchiveSignatures = {"PK\x03\x04"sv,
                                           "PK\x05\x06"sv,
                                           "PK\x07\x08"sv,
                                           "\x1F\x8B"sv,
                                           "7z\xBC\xAF\x27\x1C"sv,
                                           "Rar!\x1A\x07"sv,
                                           "\xFD"
                                           "7zXZ\0"sv,
                                           "\x28\xB5\x2F\xFD"sv};

// File prefixes refused as other binary data, written the same way as the archive prefixes.
constexpr std::array kBinarySignatures = {"%PDF-"sv,
                                          "\x89PNG"sv,
                                          "\xFF\xD8\xFF"sv,
                                          "GIF87a"sv,
                                          "GIF89a"sv,
                                          "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv,
                                          "SQLite format 3\0"sv,
                                          "\x7F"
                                          "ELF"sv,
                                          "RIFF"sv,
                                          "OggS"sv,
                                          "ID3"sv,
                                          "fLaC"sv};

// Bytes examined when guessing UTF-16 byte order without a byte order mark.
constexpr size_t kUtf16Sample = 4096;

template <size_t N>
bool StartsWithAny(std::string_view bytes, const std::array<std::string_view, N>& signatures) {
    // Each signature is matched only at the start of the bytes.
    return std::any_of(signatures.begin(), signatures.end(), [bytes](std::string_view signature) {
        return bytes.starts_with(signature);
    });
}

// Control bytes are those below 0x20, leaving out tab, line feed, carriage return, form feed,
// vertical tab, 0x1A and 0x1B.
bool IsControl(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A &&
           c != 0x1B;
}

std::optional<QString> DecodeUtf16(std::string_view bytes, QStringConverter::Encoding encoding) {
    // Stateless, so decode needs no later call to flush; hasError reports invalid sequences.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    // An odd byte count is refused even when the decoder reports no error.
    if (decoder.hasError() || bytes.size() % 2 != 0) return std::nullopt;
    return text;
}

// Which side of the code units holds the NUL bytes of ASCII characters: little endian puts
// them second, big endian first. Text of a single byte encoding has next to none.
std::optional<QStringConverter::Encoding> Utf16ByNulBytes(std::string_view bytes) {
    const std::string_view sample = bytes.substr(0, kUtf16Sample);
    size_t first = 0;
    size_t second = 0;
    // Steps over whole code units; an odd last byte is left out.
    for (size_t at = 0; at + 1 < sample.size(); at += 2) {
        if (sample[at] == '\0') ++first;
        if (sample[at + 1] == '\0') ++second;
    }
    const size_t units = sample.size() / 2;
    // A 4096-byte sample has 2048 units; little endian needs NULs in at least 512 second positions
    // and at most one twentieth as many in first positions. ASCII text as UTF-16LE gives second
    // 2048, first 0.
    if (second * 4 >= units && first * 20 <= second) return QStringConverter::Utf16LE;
    if (first * 4 >= units && second * 20 <= first) return QStringConverter::Utf16BE;
    return std::nullopt;
}
}  // namespace

std::optional<Refusal> WhyNoText(std::string_view fileBytes) {
    // Signatures come first, so a file they name gets that reason rather than NulBytes.
    if (StartsWithAny(fileBytes, kArchiveSignatures)) return Refusal::Archive;
    if (StartsWithAny(fileBytes, kBinarySignatures)) return Refusal::Binary;
    // A single NUL byte anywhere refuses the file, so UTF-16 text of ASCII characters ends here
    // too.
    if (fileBytes.find('\0') != std::string_view::npos) return Refusal::NulBytes;
    const auto controls = std::count_if(fileBytes.begin(), fileBytes.end(), [](char c) {
        return IsControl(static_cast<unsigned char>(c));
    });
    // More than one control byte in a hundred refuses the file: 1000 bytes with 11 controls give
    // 1100 > 1000, while 10 pass.
    if (static_cast<size_t>(controls) * 100 > fileBytes.size()) return Refusal::Binary;
    return std::nullopt;
}

std::optional<QString> Utf16ToText(std::string_view fileBytes) {
    // A byte order mark decides the order and is dropped before decoding.
    if (fileBytes.starts_with("\xFF\xFE")) {
        return DecodeUtf16(fileBytes.substr(2), QStringConverter::Utf16LE);
    }
    if (fileBytes.starts_with("\xFE\xFF")) {
        return DecodeUtf16(fileBytes.substr(2), QStringConverter::Utf16BE);
    }
    // Without a mark, the order is guessed from where NUL bytes fall; text with no clear pattern
    // gives nothing.
    const auto encoding = Utf16ByNulBytes(fileBytes);
    if (!encoding) return std::nullopt;
    return DecodeUtf16(fileBytes, *encoding);
}

}  // namespace glossimo

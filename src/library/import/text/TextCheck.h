// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "library/import/ImportedWords.h"

namespace glossimo {

// Why the bytes of a file are no text at all, or nothing when they may be: the signature of an
// archive (zip, gzip, 7z, rar, xz, zstd) or of other binary content (PDF, pictures, old Office
// documents, SQLite, programs, sound), NUL bytes, or control characters in more than 1 in 100
// bytes. Tabs, line breaks, form feeds and escapes are text. UTF-16 is to be decoded first
// (see Utf16ToText): its ASCII holds NUL bytes.
std::optional<Refusal> WhyNoText(std::string_view fileBytes);

// The text of UTF-16 bytes: little or big endian as the byte-order mark says or,
// without one, as the NUL bytes of ASCII characters show (on one side of the code units and
// nearly never on the other). Nothing when the bytes are no UTF-16 or do not decode cleanly.
std::optional<QString> Utf16ToText(std::string_view fileBytes);

}  // namespace glossimo

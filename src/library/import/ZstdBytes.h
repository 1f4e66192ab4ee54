#pragma once

#include <QByteArray>
#include <optional>

namespace glossimo {

// The bytes that zstd frames unpack to; nothing when they are damaged, cut short, or unpack to
// more than `limit` bytes (checked as they unpack, whatever the frame header claims).
std::optional<QByteArray> UnpackZstd(const QByteArray& packed, qsizetype limit);

}  // namespace glossimo

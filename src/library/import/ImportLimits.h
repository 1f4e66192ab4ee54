// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace glossimo {

// Larger files, or files of more pairs, are refused. Any file is read up to one byte past the
// limit, whatever it is (a pipe, a device), never more.
inline constexpr std::uintmax_t kImportBytesLimit = 50 * 1024 * 1024;
inline constexpr std::size_t kImportPairsLimit = 200'000;

// All the bytes unpacked from one package (a spreadsheet, a deck) together, the text that its
// cells take from shared strings included: a small zip must not unpack into gigabytes.
inline constexpr qint64 kUnpackedBytesLimit = 64 * 1024 * 1024;
// An entry packed tighter than this (unpacked bytes per packed byte) is a bomb, never a sheet;
// entries that unpack to less than kRatioFreeBytes are not judged by their ratio.
inline constexpr qint64 kPackingRatioLimit = 200;
inline constexpr qint64 kRatioFreeBytes = 1024 * 1024;

// The largest sheet the office programs make; repeats that reach past it are refused.
inline constexpr qint64 kSheetRows = 1'048'576;
inline constexpr qint64 kSheetColumns = 16'384;

}  // namespace glossimo

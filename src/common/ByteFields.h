// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Helpers on the fields of the files that keep a byte layout of their own, the score file and
// Config.ini, used on their bytes before any text is decoded. They work on bytes, never on
// characters: a GBK trail byte is never <= 32, so byte-wise trimming is safe.
namespace glossimo {

// Removes leading and trailing bytes of value 32 or less (spaces and control characters).
std::string Trim(std::string_view text);

// A 32-bit whole number written in decimal, with an optional sign, as counters and settings are
// stored; nothing for any other text (spaces, fractions, out of range).
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace glossimo

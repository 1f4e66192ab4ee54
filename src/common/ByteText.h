#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text in the core is GBK bytes held in std::string. These helpers work on bytes, never on
// characters: a GBK trail byte is never <= 32, so byte-wise trimming is safe.
namespace glossimo {

// Removes leading and trailing bytes of value 32 or less (spaces and control characters).
std::string Trim(std::string_view text);

// A 32-bit whole number written in decimal, with an optional sign, as counters and settings are
// stored; nothing for any other text (spaces, fractions, out of range).
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace glossimo {

// output[j] = (current[j] x (256 - level) + next[j] x level) >> 8 for j < count, with level
// 0..256: the weighted mean of two rows of bytes, truncated, with no rounding term. The output
// row must not overlap either input row.
void BlendRow(const std::uint8_t* current, const std::uint8_t* next, std::uint8_t* output,
              int count, int level);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times in the game are whole milliseconds: since the epoch (UTC) for a moment, or a length.
namespace glossimo {

inline constexpr long long kMsPerMinute = 60'000;
inline constexpr long long kMsPerDay = 86'400'000;

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "settings/SettingsStore.h"

namespace glossimo {

// How much larger the whole window is drawn, in percent. It has a key of its own in the
// settings file, beside the nine settings; a file without it, or with a value that is no
// step, reads as 100.
inline constexpr std::array<int, 4> kZoomSteps{100, 125, 150, 200};
inline constexpr std::string_view kZoomKey = "Zoom";

int ReadZoom(const SettingsStore& store);
// Leaves the store unchanged for a value that is no step.
void WriteZoom(SettingsStore& store, int percent);
// The next step up (direction > 0) or down, staying at the ends.
int StepZoom(int percent, int direction);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ZoomSetting.h"

#include <algorithm>
#include <string>

#include "common/ByteFields.h"

namespace glossimo {
namespace {
bool IsStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}
}  // namespace

int ReadZoom(const SettingsStore& store) {
    // A value that is not a number falls back to 100. A number that is not a step, such as 110,
    // also reads as 100 below.
    const int percent = ParseInt32(store.Get(kZoomKey)).value_or(kZoomSteps.front());
    return IsStep(percent) ? percent : kZoomSteps.front();
}

void WriteZoom(SettingsStore& store, int percent) {
    if (IsStep(percent)) store.Set(kZoomKey, std::to_string(percent));
}

int StepZoom(int percent, int direction) {
    const auto current = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
    // A percent that is no step, such as 110, goes to 100 whatever the direction.
    if (current == kZoomSteps.end()) return kZoomSteps.front();
    if (direction > 0 && current + 1 != kZoomSteps.end()) return *(current + 1);
    if (direction < 0 && current != kZoomSteps.begin()) return *(current - 1);
    // Direction 0, or a move past either end, keeps the value, so 200 stepped up stays 200.
    return percent;
}

}  // namespace glossimo

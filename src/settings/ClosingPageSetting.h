// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "settings/SettingsStore.h"

namespace glossimo {

// Whether closing the game opens the libraries' home page in the browser. It has a key of its
// own in the settings file, beside the nine settings; a file without it, or with any value
// but "0", reads as on, as the game has always done.
inline constexpr std::string_view kClosingPageKey = "ClosingPage";

bool ReadClosingPage(const SettingsStore& store);
void WriteClosingPage(SettingsStore& store, bool on);

}  // namespace glossimo

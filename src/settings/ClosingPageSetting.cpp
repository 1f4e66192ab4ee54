// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClosingPageSetting.h"

namespace glossimo {

bool ReadClosingPage(const SettingsStore& store) {
    // Only an exact "0" turns it off. A missing key reads as an empty value, which counts as on.
    return store.Get(kClosingPageKey) != "0";
}

void WriteClosingPage(SettingsStore& store, bool on) {
    store.Set(kClosingPageKey, on ? "1" : "0");
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {
class TextLabel;
}

namespace glossimo::test {

// True when the label shows its whole text: every line in full, and no English word broken
// across two lines (the label breaks a word only when it is wider than the label).
bool ShowsWholeText(const TextLabel& label);

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {

// The window asks for the fonts of its layout by their original names ("宋体", "正体",
// "Times New Roman", "Georgia"); fontconfig would map them all to a Latin face, so the game
// names installed faces for them. Call once, before any widget is created.
void RegisterFontSubstitutes();

}  // namespace glossimo

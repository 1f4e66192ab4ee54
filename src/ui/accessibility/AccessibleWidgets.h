// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {

// Teaches Qt's accessibility how to present the board's cells, which read what they show
// rather than a button's text (Qt presents the other buttons itself). Safe to call more than
// once; the first call registers.
void InstallAccessibleWidgets();

}  // namespace glossimo

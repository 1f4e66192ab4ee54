#pragma once

namespace glossimo {

// Teaches Qt's accessibility how to present the game's own widgets (panel buttons, board
// cells). Safe to call more than once; the first call registers.
void InstallAccessibleWidgets();

}  // namespace glossimo

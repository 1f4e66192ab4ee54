#pragma once

#include <filesystem>

namespace glossimo {

// Draws every window of the game larger by the zoom stored in the settings file of the player's
// folder, through Qt's
// scale factor: the layout keeps its logical geometry, and only the pixels on the screen grow.
// It must run before the application object exists, which reads the factor once. A factor the
// player set in the environment is left alone, as is everything at 100%.
void ApplyStoredZoom(const std::filesystem::path& playerFolder);

}  // namespace glossimo

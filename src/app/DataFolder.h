#pragma once

#include <filesystem>
#include <optional>

namespace glossimo {

// The player's own folder, where the game reads and writes its files:
// $XDG_DATA_HOME/glossimo, by default ~/.local/share/glossimo.
std::filesystem::path PlayerDataFolder();

// The data a new player starts with (Lib, Music, guide): beside the executable, or else the
// source tree's data folder the build was made from. Nothing when neither exists.
std::optional<std::filesystem::path> ShippedDataFolder(const std::filesystem::path& executableDir);

// Copies what `shipped` holds into `player`, creating folders as needed; files the player
// already has are kept as they are. False when something could not be copied.
bool SeedDataFolder(const std::filesystem::path& shipped, const std::filesystem::path& player);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace glossimo {

// The file in the player's folder that lists, one path per line relative to the folder, every
// shipped file that was ever copied there (or that the player already had).
inline constexpr std::string_view kSeedRecordName = ".seeded";

// The player's own folder, where the game reads and writes its files:
// $XDG_DATA_HOME/glossimo, by default ~/.local/share/glossimo.
std::filesystem::path PlayerDataFolder();

// The data a new player starts with (Lib, Music, guide): the installed share folder found from
// the executable's folder (games/../share/glossimo, so a moved installation still finds it), or
// else, for a build that was never installed, the source tree's data folder. Nothing when
// neither holds a Lib folder.
std::optional<std::filesystem::path> ShippedDataFolder(const std::filesystem::path& executableDir);

// Copies each file of `shipped` into `player` once. Files named in the seed record are not
// copied again, so a file the player deleted stays deleted while a file shipped for the first
// time arrives; a file the player already has is kept and recorded. Hidden files (repository
// housekeeping such as .gitattributes) are never copied. A library that arrives in a folder
// seeded before, whose catalogue the player already has, joins the end of that catalogue when
// the shipped catalogue lists it; a folder without a seed record keeps its catalogue as it is.
// False when a file could not be copied (it is tried again next time), the catalogue or the record
// could not be written.
bool SeedDataFolder(const std::filesystem::path& shipped, const std::filesystem::path& player);

}  // namespace glossimo

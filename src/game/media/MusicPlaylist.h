// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace glossimo {

// The walk through the music folder: its files in name order, sub-folders passed over, and a
// fresh listing of the folder after the last file.
class MusicPlaylist {
  public:
    explicit MusicPlaylist(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Lists the folder again and goes back before its first file. A missing folder is empty.
    void Restart();
    // The next file, starting a new pass after the last one. Nothing when a whole pass finds
    // no file, so an empty folder never sends the music round in circles.
    std::optional<std::filesystem::path> Next();

  private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    std::size_t position_ = 0;
    bool foundInPass_ = false;
};

}  // namespace glossimo

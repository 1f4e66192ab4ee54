// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/media/MusicPlaylist.h"

#include <algorithm>
#include <system_error>

namespace glossimo {
namespace {
std::vector<std::filesystem::path> FilesInNameOrder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With an error code, a missing or unreadable folder lists nothing instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as a file.
        if (!entry.is_directory(typeError)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        // Names are compared by their native characters, case-sensitively, so "B.mp3" comes before
        // "a.mp3".
        return a.filename().native() < b.filename().native();
    });
    return files;
}
}  // namespace

void MusicPlaylist::Restart() {
    files_ = FilesInNameOrder(folder_);
    position_ = 0;
    foundInPass_ = false;
}

std::optional<std::filesystem::path> MusicPlaylist::Next() {
    for (;;) {
        if (position_ < files_.size()) {
            foundInPass_ = true;
            return files_[position_++];
        }
        // Restart lists the folder again, so files added since show up in the next pass. An empty
        // listing then ends the loop here.
        if (!foundInPass_) return std::nullopt;
        Restart();
    }
}

}  // namespace glossimo

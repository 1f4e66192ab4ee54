// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/LineList.h"

namespace glossimo {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

enum class Presence {
    Absent,   // nothing stands at the path: it, or a folder on the way, does not exist
    Present,  // a file, a folder, a link to itself or to nothing
    Unknown   // the path cannot be checked (too long, a link loop, a file on the way, no access)
};

// Whether something stands at the path; `problem` gets the system's reason when it is Unknown.
Presence CheckPresence(const std::filesystem::path& path, std::string& problem);

// True when something stands at the path, readable or not: a file, a folder, a link to itself
// or to nothing, and when the path cannot be checked, except that a file on the way counts as
// nothing there. The owners of the game's files ask PresentButUnreadable, which builds on
// this. An import, which must tell "taken" from "cannot check", uses CheckPresence.
bool IsPresent(const std::filesystem::path& path);

// Replaces the file atomically: the bytes are written beside it and renamed over it, so a
// failure (full disk, no permission, a crash) leaves the old file whole. False on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The file's lines as bytes, split as SplitLines splits them; nothing when it cannot be read.
std::optional<LineList> LoadLines(const std::filesystem::path& path);
// The lines joined as JoinLines joins them, replacing the file atomically; false on failure.
bool SaveLines(const std::filesystem::path& path, const LineList& lines);

}  // namespace glossimo

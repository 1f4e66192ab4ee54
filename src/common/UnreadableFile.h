// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

#include "common/FileIo.h"

namespace glossimo {

// The one rule of every owner that reads a file before it writes the file back. After a read
// that failed, the file is present but unreadable when anything stands at its path (a file the
// game may not read, a folder, a link to nothing or to itself, a path that cannot be checked):
// what it holds is unknown, so the owner leaves it alone and reports its own write as failed.
// Only when nothing stands there (the file or a folder on the way is missing) does the owner
// start afresh and create the file. A read that succeeded is never unreadable.
template <typename Contents>
bool PresentButUnreadable(const std::filesystem::path& path, const std::optional<Contents>& read) {
    return !read.has_value() && IsPresent(path);
}

}  // namespace glossimo

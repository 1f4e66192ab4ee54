// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

#include "records/HistoryRow.h"

namespace glossimo {

inline constexpr const char* kHistoryFileName = "History.csv";

struct HistoryRead {
    std::vector<HistoryRow> rows;  // in file order, oldest first
    int skippedLines = 0;          // damaged or foreign lines, the header not counted
};

// Every valid row of the file; a missing or unreadable file reads as no rows.
HistoryRead ReadHistory(const std::filesystem::path& file);

// Adds the row at the end, keeping every byte already in the file (damaged lines too), and
// replaces the file atomically. A new file starts with the header. False when the file is
// present but unreadable (see PresentButUnreadable) or the new one cannot be written; the old
// file is then left untouched.
bool AppendHistory(const std::filesystem::path& file, const HistoryRow& row);

}  // namespace glossimo

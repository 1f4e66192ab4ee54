// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryFile.h"

#include <string_view>

#include "common/LineList.h"

#include "common/FileIo.h"
#include "common/UnreadableFile.h"
#include "records/HistoryCsv.h"

namespace glossimo {
namespace {
// A UTF-8 byte order mark, dropped when it starts the file.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

HistoryRead ReadHistory(const std::filesystem::path& file) {
    HistoryRead read;
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return read;
    std::string_view text = *bytes;
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    for (const std::string& line : SplitLines(text)) {
        // Blank lines and header lines are skipped without counting as damaged.
        if (line == HistoryHeader() || line.empty()) continue;
        if (auto row = ParseHistoryLine(line)) {
            read.rows.push_back(std::move(*row));
        } else {
            ++read.skippedLines;
        }
    }
    return read;
}

bool AppendHistory(const std::filesystem::path& file, const HistoryRow& row) {
    std::optional<std::string> existing = ReadFileBytes(file);
    if (PresentButUnreadable(file, existing)) return false;
    std::string bytes = std::move(existing).value_or(std::string());
    // An empty or missing file gets the header first. A last line without a line break gets one,
    // so the new row starts its own line.
    if (bytes.empty()) {
        bytes = std::string(HistoryHeader()) + '\n';
    } else if (bytes.back() != '\n') {
        bytes += '\n';
    }
    bytes += FormatHistoryLine(row) + '\n';
    // The whole content, old bytes plus the new row, replaces the file at once.
    return WriteFileAtomically(file, bytes);
}

}  // namespace glossimo

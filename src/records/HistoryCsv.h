// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/HistoryRow.h"

// One line of the progress history file: comma-separated UTF-8 fields, a field quoted with
// '"' (doubled inside) when it holds a comma, a quote or a line break.
namespace glossimo {

// The file's first line, naming the columns.
std::string_view HistoryHeader();

// The row as one line without its line break. Seconds keep milliseconds, accuracy two
// decimals; line breaks inside the library name become spaces, so a row is always one line.
std::string FormatHistoryLine(const HistoryRow& row);

// The row of a line written by FormatHistoryLine, or nothing for any other line: the header,
// a damaged or foreign line, a line with a missing, extra or out-of-range field.
std::optional<HistoryRow> ParseHistoryLine(std::string_view line);

}  // namespace glossimo

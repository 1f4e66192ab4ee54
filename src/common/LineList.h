// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glossimo {

// An ordered list of lines as bytes, for the files whose owners work on their bytes line by line
// at the file edge: the score file, Config.ini (the settings store), History.csv and the data
// folder's record of what it copied. Text files are read as lines of text instead (TextFile.h).
using LineList = std::vector<std::string>;

// Splits at CR LF, a lone CR or a lone LF; a break at the very end adds no empty line.
LineList SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const LineList& lines);

}  // namespace glossimo

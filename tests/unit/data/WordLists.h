// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

namespace glossimo::test {

// A syllabus word list kept with the data tests: one lower-case word a line, "#" lines are
// notes. Empty when the file cannot be read.
std::set<std::string> LoadWordList(const std::string& fileName);

}  // namespace glossimo::test

#pragma once

#include <optional>
#include <string>

#include "common/LineList.h"
#include "game/BoardCell.h"
#include "library/WordLibrary.h"

namespace glossimo {

// The pair two cell texts make: the first round line equal, byte for byte, to first + "/" +
// second or to second + "/" + first; the line tells which text is the word.
std::optional<WordPair> FindPair(const LineList& roundPairs, const std::string& first,
                                 const std::string& second);

// The first round line the cell's text belongs to, looked up on the cell's own side (a word
// cell's text before the "/", a meaning's after it); nullptr when none holds it.
const std::string* LineOfCell(const LineList& roundPairs, const BoardCell& cell);

}  // namespace glossimo

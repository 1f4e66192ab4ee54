#pragma once

#include <optional>
#include <string>

#include "common/LineList.h"
#include "library/WordLibrary.h"

namespace glossimo {

// The pair two cell texts make: the first round line equal, byte for byte, to first + "/" +
// second or to second + "/" + first; the line tells which text is the word.
std::optional<WordPair> FindPair(const LineList& roundPairs, const std::string& first,
                                 const std::string& second);

}  // namespace glossimo

#pragma once

#include <string>
#include <string_view>

namespace glossimo {

// " " + text + " ", with every " sth " spelled out as " something ", then every " sb " as
// " somebody "; case-sensitive, left to right, matches never overlap.
std::string ExpandAbbreviations(std::string_view text);

// What the engine is given for a matched word: full stops become spaces, the abbreviations
// are spelled out, and the ends are trimmed.
std::string SpokenWord(std::string_view word);

}  // namespace glossimo

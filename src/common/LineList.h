#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glossimo {

// An ordered list of text lines, as the word pool, the round pairs, the score book and the
// settings store hold them.
using LineList = std::vector<std::string>;

// Splits at CR LF, a lone CR or a lone LF; a break at the very end adds no empty line.
LineList SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const LineList& lines);

}  // namespace glossimo

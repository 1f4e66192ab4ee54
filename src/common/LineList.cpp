// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LineList.h"

namespace glossimo {

LineList SplitLines(std::string_view bytes) {
    LineList lines;
    size_t start = 0;
    // The loop ends once start reaches the end, so a final break adds no empty line; "a\n\nb"
    // gives "a", "", "b", and empty input gives no lines.
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by an LF is a single break.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

std::string JoinLines(const LineList& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace glossimo

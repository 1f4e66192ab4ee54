/*
 * Turns each non-blank line into a pair numbered by its 1-based line, split at the first slash; a
 * line without one gives a one-field pair.
 */
#include "library/import/OwnLinesReader.h"

#include "common/ByteText.h"
#include "common/LineList.h"

namespace glossimo {

SourcePairs ReadOwnLines(std::string_view coreText) {
    SourcePairs pairs;
    const LineList lines = SplitLines(coreText);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        const int line = static_cast<int>(i) + 1;
        const size_t slash = lines[i].find('/');
        if (slash == std::string::npos) {
            pairs.push_back({line, lines[i], {}, false});
        } else {
            // Later slashes stay in the meaning: "a/b/c" gives "a" and "b/c".
            pairs.push_back({line, lines[i].substr(0, slash), lines[i].substr(slash + 1)});
        }
    }
    return pairs;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace glossimo {

// Two fields of one entry of an outside file, as the file holds them: not yet
// trimmed, swapped or checked. `line` is the 1-based line of the file where the entry starts.
struct SourcePair {
    int line = 0;
    QString first;
    QString second;
    bool hasSecond = true;  // false when the entry holds one field only
};

using SourcePairs = std::vector<SourcePair>;

}  // namespace glossimo

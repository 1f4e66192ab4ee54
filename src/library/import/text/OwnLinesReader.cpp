// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/OwnLinesReader.h"

#include "common/PlainText.h"

namespace glossimo {

std::optional<LineSplit> SplitAtFirstSlash(QStringView line) {
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0) return std::nullopt;
    // The slash itself belongs to neither field: "a/b/c" gives firstEnd 1 and secondStart 2, so
    // "a" and "b/c".
    return LineSplit{slash, slash + 1};
}

SourcePairs ReadSplitLines(const QString& text, LineSplitter splitter) {
    SourcePairs pairs;
    const QStringList lines = SplitPlainLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so each pair keeps the 1-based number of its
        // line in the text.
        if (TrimPlain(lines[i]).isEmpty()) continue;
        const int line = static_cast<int>(i) + 1;
        if (const auto split = splitter(lines[i])) {
            pairs.push_back(
                {line, lines[i].first(split->firstEnd), lines[i].sliced(split->secondStart)});
        } else {
            // An unsplit line keeps its whole text as the first field and has no second.
            pairs.push_back({line, lines[i], {}, false});
        }
    }
    return pairs;
}

SourcePairs ReadOwnLines(const QString& text) {
    return ReadSplitLines(text, SplitAtFirstSlash);
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/SpacedLinesReader.h"

#include <algorithm>

#include "library/import/PairRules.h"

namespace glossimo {

std::optional<LineSplit> SplitBeforeChinese(QStringView line) {
    const auto chinese = std::find_if(line.begin(), line.end(), IsChineseCharacter);
    if (chinese == line.end()) return std::nullopt;
    qsizetype meaningStart = chinese - line.begin();
    while (meaningStart > 0 && !line[meaningStart - 1].isSpace()) --meaningStart;
    // Reaching the line start means no whitespace came before the Chinese, so the first run holds
    // it.
    if (meaningStart == 0) return std::nullopt;
    qsizetype wordEnd = meaningStart;
    while (wordEnd > 0 && line[wordEnd - 1].isSpace()) --wordEnd;
    return LineSplit{wordEnd, meaningStart};
}

SourcePairs ReadSpacedLines(const QString& text) {
    return ReadSplitLines(text, SplitBeforeChinese);
}

}  // namespace glossimo

#include "library/import/text/SpacedLinesReader.h"

#include <algorithm>

#include "common/PlainText.h"
#include "library/import/PairRules.h"

namespace glossimo {

std::optional<SpaceSplit> SplitBeforeChinese(QStringView line) {
    const auto chinese = std::find_if(line.begin(), line.end(), IsChineseCharacter);
    if (chinese == line.end()) return std::nullopt;
    qsizetype meaningStart = chinese - line.begin();
    while (meaningStart > 0 && !line[meaningStart - 1].isSpace()) --meaningStart;
    if (meaningStart == 0) return std::nullopt;
    qsizetype wordEnd = meaningStart;
    while (wordEnd > 0 && line[wordEnd - 1].isSpace()) --wordEnd;
    return SpaceSplit{wordEnd, meaningStart};
}

SourcePairs ReadSpacedLines(const QString& text) {
    SourcePairs pairs;
    const QStringList lines = SplitPlainLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (TrimPlain(lines[i]).isEmpty()) continue;
        const int line = static_cast<int>(i) + 1;
        if (const auto split = SplitBeforeChinese(lines[i])) {
            pairs.push_back(
                {line, lines[i].first(split->wordEnd), lines[i].sliced(split->meaningStart)});
        } else {
            pairs.push_back({line, lines[i], {}, false});
        }
    }
    return pairs;
}

}  // namespace glossimo

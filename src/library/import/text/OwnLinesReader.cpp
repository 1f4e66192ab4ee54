#include "library/import/text/OwnLinesReader.h"

#include "common/PlainText.h"

namespace glossimo {

SourcePairs ReadOwnLines(const QString& text) {
    SourcePairs pairs;
    const QStringList lines = SplitPlainLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (TrimPlain(lines[i]).isEmpty()) continue;
        const int line = static_cast<int>(i) + 1;
        const qsizetype slash = lines[i].indexOf(u'/');
        if (slash < 0) {
            pairs.push_back({line, lines[i], {}, false});
        } else {
            pairs.push_back({line, lines[i].left(slash), lines[i].mid(slash + 1)});
        }
    }
    return pairs;
}

}  // namespace glossimo

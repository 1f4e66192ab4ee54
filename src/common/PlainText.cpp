// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PlainText.h"

namespace glossimo {
namespace {
bool IsTrimmed(QChar character) {
    // Compares UTF-16 code units, so spaces and control characters are trimmed and nothing above
    // space is.
    return character.unicode() <= 32;
}
}  // namespace

QString TrimPlain(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

QStringList SplitPlainLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\r' && text[at] != u'\n') continue;
        lines.append(text.mid(start, at - start));
        // CR LF is one break: the LF is skipped so that it does not close an extra empty line.
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
        start = at + 1;
    }
    // Text after the last break becomes the final line; a trailing break adds none, and empty text
    // gives an empty list.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

}  // namespace glossimo

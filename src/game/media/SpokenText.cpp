// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/media/SpokenText.h"

#include "common/PlainText.h"

namespace glossimo {

// The spaces around the text let an abbreviation at its very start or end match; since a match
// uses up its trailing space, in " sth sth " only the first is spelled out.
QString ExpandAbbreviations(const QString& text) {
    QString padded = u' ' + text + u' ';
    return padded.replace(QStringLiteral(" sth "), QStringLiteral(" something "))
        .replace(QStringLiteral(" sb "), QStringLiteral(" somebody "));
}

// Full stops go first, so "sth." becomes "sth " and still expands; the trim then drops the
// padding.
QString SpokenWord(const QString& word) {
    QString spoken = word;
    return TrimPlain(ExpandAbbreviations(spoken.replace(u'.', u' ')));
}

}  // namespace glossimo

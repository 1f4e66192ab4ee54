// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// " " + text + " ", with every " sth " spelled out as " something ", then every " sb " as
// " somebody "; case-sensitive, left to right, matches never overlap.
QString ExpandAbbreviations(const QString& text);

// What the engine is given for a matched word: full stops become spaces, the abbreviations
// are spelled out, and the ends are trimmed.
QString SpokenWord(const QString& word);

}  // namespace glossimo

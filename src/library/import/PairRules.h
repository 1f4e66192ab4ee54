// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include "library/import/ImportedWords.h"
#include "library/import/SourcePair.h"

namespace glossimo {

enum class SideOrder {
    Known,  // `first` is the English side
    Detect  // the side that holds Chinese in most of the first 200 entries is the meaning
};

// The rules every format shares: line breaks and tabs inside a field become one space;
// surrounding spaces go; the sides are swapped when Chinese stands first (SideOrder::Detect);
// a "/" in the word becomes the full-width "／", so that the library line splits where it
// should; entries with an empty side, or one field only, are skipped with their reason.
ImportedWords ApplyPairRules(SourcePairs pairs, SideOrder order);

// A first row naming its columns, such as "English,中文" or "Front\tBack": one field names
// the word's column and the other the meaning's (case is ignored). "word,单词" names the same
// side twice: it is a pair, a word and its meaning.
bool IsColumnNameRow(const SourcePair& pair);

// True when the text holds a Chinese (Han) character; when `c` is one.
bool HoldsChinese(QStringView text);
bool IsChineseCharacter(QChar c);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "library/import/SourcePair.h"
#include "library/import/text/OwnLinesReader.h"

namespace glossimo {

// Where a line of a list copied from a web page splits: the word ends where the last run of
// whitespace before the first Chinese character starts, and the meaning starts after that run.
// "give up  放弃" gives "give up" and "放弃", "apple n.苹果" gives "apple" and "n.苹果", and a
// meaning keeps the spaces inside it. So the word side never holds Chinese: a line with Chinese
// before its first whitespace ("T恤 T-shirt"), or with no Chinese at all, does not split.
std::optional<LineSplit> SplitBeforeChinese(QStringView line);

// Lines split with SplitBeforeChinese; a line that does not split has one field. Blank lines
// give nothing.
SourcePairs ReadSpacedLines(const QString& text);

}  // namespace glossimo

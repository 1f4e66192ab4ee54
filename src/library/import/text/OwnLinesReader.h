// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "library/import/SourcePair.h"

namespace glossimo {

// Where one line splits in two fields: the first ends at `firstEnd` and the second starts at
// `secondStart`, in UTF-16 code units of the line.
struct LineSplit {
    qsizetype firstEnd = 0;
    qsizetype secondStart = 0;
};
using LineSplitter = std::optional<LineSplit> (*)(QStringView line);

// Lines split where `splitter` says; a line it does not split has one field. Blank lines give
// nothing.
SourcePairs ReadSplitLines(const QString& text, LineSplitter splitter);

// A library line splits at its first "/"; a line without one does not split.
std::optional<LineSplit> SplitAtFirstSlash(QStringView line);

// Library lines, "word/meaning", split with SplitAtFirstSlash; a line without "/" has one field.
// Blank lines give nothing.
SourcePairs ReadOwnLines(const QString& text);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "library/import/ImportWatch.h"
#include "library/import/ImportedWords.h"

namespace glossimo {

// The pairs of an outside file, whatever its format, recognised from the content: KVTML 2,
// tab-separated text (with header lines and HTML), CSV (comma or semicolon), library lines
// "word/meaning", or lists copied from a web page, "give up  放弃" (see FindTextLayout); UTF-16,
// or GBK and UTF-8 line by line (see DecodePlainText);
// the first sheet of an .xlsx or .ods spreadsheet (see PairsFromSheet), or the notes of a
// flash-card deck package (see ReadDeck), whatever the file's name.
// A first row naming the columns and the header lines are counted in `headerLines`; blank
// lines give nothing. A text that gives no pair while lines of it hold no separator names its
// layout as SourceLayout::NotFound. A file that is no text (see WhyNoText), or whose lines are
// mostly neither UTF-8 nor GBK, is refused with no pairs, and so is a deck package whose collection
// cannot be read. A package is refused when it unpacks past kUnpackedBytesLimit or packs an
// entry absurdly tight (see ZipEntries), and a spreadsheet whose repeats reach past a sheet.
// `watch` may stop the reading of a package (Refusal::Stopped) and hears its progress.
ImportedWords ImportWords(std::string_view fileBytes, const ImportWatch& watch = {});

}  // namespace glossimo

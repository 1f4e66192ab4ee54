// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QStringList>
#include <optional>

#include "library/import/UnpackBudget.h"
#include "library/import/sheet/SheetRows.h"

namespace glossimo {

class ZipEntries;

// The shared strings of a workbook (xl/sharedStrings.xml): the text of each <si>, its runs
// joined, phonetic guides left out. Reading stops at the first XML error, or where the stream
// fails.
QStringList ReadSharedStrings(QIODevice& xml);
QStringList ReadSharedStrings(const QByteArray& xml);

// The rows of one worksheet's XML, read as it streams: shared strings ("s"), inline strings and
// formula strings are text; numbers and truth values are cells that are not text. A cell's
// column comes from its reference ("B7"), or follows the one before. A row with a cell that
// names a shared string past `sharedStrings` is left out and listed in rowsMissingText. The
// text cells take from shared strings is spent from `budget` (a thousand cells may name one
// long string): past it, the sheet is refused as UnpackedTooLarge; past kSheetRowsLimit rows,
// as TooManyPairs. Reading stops at the first XML error, keeping the rows before it.
SheetContent ReadXlsxSheet(QIODevice& xml, const QStringList& sharedStrings, UnpackBudget& budget);
SheetContent ReadXlsxSheet(const QByteArray& xml, const QStringList& sharedStrings);

// The first worksheet of an .xlsx workbook, as the workbook lists it, streamed from its entry;
// nothing when the zip is no workbook or its sheet cannot be opened. A package that overspends
// its budget or is stopped (see ZipEntries::Halt) is refused for that reason.
std::optional<SheetContent> ReadXlsx(ZipEntries& zip);

}  // namespace glossimo

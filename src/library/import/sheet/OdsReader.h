// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

#include "library/import/sheet/SheetRows.h"

namespace glossimo {

class ZipEntries;

// The rows of the first table of an OpenDocument spreadsheet's content.xml, read as it streams.
// Cells of value type "string" (or none, with text) are text; numbers, dates and truth values
// are not. Repeated rows and cells are counted (in 64 bits), never expanded: a filled cell
// repeated is copied only into the columns a pair may come from, and a filled row repeated gives
// one row. A repeat that reaches past kSheetRows rows or kSheetColumns columns refuses the sheet
// as SheetTooLarge; past kSheetRowsLimit filled rows, it is refused as TooManyPairs.
// Paragraphs of one cell are joined by a line break. Reading stops at the first XML error, or
// where the stream fails, keeping the rows before it.
SheetContent ReadOdsContent(QIODevice& xml);
SheetContent ReadOdsContent(const QByteArray& xml);

// The first table of an .ods file, streamed from its content.xml; nothing when the zip is no
// OpenDocument spreadsheet. A package that overspends its budget or is stopped (see
// ZipEntries::Halt) is refused for that reason.
std::optional<SheetContent> ReadOds(ZipEntries& zip);

}  // namespace glossimo

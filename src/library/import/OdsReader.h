#pragma once

#include <QByteArray>
#include <optional>

#include "library/import/SheetRows.h"

namespace glossimo {

class ZipEntries;

// The rows of the first table of an OpenDocument spreadsheet's content.xml. Cells of value type
// "string" (or none, with text) are text; numbers, dates and truth values are not. Repeated
// rows and cells count with their repeats, without ever being copied more than the text needs.
// Paragraphs of one cell are joined by a line break. Reading stops at the first XML error,
// keeping the rows before it.
SheetRows ReadOdsContent(const QByteArray& xml);

// The first table of an .ods file; nothing when the zip is no OpenDocument spreadsheet.
std::optional<SheetRows> ReadOds(const ZipEntries& zip);

}  // namespace glossimo

#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "library/import/SheetRows.h"

namespace glossimo {

class ZipEntries;

// The shared strings of a workbook (xl/sharedStrings.xml): the text of each <si>, its runs
// joined, phonetic guides left out. Reading stops at the first XML error.
QStringList ReadSharedStrings(const QByteArray& xml);

// The rows of one worksheet's XML: shared strings ("s"), inline strings and formula strings
// are text; numbers and truth values are cells that are not text. A cell's column comes from
// its reference ("B7"), or follows the one before. Reading stops at the first XML error,
// keeping the rows before it.
SheetRows ReadXlsxSheet(const QByteArray& xml, const QStringList& sharedStrings);

// The first worksheet of an .xlsx workbook, as the workbook lists it; nothing when the zip is
// no workbook or its sheet cannot be read.
std::optional<SheetRows> ReadXlsx(const ZipEntries& zip);

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Spreadsheet files written for tests and benchmarks, in memory: a zip through QuaZip and the
// sheet XML as the office programs write it.
namespace glossimo::test {

// Rows of cells; an empty cell is left out of the row. A cell that reads as a number is stored
// as a number, any other as text.
using SheetTable = std::vector<std::vector<QString>>;

// Entries packed with deflate at `level` (0 stores them).
std::string ZipBytes(const std::vector<std::pair<QString, QByteArray>>& entries, int level = 6);

enum class XlsxStrings { Shared, Inline };

// A workbook whose first sheet holds `rows`; `otherSheet`, when given, is a second sheet that
// the workbook lists after it but stores as sheet1.xml, so a reader must follow the workbook.
// The shared strings file holds only the first `sharedStringsKept` strings (in the order the
// cells of `rows`, then of `otherSheet`, name them), so that later cells name missing ones.
std::string XlsxBytes(const SheetTable& rows, XlsxStrings strings = XlsxStrings::Shared,
                      const SheetTable& otherSheet = {},
                      qsizetype sharedStringsKept = std::numeric_limits<qsizetype>::max());

// A workbook whose one sheet is `sheetXml` and whose shared strings are `sharedStringsXml`, as
// they stand, each packed with `level` (0 stores them, 9 packs them as tight as deflate can).
std::string XlsxPackage(const QByteArray& sheetXml, const QByteArray& sharedStringsXml,
                        int level = 6);

// An OpenDocument spreadsheet whose first table holds `rows` (the first inside header rows),
// with the repeated empty cells and rows an office program writes after the data, and a second
// table.
std::string OdsBytes(const SheetTable& rows);

// An OpenDocument spreadsheet whose first table's content is `tableXml` as it stands (rows,
// cells and repeats in the "table:" and "text:" namespaces), and a second table.
std::string OdsBytesOfTable(const QString& tableXml);

// A cell of an .ods table holding `text` as a string, repeated `repeats` times when given.
QString OdsTextCell(const QString& text, const QString& repeats = {});

}  // namespace glossimo::test

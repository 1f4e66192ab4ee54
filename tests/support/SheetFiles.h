#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

// Spreadsheet files written for tests and benchmarks, in memory: a zip through QuaZip and the
// sheet XML as the office programs write it.
namespace glossimo::test {

// Rows of cells; an empty cell is left out of the row. A cell that reads as a number is stored
// as a number, any other as text.
using SheetTable = std::vector<std::vector<QString>>;

std::string ZipBytes(const std::vector<std::pair<QString, QByteArray>>& entries);

enum class XlsxStrings { Shared, Inline };

// A workbook whose first sheet holds `rows`; `otherSheet`, when given, is a second sheet that
// the workbook lists after it but stores as sheet1.xml, so a reader must follow the workbook.
std::string XlsxBytes(const SheetTable& rows, XlsxStrings strings = XlsxStrings::Shared,
                      const SheetTable& otherSheet = {});

// An OpenDocument spreadsheet whose first table holds `rows` (the first inside header rows),
// with the repeated empty cells and rows an office program writes after the data, and a second
// table.
std::string OdsBytes(const SheetTable& rows);

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The XML inside a spreadsheet import: any bytes read as an .xlsx worksheet (with the bytes'
// own shared strings) and as an .ods content.xml, and the pairs taken from the rows. Bytes that
// start as a zip are also imported whole, as a package: hostile spreadsheets (repeats past the
// sheet, bombs, cells naming missing strings) are seeds.
#include <QByteArray>
#include <string_view>

#include "FuzzCheck.h"
#include "library/import/WordImport.h"
#include "library/import/sheet/OdsReader.h"
#include "library/import/sheet/XlsxReader.h"

namespace glossimo::fuzz {
namespace {
// Rows have real numbers and hold cells in real columns; pairs name a row.
void CheckRows(const SheetRows& rows) {
    for (const SheetRow& row : rows) {
        Require(row.number >= 1, "a row has a number");
        Require(!row.cells.empty(), "a row holds a cell");
        for (const SheetCell& cell : row.cells) {
            Require(cell.column >= 0, "a cell has a column");
            Require(!cell.text.isEmpty(), "a cell holds text");
        }
    }
    for (const SourcePair& pair : PairsFromSheet(rows)) {
        Require(pair.line >= 1, "a pair names its row");
    }
}
}  // namespace
}  // namespace glossimo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::CheckRows(ReadXlsxSheet(xml, ReadSharedStrings(xml)).rows);
    fuzz::CheckRows(ReadOdsContent(xml).rows);
    const std::string_view bytes(xml.constData(), static_cast<std::size_t>(xml.size()));
    if (bytes.starts_with("PK\x03\x04")) {
        const ImportedWords words = ImportWords(bytes);
        fuzz::Require(words.pairs.size() <= kImportPairsLimit + 1, "a package stops at the limit");
    }
    return 0;
}

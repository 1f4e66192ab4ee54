// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFiles.h"

#include <quazip.h>
#include <quazipfile.h>

#include <zlib.h>

#include <QBuffer>
#include <algorithm>

namespace glossimo::test {
namespace {
bool IsNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Escapes &, < and > (and quotes), so text such as "a<b" stays one XML text node.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Zero-based column index to spreadsheet letters, in base 26 without a zero digit: 0 gives "A", 25
// gives "Z", and 26 becomes 27, which gives 'A' and then 1, another 'A', so "AA".
QString ColumnName(int column) {
    QString name;
    for (++column; column > 0; column = (column - 1) / 26) {
        name.prepend(QChar('A' + (column - 1) % 26));
    }
    return name;
}

// One worksheet's XML, with rows numbered from 1 and each cell addressed by letter and row. Text
// cells go to `shared` unless they are inline.
QByteArray XlsxSheet(const SheetTable& rows, XlsxStrings strings, QStringList& shared) {
    QString xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        const QString number = QString::number(r + 1);
        xml += R"(<row r=")" + number + R"(">)";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const QString& text = rows[r][c];
            // Empty cells are skipped, so the row carries a gap and a reader must place later
            // cells by their address.
            if (text.isEmpty()) continue;
            const QString reference = ColumnName(static_cast<int>(c)) + number;
            // A number is written as a bare value with no type attribute, which a reader takes as
            // numeric.
            if (IsNumber(text)) {
                xml += R"(<c r=")" + reference + R"("><v>)" + text + "</v></c>";
            } else if (strings == XlsxStrings::Inline) {
                xml += R"(<c r=")" + reference + R"(" t="inlineStr"><is><t>)" + Escaped(text) +
                       "</t></is></c>";
            } else {
                // Each text cell appends its own entry, even a repeated one, and its index is its
                // place in the list. Since `shared` is carried across both sheets, the second
                // sheet's indices go on from the first's.
                shared.push_back(text);
                xml += R"(<c r=")" + reference + R"(" t="s"><v>)" +
                       QString::number(shared.size() - 1) + "</v></c>";
            }
        }
        xml += "</row>";
    }
    return (xml + "</sheetData></worksheet>").toUtf8();
}

// The shared strings part, cut to the first `kept` entries; the default maximum keeps all of them.
QByteArray SharedStrings(const QStringList& shared, qsizetype kept) {
    QString xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    for (const QString& text : shared.first(std::min(kept, shared.size()))) {
        xml += "<si><t>" + Escaped(text) + "</t></si>";
    }
    return (xml + "</sst>").toUtf8();
}

// The workbook lists sheet2.xml first, so that a reader must follow it to the first sheet.
const QByteArray kWorkbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Words" sheetId="1" r:id="rId2"/><sheet name="Other" sheetId="2" r:id="rId1"/></sheets></workbook>)";
// rId1 points to sheet1.xml and rId2 to sheet2.xml, so the first listed sheet, "Words" (rId2),
// lives in sheet2.xml.
const QByteArray kWorkbookLinks = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/></Relationships>)";

// Unlike the xlsx writer, an empty cell is kept as an empty element, so it still takes up a
// column.
QString OdsCell(const QString& text) {
    if (text.isEmpty()) return "<table:table-cell/>";
    // A number is written both as a float value and as its display text.
    if (IsNumber(text)) {
        return R"(<table:table-cell office:value-type="float" office:value=")" + text +
               R"("><text:p>)" + text + "</text:p></table:table-cell>";
    }
    return OdsTextCell(text);
}
}  // namespace

QString OdsTextCell(const QString& text, const QString& repeats) {
    // The repeat attribute is written only when `repeats` is given, so a cell without it stands
    // for one column.
    const QString repeated =
        repeats.isEmpty() ? QString() : R"( table:number-columns-repeated=")" + repeats + '"';
    return R"(<table:table-cell office:value-type="string")" + repeated + "><text:p>" +
           Escaped(text) + "</text:p></table:table-cell>";
}

// The archive is built in a memory buffer, with entries in the order given.
std::string ZipBytes(const std::vector<std::pair<QString, QByteArray>>& entries, int level) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& [name, content] : entries) {
        QuaZipFile file(&zip);
        // Level 0 selects method 0 (stored); any other level selects deflate at that level.
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0,
                  level == 0 ? 0 : Z_DEFLATED, level);
        file.write(content);
        file.close();
    }
    zip.close();
    return bytes.toStdString();
}

std::string XlsxBytes(const SheetTable& rows, XlsxStrings strings, const SheetTable& otherSheet,
                      qsizetype sharedStringsKept) {
    QStringList shared;
    // The first sheet is written before the other, so the shared string indices follow the order
    // in which those cells appear.
    const QByteArray first = XlsxSheet(rows, strings, shared);
    const QByteArray second = XlsxSheet(otherSheet, strings, shared);
    // `rows` is stored as sheet2.xml and `otherSheet` as sheet1.xml, the reverse of their order in
    // the workbook.
    return ZipBytes({{"[Content_Types].xml", "<Types/>"},
                     {"xl/workbook.xml", kWorkbook},
                     {"xl/_rels/workbook.xml.rels", kWorkbookLinks},
                     {"xl/sharedStrings.xml", SharedStrings(shared, sharedStringsKept)},
                     {"xl/worksheets/sheet1.xml", second},
                     {"xl/worksheets/sheet2.xml", first}});
}

// The given XML goes in unchanged as sheet2.xml, the part that the workbook's first sheet "Words"
// points to.
std::string XlsxPackage(const QByteArray& sheetXml, const QByteArray& sharedStringsXml, int level) {
    return ZipBytes({{"[Content_Types].xml", "<Types/>"},
                     {"xl/workbook.xml", kWorkbook},
                     {"xl/_rels/workbook.xml.rels", kWorkbookLinks},
                     {"xl/sharedStrings.xml", sharedStringsXml},
                     {"xl/worksheets/sheet2.xml", sheetXml}},
                    level);
}

std::string OdsBytes(const SheetTable& rows) {
    // The column declaration and each row's 1021 trailing empty cells pad the table to 1024
    // columns when a row has three cells.
    QString xml = R"(<table:table-column table:number-columns-repeated="3"/>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        // The first row as a print header, as an office program writes a row repeated on pages.
        if (r == 0) xml += "<table:table-header-rows>";
        xml += "<table:table-row>";
        for (const QString& text : rows[r]) xml += OdsCell(text);
        xml += R"(<table:table-cell table:number-columns-repeated="1021"/></table:table-row>)";
        if (r == 0) xml += "</table:table-header-rows>";
    }
    // One row element that stands for 1048570 empty rows of 1024 cells, so a reader must honour
    // the repeat counts rather than expand them.
    xml +=
        R"(<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>)";
    return OdsBytesOfTable(xml);
}

// The given table content becomes the "Words" table, followed by an "Other" table with the cells
// "other" and "别的", all inside content.xml.
std::string OdsBytesOfTable(const QString& tableXml) {
    QString xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="Words">)";
    xml += tableXml + "</table:table>";
    xml += R"(<table:table table:name="Other"><table:table-row>)" + OdsCell("other") +
           OdsCell("别的") +
           "</table:table-row></table:table></office:spreadsheet></office:body></"
           "office:document-content>";
    // The mimetype entry is written first, ahead of content.xml.
    return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                     {"content.xml", xml.toUtf8()}});
}

}  // namespace glossimo::test

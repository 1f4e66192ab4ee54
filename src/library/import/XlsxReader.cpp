/*
 * Reads the first worksheet of an .xlsx zip into rows of cells. ReadXlsx checks for the workbook,
 * loads the shared-string table and asks FirstSheetEntry which entry holds the first sheet. It
 * then hands that sheet's XML to SheetParser. FirstSheetEntry follows the first <sheet>'s
 * relationship id through the workbook's link file, falling back to xl/worksheets/sheet1.xml.
 * SheetParser streams the sheet once, replacing shared-string indexes with the table's strings;
 * both the table and inline strings go through InlineText.
 */
#include "library/import/XlsxReader.h"

#include <QXmlStreamReader>

#include "library/import/ZipEntries.h"

namespace glossimo {
namespace {
const QString kWorkbook = QStringLiteral("xl/workbook.xml");
const QString kWorkbookLinks = QStringLiteral("xl/_rels/workbook.xml.rels");

// "AB12" -> 27 (0-based column); -1 without letters.
int ColumnOf(QStringView reference) {
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        // Any character outside A–Z ends the letters, digits and lowercase alike, so "ab1" has no
        // letters and gives -1.
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) break;
        // Trace of "AB12": A gives 1, then B gives 1*26+2 = 28, then '1' stops the loop, and 28-1
        // = 27.
        column = column * 26 + (c.unicode() - 'A' + 1);
        // A fourth letter makes the reference invalid, so the largest column is "ZZZ" = 18277.
        if (++letters > 3) return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

// The text of the <t> elements inside the current element, phonetic runs (<rPh>) left out.
QString InlineText(QXmlStreamReader& xml) {
    QString text;
    // The name is kept so the loop can stop at the end tag of the element it started in.
    const QString end = xml.name().toString();
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == end) break;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("rPh")) {
            // A phonetic run is skipped whole, <t> elements inside it included.
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("t")) {
            // Runs are joined, so <r><t>give</t></r><r><t> up</t></r> gives "give up".
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return text;
}

class SheetParser {
  public:
    SheetParser(const QByteArray& xml, const QStringList& shared) : xml_(xml), shared_(shared) {}

    SheetRows Parse() {
        while (!xml_.atEnd() && !xml_.hasError()) {
            if (xml_.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == QLatin1String("row")) ReadRow();
        }
        return std::move(rows_);
    }

  private:
    void ReadRow() {
        bool ok = false;
        const int number = xml_.attributes().value(QLatin1String("r")).toInt(&ok);
        // A row without a positive "r" follows the previous one: after row 5 it is row 6.
        SheetRow row{ok && number > 0 ? number : lastRow_ + 1, {}};
        lastRow_ = row.number;
        int column = 0;
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("c")) {
                xml_.skipCurrentElement();
                continue;
            }
            const int referenced = ColumnOf(xml_.attributes().value(QLatin1String("r")));
            // A cell without a usable reference takes the column after the previous cell: after
            // "B3" comes column 2.
            column = referenced >= 0 ? referenced : column;
            SheetCell cell = ReadCell(column++);
            // Empty cells are dropped, so a row's cells may skip columns; each cell keeps its own
            // column.
            if (!cell.text.isEmpty()) row.cells.push_back(std::move(cell));
        }
        // A row cut short by an XML error is dropped, and that error also ends Parse's loop.
        if (!row.cells.empty() && !xml_.hasError()) rows_.push_back(std::move(row));
    }

    SheetCell ReadCell(int column) {
        const QString type = xml_.attributes().value(QLatin1String("t")).toString();
        // Only "s", "str" and "inlineStr" are text; any other type, or none, is not.
        SheetCell cell{column,
                       {},
                       type == QLatin1String("s") || type == QLatin1String("str") ||
                           type == QLatin1String("inlineStr")};
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("v")) {
                cell.text = xml_.readElementText();
            } else if (xml_.name() == QLatin1String("is")) {
                cell.text = InlineText(xml_);
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = cell.text.toInt(&ok);
            // A non-numeric or out-of-range index, such as 3 with three shared strings, gives
            // empty text, so ReadRow drops the cell.
            cell.text = ok && index >= 0 && index < shared_.size() ? shared_[index] : QString();
        }
        return cell;
    }

    QXmlStreamReader xml_;
    // The list is only referenced, so it must outlive the parser.
    const QStringList& shared_;
    SheetRows rows_;
    int lastRow_ = 0;
};

// The id of the first <sheet> in the workbook.
QString FirstSheetId(const QByteArray& workbook) {
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                // The local name matches, so a namespaced r:id qualifies; a sheet without one lets
                // the search go on.
                if (attribute.name() == QLatin1String("id")) return attribute.value().toString();
            }
        }
    }
    return {};
}

// The zip entry that the workbook's link `id` points at.
QString LinkTarget(const QByteArray& links, const QString& id) {
    QXmlStreamReader xml(links);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.attributes().value(QLatin1String("Id")) != id) {
            continue;
        }
        const QString target = xml.attributes().value(QLatin1String("Target")).toString();
        // "/xl/worksheets/a.xml" loses its slash; "worksheets/a.xml" is relative to xl/ and
        // becomes "xl/worksheets/a.xml".
        return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    return {};
}

QString FirstSheetEntry(const ZipEntries& zip) {
    const auto workbook = zip.Read(kWorkbook);
    const auto links = zip.Read(kWorkbookLinks);
    if (workbook && links) {
        const QString target = LinkTarget(*links, FirstSheetId(*workbook));
        // A target that the zip does not hold falls back as a missing link does.
        if (zip.Has(target)) return target;
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}
}  // namespace

QStringList ReadSharedStrings(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    QStringList strings;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("si")) {
            // One string per <si>, empty ones included, so the list's index i stays shared string
            // i.
            strings.push_back(InlineText(reader));
        }
    }
    return strings;
}

SheetRows ReadXlsxSheet(const QByteArray& xml, const QStringList& sharedStrings) {
    return SheetParser(xml, sharedStrings).Parse();
}

std::optional<SheetRows> ReadXlsx(const ZipEntries& zip) {
    if (!zip.Has(kWorkbook)) return std::nullopt;
    // Without xl/sharedStrings.xml the list is empty, and every "s" cell reads empty and is
    // dropped.
    const QStringList shared =
        ReadSharedStrings(zip.Read(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    const auto sheet = zip.Read(FirstSheetEntry(zip));
    if (!sheet) return std::nullopt;
    return ReadXlsxSheet(*sheet, shared);
}

}  // namespace glossimo

/*
 * Reads the first table of an OpenDocument spreadsheet into numbered rows of non-empty cells.
 * ReadOds checks the zip's mimetype entry before reading content.xml, and ReadOdsContent hands
 * that XML to a ContentParser. The parser walks to the first table element, then descends through
 * row groups, rows and cells. It keeps the next sheet row number in nextRow_ and a column counter
 * per row, so repeated rows and cells advance the numbering.
 */
#include "library/import/OdsReader.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "library/import/ZipEntries.h"

namespace glossimo {
namespace {
// Cells beyond this column are never word or meaning; repeats past it are only counted.
constexpr int kLastColumn = 256;

// An absent, non-numeric or non-positive count gives 1, as does "1"; "3" gives 3.
int Repeats(const QXmlStreamReader& xml, QLatin1String attribute) {
    bool ok = false;
    const int count = xml.attributes().value(attribute).toInt(&ok);
    return ok && count > 1 ? count : 1;
}

class ContentParser {
  public:
    explicit ContentParser(const QByteArray& xml) : xml_(xml) {}

    SheetRows Parse() {
        while (!xml_.atEnd() && !xml_.hasError()) {
            if (xml_.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == QLatin1String("table")) {
                ReadRows();
                // Content after the first table is never read.
                break;  // the first table only
            }
        }
        // rows_ is moved out, so each parser yields its rows once.
        return std::move(rows_);
    }

  private:
    // The rows of the current element up to its end, those inside row groups included.
    void ReadRows() {
        // readNextStartElement returns false at the end tag of the element being read, so each
        // recursive call stops at the end of its own group.
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name == QLatin1String("table-row")) {
                ReadRow();
            } else if (name == QLatin1String("table-rows") ||
                       name == QLatin1String("table-row-group") ||
                       name == QLatin1String("table-header-rows")) {
                ReadRows();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void ReadRow() {
        // A repeated row is stored once, under the number of its first repeat; only nextRow_
        // counts the repeats.
        const int repeats = Repeats(xml_, QLatin1String("table:number-rows-repeated"));
        SheetRow row{nextRow_, {}};
        int column = 0;
        while (xml_.readNextStartElement()) {
            // The repeat count is read before the name check, so a non-cell element with a repeat
            // count also moves the column on.
            const int cellRepeats = Repeats(xml_, QLatin1String("table:number-columns-repeated"));
            if (xml_.name() != QLatin1String("table-cell")) {
                xml_.skipCurrentElement();
            } else {
                const SheetCell cell = ReadCell(column);
                // An empty cell adds nothing but still takes up its columns. A cell "a" at column
                // 2, repeated 3 times, adds cells at columns 2, 3 and 4.
                for (int i = 0; i < cellRepeats && !cell.text.isEmpty() && column + i < kLastColumn;
                     ++i) {
                    row.cells.push_back({column + i, cell.text, cell.isText});
                }
            }
            // The column never passes kLastColumn, however large the repeat count.
            column = std::min(column + cellRepeats, kLastColumn);
        }
        // Rows without text still count, so a row after five empty rows is numbered 6 higher.
        nextRow_ += repeats;
        // A row that an XML error cut short is dropped.
        if (!row.cells.empty() && !xml_.hasError()) rows_.push_back(std::move(row));
    }

    SheetCell ReadCell(int column) {
        const QString type = xml_.attributes().value(QLatin1String("office:value-type")).toString();
        // A cell without a value type counts as text.
        SheetCell cell{column, {}, type.isEmpty() || type == QLatin1String("string")};
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("p")) {
                // No break is added before the first non-empty text, so a leading empty paragraph
                // vanishes: "<p/><p>x</p>" gives "x".
                if (!cell.text.isEmpty()) cell.text += QLatin1Char('\n');
                cell.text += xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        return cell;
    }

    QXmlStreamReader xml_;
    SheetRows rows_;
    int nextRow_ = 1;
};
}  // namespace

SheetRows ReadOdsContent(const QByteArray& xml) {
    return ContentParser(xml).Parse();
}

std::optional<SheetRows> ReadOds(const ZipEntries& zip) {
    const auto mimetype = zip.Read(QStringLiteral("mimetype"));
    // A prefix match, so any mimetype starting with the spreadsheet type passes.
    if (!mimetype || !mimetype->startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
        return std::nullopt;
    }
    const auto content = zip.Read(QStringLiteral("content.xml"));
    if (!content) return std::nullopt;
    return ReadOdsContent(*content);
}

}  // namespace glossimo

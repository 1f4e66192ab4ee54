// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/sheet/OdsReader.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <algorithm>
#include <limits>
#include <memory>

#include "library/import/ZipEntries.h"

namespace glossimo {
namespace {
// Cells beyond this column are never word or meaning; repeats past it are only counted.
constexpr qint64 kLastColumn = 256;

// The repeat count the attribute names: 1 when it names none, and more than any sheet holds when
// its digits overflow 64 bits.
qint64 Repeats(const QXmlStreamReader& xml, QLatin1String attribute) {
    const QStringView value = xml.attributes().value(attribute);
    bool ok = false;
    // "3" gives 3; "0", "-2", "abc" or no attribute give 1; digits too long for 64 bits give the
    // maximum, which any limit check refuses.
    const qint64 count = value.toLongLong(&ok);
    if (ok) return std::max<qint64>(count, 1);
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(),
                                                        [](QChar c) { return c.isDigit(); });
    return digits ? std::numeric_limits<qint64>::max() : 1;
}

class ContentParser {
  public:
    // The reader pulls from the device as it parses, so a zip stream unpacks only as far as the
    // XML is read.
    explicit ContentParser(QIODevice& xml) : xml_(&xml) {}

    SheetContent Parse() {
        while (!xml_.atEnd() && !xml_.hasError()) {
            if (xml_.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == QLatin1String("table")) {
                ReadRows();
                break;  // the first table only
            }
        }
        return std::move(content_);
    }

  private:
    // The rows of the current element up to its end, those inside row groups included.
    void ReadRows() {
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name == QLatin1String("table-row")) {
                ReadRow();
            } else if (name == QLatin1String("table-rows") ||
                       name == QLatin1String("table-row-group") ||
                       name == QLatin1String("table-header-rows")) {
                // Row groups may nest; their rows count in the same sequence as the others.
                ReadRows();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    // Counts compare with what is left of the sheet, so that no sum can overflow.
    void ReadRow() {
        const qint64 repeats = Repeats(xml_, QLatin1String("table:number-rows-repeated"));
        // The repeats are compared with the rows left, not added to nextRow_, so a maximal count
        // cannot overflow. At nextRow_ = 1 the whole sheet is left.
        if (repeats > kSheetRows - (nextRow_ - 1)) return Refuse(Refusal::SheetTooLarge);
        // Repeated rows are stored once, under the first row's number.
        SheetRow row{static_cast<int>(nextRow_), {}};
        qint64 column = 0;
        while (xml_.readNextStartElement()) {
            const qint64 cellRepeats =
                Repeats(xml_, QLatin1String("table:number-columns-repeated"));
            // Every child of the row advances the columns by its repeats, including children that
            // are skipped and give no cell.
            if (cellRepeats > kSheetColumns - column) return Refuse(Refusal::SheetTooLarge);
            if (xml_.name() != QLatin1String("table-cell")) {
                xml_.skipCurrentElement();
            } else {
                // Cells at or past kLastColumn are still read so the parser moves on, but the copy
                // loop below then gives nothing.
                const SheetCell cell = ReadCell(static_cast<int>(std::min(column, kLastColumn)));
                const qint64 end = std::min(column + cellRepeats, kLastColumn);
                // Column 2 with 3 repeats and text "x" gives cells 2, 3 and 4. Column 10 with a
                // million repeats stops at 255, and empty text gives none.
                for (qint64 at = column; at < end && !cell.text.isEmpty(); ++at) {
                    row.cells.push_back({static_cast<int>(at), cell.text, cell.isText});
                }
            }
            column += cellRepeats;
        }
        // Empty rows still advance the numbering, so later rows keep their sheet row numbers.
        nextRow_ += repeats;
        if (row.cells.empty() || xml_.hasError()) return;
        content_.rows.push_back(std::move(row));
        // The row that passes the limit is kept, but the refusal ends the reading.
        if (content_.rows.size() > kSheetRowsLimit) Refuse(Refusal::TooManyPairs);
    }

    void Refuse(Refusal refusal) {
        content_.refusal = refusal;
        // The raised error makes every read loop return, so Parse ends with the rows gathered so
        // far.
        xml_.raiseError();
    }

    SheetCell ReadCell(int column) {
        const QString type = xml_.attributes().value(QLatin1String("office:value-type")).toString();
        // A cell with no value type, or "string", is text; numbers and dates are not, though their
        // <p> text is still kept.
        SheetCell cell{column, {}, type.isEmpty() || type == QLatin1String("string")};
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("p")) {
                // Paragraphs of one cell are joined with newlines.
                if (!cell.text.isEmpty()) cell.text += QLatin1Char('\n');
                cell.text += xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        return cell;
    }

    QXmlStreamReader xml_;
    SheetContent content_;
    qint64 nextRow_ = 1;
};
}  // namespace

SheetContent ReadOdsContent(QIODevice& xml) {
    return ContentParser(xml).Parse();
}

SheetContent ReadOdsContent(const QByteArray& xml) {
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return ReadOdsContent(buffer);
}

std::optional<SheetContent> ReadOds(ZipEntries& zip) {
    const auto mimetype = zip.Read(QStringLiteral("mimetype"));
    if (!mimetype || !mimetype->startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
        return std::nullopt;
    }
    const std::unique_ptr<QIODevice> content = zip.Open(QStringLiteral("content.xml"));
    // Open gives nothing both for an overspent or stopped package and for a missing entry. Halt
    // tells a refusal apart from a sheet that is simply absent.
    if (const auto halt = zip.Halt()) return SheetContent{{}, {}, halt};
    if (!content) return std::nullopt;
    SheetContent read = ReadOdsContent(*content);
    // A stream that fails partway looks to the parser like truncated XML. Halt shows it was the
    // budget or a stop, which then names the refusal.
    if (const auto halt = zip.Halt()) read.refusal = halt;
    return read;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/sheet/XlsxReader.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <memory>

#include "library/import/ZipEntries.h"

namespace glossimo {
namespace {
const QString kWorkbook = QStringLiteral("xl/workbook.xml");
const QString kWorkbookLinks = QStringLiteral("xl/_rels/workbook.xml.rels");

// "AB12" -> 27 (0-based column); -1 without letters.
int ColumnOf(QStringView reference) {
    // Letters are read as bijective base 26: "AB12" gives 1 * 26 + 2 = 28, less one for 0-based,
    // so 27.
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        // Only capital letters count; the row digits, or any other character, end the letters.
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        // Four or more letters give -1, the same as none, so ReadRow falls back to the column
        // after the previous cell.
        if (++letters > 3) return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

// The text of the <t> elements inside the current element, phonetic runs (<rPh>) left out.
QString InlineText(QXmlStreamReader& xml) {
    QString text;
    // The loop runs until the first end tag carrying this element's name.
    const QString end = xml.name().toString();
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == end) break;
        if (!xml.isStartElement()) continue;
        // A phonetic run is skipped whole, so its <t> text is not appended.
        if (xml.name() == QLatin1String("rPh")) {
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("t")) {
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return text;
}

// Reads one worksheet in a single pass from its own QXmlStreamReader over the device. The shared
// strings and the budget are held by reference and must outlive Parse. A refusal is reported by
// raising an XML error, which ends every reading loop at once.
class SheetParser {
  public:
    SheetParser(QIODevice& xml, const QStringList& shared, UnpackBudget& budget)
        : xml_(&xml), shared_(shared), budget_(budget) {}

    SheetContent Parse() {
        while (!xml_.atEnd() && !xml_.hasError()) {
            // Only <row> elements are read; everything else, including the sheetData wrapper, is
            // stepped through.
            if (xml_.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == QLatin1String("row")) ReadRow();
        }
        // content_ is moved out, so Parse gives its result once.
        return std::move(content_);
    }

  private:
    void ReadRow() {
        bool ok = false;
        const int number = xml_.attributes().value(QLatin1String("r")).toInt(&ok);
        // Without a usable positive "r", a row takes the number after the previous one, so rows
        // without it count 1, 2, 3.
        SheetRow row{ok && number > 0 ? number : lastRow_ + 1, {}};
        lastRow_ = row.number;
        int column = 0;
        bool missingText = false;
        // readNextStartElement returns false at </row>, so this loop reads exactly the row's
        // children.
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("c")) {
                xml_.skipCurrentElement();
                continue;
            }
            const int referenced = ColumnOf(xml_.attributes().value(QLatin1String("r")));
            // A cell without a reference takes the column after the previous cell: "C1" then an
            // unreferenced cell give columns 2 and 3.
            column = referenced >= 0 ? referenced : column;
            std::optional<SheetCell> cell = ReadCell(column++);
            // One missing shared string sends the whole row to rowsMissingText, its other cells
            // dropped with it.
            if (!cell) {
                missingText = true;
            } else if (!cell->text.isEmpty()) {
                row.cells.push_back(std::move(*cell));
            }
        }
        // A row cut short by an XML error, including one raised by Refuse inside ReadCell, is not
        // kept.
        if (xml_.hasError()) return;
        if (missingText) {
            content_.rowsMissingText.push_back(row.number);
        } else if (!row.cells.empty()) {
            content_.rows.push_back(std::move(row));
        }
        // Checked after the push, so a refused sheet keeps kSheetRowsLimit + 1 rows.
        if (content_.rows.size() > kSheetRowsLimit) Refuse(Refusal::TooManyPairs);
    }

    void Refuse(Refusal refusal) {
        content_.refusal = refusal;
        // raiseError makes hasError true, which stops ReadRow, ReadCell and Parse alike.
        xml_.raiseError();
    }

    // The cell; nothing when it names a shared string that is missing. Shared text is taken by
    // reference (QString shares its storage), its length spent from the budget.
    std::optional<SheetCell> ReadCell(int column) {
        const QString type = xml_.attributes().value(QLatin1String("t")).toString();
        SheetCell cell{column,
                       {},
                       type == QLatin1String("s") || type == QLatin1String("str") ||
                           type == QLatin1String("inlineStr")};
        // The last <v> or <is> read sets the text; other children are skipped.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("v")) {
                cell.text = xml_.readElementText();
            } else if (xml_.name() == QLatin1String("is")) {
                cell.text = InlineText(xml_);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // For a shared string, <v> holds its index into shared_; a cell cut by an XML error is not
        // resolved.
        if (type == QLatin1String("s") && !xml_.hasError()) {
            bool ok = false;
            const qsizetype index = cell.text.toLongLong(&ok);
            // A non-number, negative or past-the-end index counts as missing; with no shared
            // strings at all, every "s" cell is missing.
            if (!ok || index < 0 || index >= shared_.size()) return std::nullopt;
            cell.text = shared_[index];
            // The length is spent per reference, so 1000 cells naming one 5000-character string
            // spend 5,000,000. The cell is still returned, but the raised error drops its row.
            if (!budget_.Spend(cell.text.size())) Refuse(Refusal::UnpackedTooLarge);
        }
        return cell;
    }

    QXmlStreamReader xml_;
    const QStringList& shared_;
    UnpackBudget& budget_;
    SheetContent content_;
    // The number given to the last row read, for rows without "r".
    int lastRow_ = 0;
};

// The id of the first <sheet> in the workbook.
QString FirstSheetId(const QByteArray& workbook) {
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("sheet")) {
            // name() is the local name, so the prefixed relationship id matches, while sheetId, a
            // different name, does not.
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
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
        // A leading "/" counts from the package root and is stripped; otherwise the target is
        // relative to xl/: "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
        return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    return {};
}

QString FirstSheetEntry(ZipEntries& zip) {
    const auto workbook = zip.Read(kWorkbook);
    const auto links = zip.Read(kWorkbookLinks);
    if (workbook && links) {
        const QString target = LinkTarget(*links, FirstSheetId(*workbook));
        if (zip.Has(target)) return target;
    }
    // When the workbook or its links are missing, or the link leads to no entry, the conventional
    // first sheet path is tried.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}
}  // namespace

QStringList ReadSharedStrings(QIODevice& xml) {
    QXmlStreamReader reader(&xml);
    QStringList strings;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("si")) {
            // One string per <si>, in order, so list positions are the indices that "s" cells
            // name.
            strings.push_back(InlineText(reader));
        }
    }
    return strings;
}

QStringList ReadSharedStrings(const QByteArray& xml) {
    // The bytes are wrapped in a read-only buffer so the streaming overload does the work.
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return ReadSharedStrings(buffer);
}

SheetContent ReadXlsxSheet(QIODevice& xml, const QStringList& sharedStrings, UnpackBudget& budget) {
    return SheetParser(xml, sharedStrings, budget).Parse();
}

SheetContent ReadXlsxSheet(const QByteArray& xml, const QStringList& sharedStrings) {
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    // Each call uses a fresh default budget, so only the shared text of this sheet spends from it.
    UnpackBudget budget;
    return ReadXlsxSheet(buffer, sharedStrings, budget);
}

std::optional<SheetContent> ReadXlsx(ZipEntries& zip) {
    // Without xl/workbook.xml the zip is taken as no workbook.
    if (!zip.Has(kWorkbook)) return std::nullopt;
    QStringList shared;
    // A missing shared strings entry leaves the list empty.
    if (const auto strings = zip.Open(QStringLiteral("xl/sharedStrings.xml"))) {
        shared = ReadSharedStrings(*strings);
    }
    const QString entry = FirstSheetEntry(zip);
    const std::unique_ptr<QIODevice> sheet = zip.Open(entry);
    // Checked before parsing, so a package already halted while reading earlier entries is refused
    // with no rows.
    if (const auto halt = zip.Halt()) return SheetContent{{}, {}, halt};
    if (!sheet) return std::nullopt;
    SheetContent content = ReadXlsxSheet(*sheet, shared, zip.Budget());
    // Checked again, since streaming the sheet can overspend the budget or halt the package; this
    // refusal replaces any from the parser.
    if (const auto halt = zip.Halt()) content.refusal = halt;
    return content;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/WordImport.h"

#include <algorithm>

#include "common/PlainText.h"
#include "common/TextFile.h"
#include "library/import/PairRules.h"
#include "library/import/ZipEntries.h"
#include "library/import/deck/DeckReader.h"
#include "library/import/deck/KvtmlReader.h"
#include "library/import/sheet/OdsReader.h"
#include "library/import/sheet/XlsxReader.h"
#include "library/import/text/DelimitedReader.h"
#include "library/import/text/HtmlText.h"
#include "library/import/text/OwnLinesReader.h"
#include "library/import/text/SpacedLinesReader.h"
#include "library/import/text/TextCheck.h"
#include "library/import/text/TextLayout.h"

namespace glossimo {
namespace {
ImportedWords Refused(Refusal refusal) {
    ImportedWords words;
    words.refusal = refusal;
    return words;
}

void SortByLine(std::vector<SkippedLine>& skipped) {
    std::stable_sort(skipped.begin(), skipped.end(),
                     [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
}

SourceLayout LayoutOf(const TextLayout& layout) {
    if (layout.spaced) return SourceLayout::SpaceSeparated;
    if (!layout.separator) return SourceLayout::LibraryLines;
    switch (*layout.separator) {
        case '\t':
            return SourceLayout::TabSeparated;
        case ',':
            return SourceLayout::CommaSeparated;
        case ';':
            return SourceLayout::SemicolonSeparated;
        default:
            return SourceLayout::OtherSeparated;
    }
}

// A field is HTML as the header says; without a header line, when it holds real markup.
void ConvertHtml(QString& field, std::optional<bool> html) {
    if (html.value_or(HoldsMarkup(field))) field = HtmlToPlainText(field);
}

SourcePairs ReadSeparated(const QString& body, const TextLayout& layout, int& headerRows) {
    SourcePairs pairs = ReadDelimited(body, *layout.separator, layout.claimedColumns);
    if (!pairs.empty() && IsColumnNameRow(pairs.front())) {
        pairs.erase(pairs.begin());
        headerRows = 1;
    }
    for (SourcePair& pair : pairs) {
        ConvertHtml(pair.first, layout.html);
        ConvertHtml(pair.second, layout.html);
    }
    return pairs;
}

// Most lines that hold anything are neither UTF-8 nor GBK: no text in an encoding we read.
bool MostlyUndecodable(const DecodedPlainText& decoded) {
    const QStringList lines = SplitPlainLines(decoded.text);
    const auto filled = std::count_if(
        lines.begin(), lines.end(), [](const QString& line) { return !TrimPlain(line).isEmpty(); });
    return static_cast<long>(decoded.undecodableLines.size()) * 2 > filled;
}

SourcePairs ReadBody(const QString& body, const TextLayout& layout, int& headerRows) {
    if (layout.separator) return ReadSeparated(body, layout, headerRows);
    return layout.spaced ? ReadSpacedLines(body) : ReadOwnLines(body);
}

// No pair, and lines that nothing splits: whatever the layout was taken for, none was found.
bool NoLayoutFound(const ImportedWords& words) {
    return words.pairs.empty() &&
           std::any_of(words.skipped.begin(), words.skipped.end(), [](const SkippedLine& line) {
               return line.reason == SkipReason::SingleField;
           });
}

// Entries starting on an undecodable line are skipped for that reason, never imported garbled.
void SkipUndecodable(SourcePairs& pairs, const std::vector<int>& undecodable,
                     std::vector<SkippedLine>& skipped) {
    std::erase_if(pairs, [&](const SourcePair& pair) {
        const bool bad = std::binary_search(undecodable.begin(), undecodable.end(), pair.line);
        if (bad) skipped.push_back({pair.line, SkipReason::Undecodable});
        return bad;
    });
}

// A stop is heard between the passes over the text, each of which takes well under a second
// for the largest file an import reads.
ImportedWords ImportText(const DecodedPlainText& decoded, const ImportWatch& watch) {
    if (MostlyUndecodable(decoded)) return Refused(Refusal::Undecodable);
    const TextLayout layout = FindTextLayout(decoded.text);
    if (watch.Stopped()) return Refused(Refusal::Stopped);
    const QString body = decoded.text.sliced(layout.bodyStart);
    int headerRows = 0;
    SourcePairs pairs = ReadBody(body, layout, headerRows);
    if (watch.Stopped()) return Refused(Refusal::Stopped);
    for (SourcePair& pair : pairs) pair.line += layout.headerLines;
    std::vector<SkippedLine> undecodable;
    SkipUndecodable(pairs, decoded.undecodableLines, undecodable);
    ImportedWords words = ApplyPairRules(std::move(pairs), SideOrder::Detect);
    words.skipped.insert(words.skipped.end(), undecodable.begin(), undecodable.end());
    SortByLine(words.skipped);
    words.layout = NoLayoutFound(words) ? SourceLayout::NotFound : LayoutOf(layout);
    words.headerLines = layout.headerLines + headerRows;
    words.otherEncodingLines = decoded.otherEncodingLines;
    return words;
}

// A first row naming the columns is a header; the pairs of the rows after it. Rows naming text
// the file lacks are skipped for that reason.
ImportedWords ImportSheet(const SheetContent& sheet, SourceLayout layout) {
    if (sheet.refusal) return Refused(*sheet.refusal);
    SourcePairs pairs = PairsFromSheet(sheet.rows);
    const bool header = !pairs.empty() && IsColumnNameRow(pairs.front());
    if (header) pairs.erase(pairs.begin());
    ImportedWords words = ApplyPairRules(std::move(pairs), SideOrder::Detect);
    for (const int row : sheet.rowsMissingText) {
        words.skipped.push_back({row, SkipReason::MissingText});
    }
    SortByLine(words.skipped);
    words.layout = layout;
    words.headerLines = header ? 1 : 0;
    return words;
}

// A zip is read when it is a spreadsheet or a deck package, and refused as an archive when it is
// neither; a package that unpacks past its budget, or whose reading is stopped, is refused for
// that reason whatever it holds.
ImportedWords ImportZip(std::string_view fileBytes, const ImportWatch& watch) {
    ZipEntries zip(fileBytes, watch);
    if (const auto sheet = ReadXlsx(zip)) return ImportSheet(*sheet, SourceLayout::Xlsx);
    if (const auto sheet = ReadOds(zip)) return ImportSheet(*sheet, SourceLayout::Ods);
    if (const auto halt = zip.Halt()) return Refused(*halt);
    DeckNotes deck = ReadDeck(zip);
    if (const auto halt = zip.Halt()) return Refused(*halt);
    switch (deck.state) {
        case DeckState::Read: {
            // Notes have no header row: each one is a card the learner made.
            ImportedWords words = ApplyPairRules(std::move(deck.pairs), SideOrder::Detect);
            words.layout = SourceLayout::Deck;
            return words;
        }
        case DeckState::Damaged:
            return Refused(Refusal::DamagedDeck);
        case DeckState::NoDeck:
            break;
    }
    return Refused(Refusal::Archive);
}

ImportedWords ImportKvtml(std::string_view fileBytes) {
    KvtmlEntries entries = ReadKvtml(fileBytes);
    ImportedWords words = ApplyPairRules(
        std::move(entries.pairs), entries.englishKnown ? SideOrder::Known : SideOrder::Detect);
    words.layout = SourceLayout::Kvtml;
    return words;
}
}  // namespace

ImportedWords ImportWords(std::string_view fileBytes, const ImportWatch& watch) {
    if (const auto utf16 = Utf16ToText(fileBytes)) {
        return ImportText({*utf16, TextEncoding::Utf8, {}, {}}, watch);
    }
    if (fileBytes.starts_with("PK\x03\x04")) return ImportZip(fileBytes, watch);
    if (const auto refusal = WhyNoText(fileBytes)) return Refused(*refusal);
    if (LooksLikeKvtml(fileBytes)) return ImportKvtml(fileBytes);
    const DecodedPlainText decoded = DecodePlainText(fileBytes);
    if (watch.Stopped()) return Refused(Refusal::Stopped);
    return ImportText(decoded, watch);
}

}  // namespace glossimo

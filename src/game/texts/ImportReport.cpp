// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts/ImportReport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// The Undecodable case breaks out to the final return, so every path returns a reference into the
// static texts. This includes values outside the enum.
const QString& ReasonText(SkipReason reason) {
    const ImportReportTexts& t = ImportTexts();
    switch (reason) {
        case SkipReason::EmptyPair:
            return t.emptyPair;
        case SkipReason::MissingWord:
            return t.missingWord;
        case SkipReason::MissingMeaning:
            return t.missingMeaning;
        case SkipReason::SingleField:
            return t.singleField;
        case SkipReason::MissingText:
            return t.missingText;
        case SkipReason::Undecodable:
            break;
    }
    return t.undecodableLine;
}

// Returns by value, because some refusals build their text from limits.
QString RefusalText(Refusal refusal) {
    const ImportReportTexts& t = ImportTexts();
    switch (refusal) {
        case Refusal::Archive:
            return t.archive;
        case Refusal::DamagedDeck:
            return t.damagedDeck;
        case Refusal::Binary:
            return t.binary;
        case Refusal::NulBytes:
            return t.nulBytes;
        case Refusal::Undecodable:
            return t.undecodableFile;
        case Refusal::TooLarge:
            // The byte limit becomes whole megabytes by integer division; for example, 52,428,800
            // bytes reads as 50.
            return ImportTooLargeText(static_cast<long long>(kImportBytesLimit / (1024 * 1024)));
        case Refusal::TooManyPairs:
            return ImportTooManyPairsText(static_cast<long long>(kImportPairsLimit));
        case Refusal::SheetTooLarge:
            return ImportSheetTooLargeText(kSheetRows, kSheetColumns);
        case Refusal::UnpackedTooLarge:
            return ImportUnpackedTooLargeText(kUnpackedBytesLimit / (1024 * 1024));
        case Refusal::Stopped:
            return t.stopped;
    }
    // Only reached for values outside the enum, which give empty text.
    return {};
}

// Deck breaks out to the final return, so it, and any value outside the enum, gets the deck text.
const QString& LayoutText(SourceLayout layout) {
    const ImportReportTexts& t = ImportTexts();
    switch (layout) {
        case SourceLayout::LibraryLines:
            return t.libraryLines;
        case SourceLayout::TabSeparated:
            return t.tabSeparated;
        case SourceLayout::CommaSeparated:
            return t.commaSeparated;
        case SourceLayout::SemicolonSeparated:
            return t.semicolonSeparated;
        case SourceLayout::OtherSeparated:
            return t.otherSeparated;
        case SourceLayout::SpaceSeparated:
            return t.spaceSeparated;
        case SourceLayout::Kvtml:
            return t.kvtml;
        case SourceLayout::Xlsx:
            return t.xlsx;
        case SourceLayout::Ods:
            return t.ods;
        case SourceLayout::NotFound:
            return t.layoutNotFound;
        case SourceLayout::Deck:
            break;
    }
    return t.deck;
}

// How to lay out the lines, after a file where no layout was found.
QString LayoutHint(const ImportOutcome& outcome) {
    // Only a file with no layout gets the hint; otherwise an empty string is appended.
    if (outcome.layout != SourceLayout::NotFound) return {};
    return ImportNotesText({ImportTexts().layoutNotFound});
}

// Lines in the other encoding were imported, skipped lines were not: both are listed, in order.
QString Reasons(const ImportOutcome& outcome) {
    // The two lists are merged as (line, note) pairs before sorting.
    std::vector<std::pair<int, QString>> notes;
    for (int line : outcome.otherEncodingLines) {
        notes.emplace_back(line, ImportTexts().otherEncoding);
    }
    for (const SkippedLine& skipped : outcome.skipped) {
        notes.emplace_back(skipped.line, ReasonText(skipped.reason));
    }
    // With no notes at all, the result is empty rather than "（）".
    if (notes.empty()) return {};
    // The stable sort keeps an other-encoding note ahead of a skip note on the same line, because
    // those were added first. For example, other-encoding {7} and skipped {3: missing word} give
    // "（第3行：缺少单词；第7行：另一编码）".
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& [line, note] : notes) texts.append(ImportLineNoteText(line, note));
    return ImportNotesText(texts);
}

// "，表头1行", "，另一编码2行" where there are any, then the layout.
QString Counts(const ImportOutcome& outcome) {
    QString text;
    // A count of zero is left out. For example, header 1, two other-encoding lines and a comma
    // layout give "，表头1行，另一编码2行，格式：CSV（逗号分隔）".
    if (outcome.headerLines > 0) text += ImportHeaderLinesText(outcome.headerLines);
    if (!outcome.otherEncodingLines.empty()) {
        text += ImportOtherEncodingLinesText(static_cast<int>(outcome.otherEncodingLines.size()));
    }
    return text + ImportFormatText(LayoutText(outcome.layout));
}

// Only the last path component is shown; the folder is dropped.
QString FileName(const std::filesystem::path& source) {
    return QString::fromStdString(source.filename().string());
}
}  // namespace

QString ImportReportLine(const ImportOutcome& outcome, const std::filesystem::path& source,
                         bool withReasons) {
    using Status = ImportOutcome::Status;
    const ImportReportTexts& t = ImportTexts();
    // The reasons are built once, but only the Imported and NoPairs reports append them.
    const QString reasons = withReasons ? Reasons(outcome) : QString();
    switch (outcome.status) {
        case Status::Imported:
            // The skip count is the size of the skipped list, so it matches the notes that
            // withReasons lists.
            return ImportedText(outcome.library, outcome.pairs,
                                static_cast<int>(outcome.skipped.size())) +
                   Counts(outcome) + reasons;
        case Status::Unreadable:
            return t.unreadable + FileName(source);
        case Status::NoPairs:
            return t.noPairs + FileName(source) + LayoutHint(outcome) + reasons;
        case Status::WriteFailed:
            return t.writeFailed + FileName(source);
        case Status::Refused:
            // This expects `refusal` to hold a value whenever the status is Refused.
            return t.refused + FileName(source) + RefusalText(*outcome.refusal);
        case Status::NameFailed:
            return t.nameFailed + FileName(source) + ImportNotesText({outcome.problem});
        case Status::AlreadyThere:
            return AlreadyThereText(outcome.library) + FileName(source);
    }
    // Only reached for a status outside the enum.
    return {};
}

QString ImportPhaseLine(ImportPhase phase, const std::filesystem::path& source) {
    const ImportReportTexts& t = ImportTexts();
    switch (phase) {
        case ImportPhase::Reading:
            return t.reading + FileName(source);
        case ImportPhase::Decoding:
            return t.decoding + FileName(source);
        case ImportPhase::Writing:
            // Writing, and any value outside the enum, fall through to the writing text below.
            break;
    }
    return t.writing + FileName(source);
}

}  // namespace glossimo

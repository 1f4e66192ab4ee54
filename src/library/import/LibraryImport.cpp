// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/LibraryImport.h"

#include <QString>
#include <QStringList>
#include <system_error>

#include "common/FileIo.h"
#include "common/TextFile.h"
#include "library/VisibleName.h"
#include "library/WordLibrary.h"
#include "library/import/SameLibrary.h"
#include "library/import/SourceBytes.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {
// One "word/meaning" line per pair, in the pairs' order.
QStringList LibraryLines(const std::vector<WordPair>& pairs) {
    QStringList lines;
    lines.reserve(std::ssize(pairs));
    for (const WordPair& pair : pairs) lines.append(JoinWordPair(pair));
    return lines;
}

// A new library is written as GBK, as the game's own libraries are.
bool WriteLibrary(Catalogue& catalogue, const QString& name, const QStringList& lines) {
    std::error_code error;
    // A missing Lib folder is made first; its error is not checked here and is left for the save
    // below to meet.
    std::filesystem::create_directories(catalogue.LibraryFolder(), error);
    // The name comes from CleanLibraryName and FreeName, and the cleaning removes the '/' and '\'
    // and the surrounding dots that LibraryFilePath refuses.
    const std::filesystem::path file = *LibraryFilePath(catalogue.LibraryFolder(), name);
    if (!SaveTextDocument(file, TextDocument::FromTexts(lines, TextEncoding::Gbk))) return false;
    // The file is written before its catalogue line and removed when the line cannot be added, so
    // a failure keeps no library that the catalogue does not list.
    if (catalogue.Add(name)) return true;
    std::filesystem::remove(file, error);
    return false;
}

// "words.tab.csv" gives "words.tab".
QString BaseName(const std::filesystem::path& source) {
    return QString::fromStdString(source.stem().string());
}

bool IsRefusedInName(QChar c) {
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

// Surrounding dots are trimmed so that a name such as ".." cannot survive the cleaning.
bool IsTrimmedFromName(QChar c) {
    return c.isSpace() || c == u'.';
}

ImportOutcome Summary(ImportedWords& words) {
    ImportOutcome outcome;
    // NoPairs until ReadForImport finds pairs to write.
    outcome.status = ImportOutcome::Status::NoPairs;
    outcome.pairs = static_cast<int>(words.pairs.size());
    outcome.skipped = std::move(words.skipped);
    outcome.layout = words.layout;
    outcome.headerLines = words.headerLines;
    outcome.otherEncodingLines = std::move(words.otherEncodingLines);
    outcome.refusal = words.refusal;
    // Too many pairs overrides any refusal the reader set.
    if (words.pairs.size() > kImportPairsLimit) outcome.refusal = Refusal::TooManyPairs;
    if (outcome.refusal) outcome.status = ImportOutcome::Status::Refused;
    return outcome;
}

ReadImport Refused(Refusal refusal) {
    ReadImport read;
    read.outcome.status = ImportOutcome::Status::Refused;
    read.outcome.refusal = refusal;
    return read;
}
}  // namespace

// "  <a>. " becomes "a": VisibleName trims the spaces, the '<' and '>' are removed, and the
// trailing dot is trimmed last.
QString CleanLibraryName(const QString& name) {
    QString clean = VisibleName(name);
    clean.removeIf(IsRefusedInName);
    qsizetype begin = 0;
    qsizetype end = clean.size();
    while (begin < end && IsTrimmedFromName(clean[begin])) ++begin;
    while (end > begin && IsTrimmedFromName(clean[end - 1])) --end;
    if (begin == end) return QStringLiteral("导入词库");
    // An empty suffix: the name alone is cut to kLibraryNameBytes.
    return CutToFit(clean.sliced(begin, end - begin), {});
}

ReadImport ReadForImport(const std::filesystem::path& source, const ImportWatch& watch) {
    using Status = ImportOutcome::Status;
    watch.Started(ImportPhase::Reading);
    const SourceBytes bytes = ReadSourceBytes(source, kImportBytesLimit, watch);
    // An unreadable file is a status of its own, not a refusal; too large and stopped are
    // refusals.
    switch (bytes.state) {
        case SourceBytes::State::Read:
            break;
        case SourceBytes::State::Unreadable: {
            ReadImport read;
            read.outcome.status = Status::Unreadable;
            return read;
        }
        case SourceBytes::State::TooLarge:
            return Refused(Refusal::TooLarge);
        case SourceBytes::State::Stopped:
            return Refused(Refusal::Stopped);
    }
    watch.Started(ImportPhase::Decoding);
    ReadImport read;
    ImportedWords words = ImportWords(bytes.bytes, watch);
    read.outcome = Summary(words);
    // A refused file, or one with no pairs, returns with its pairs left behind.
    if (read.outcome.status == Status::Refused || words.pairs.empty()) return read;
    read.outcome.status = Status::Imported;
    read.pairs = std::move(words.pairs);
    return read;
}

ImportOutcome WriteImport(Catalogue& catalogue, const std::filesystem::path& source,
                          const QString& name, ReadImport read) {
    using Status = ImportOutcome::Status;
    ImportOutcome outcome = std::move(read.outcome);
    // A read that is not ready to write passes through unchanged.
    if (outcome.status != Status::Imported) return outcome;
    const QString wished = CleanLibraryName(name.isEmpty() ? BaseName(source) : name);
    // Refreshed so that libraries another program added since the last read count both for the
    // duplicate test and for the free name.
    catalogue.Refresh();
    const QStringList lines = LibraryLines(read.pairs);
    // Same pairs in a listed library: nothing is written.
    if (const auto same = LibraryWithSameLines(catalogue, lines)) {
        outcome.status = Status::AlreadyThere;
        outcome.library = *same;
        return outcome;
    }
    std::string problem;
    const std::optional<QString> free = catalogue.FreeName(wished, problem);
    // No name when the folder cannot be checked; the system's reason is passed on in problem.
    if (!free) {
        outcome.status = Status::NameFailed;
        outcome.problem = QString::fromStdString(problem);
        return outcome;
    }
    outcome.library = *free;
    const bool written = WriteLibrary(catalogue, outcome.library, lines);
    outcome.status = written ? Status::Imported : Status::WriteFailed;
    return outcome;
}

bool ImportFailed(const ImportOutcome& outcome) {
    using Status = ImportOutcome::Status;
    // AlreadyThere is no failure: the pairs are in a library either way.
    return outcome.status != Status::Imported && outcome.status != Status::AlreadyThere;
}

ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, const QString& name) {
    Catalogue catalogue(libFolder);
    // The empty default watch: no progress and no stop.
    return WriteImport(catalogue, source, name, ReadForImport(source));
}

}  // namespace glossimo

#include "library/import/LibraryImport.h"

#include <QString>
#include <QStringList>
#include <system_error>

#include "common/FileIo.h"
#include "common/TextFile.h"
#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {
QStringList LibraryLines(const std::vector<WordPair>& pairs) {
    QStringList lines;
    lines.reserve(std::ssize(pairs));
    for (const WordPair& pair : pairs) lines.append(pair.word + u'/' + pair.meaning);
    return lines;
}

// A new library is written as GBK, as the game's own libraries are.
bool WriteLibrary(Catalogue& catalogue, const QString& name, const QStringList& lines) {
    std::error_code error;
    std::filesystem::create_directories(catalogue.LibraryFolder(), error);
    const std::filesystem::path file = *LibraryFilePath(catalogue.LibraryFolder(), name);
    if (!SaveTextDocument(file, TextDocument::FromTexts(lines, TextEncoding::Gbk))) return false;
    if (catalogue.Add(name)) return true;
    std::filesystem::remove(file, error);
    return false;
}

QString BaseName(const std::filesystem::path& source) {
    return QString::fromStdString(source.stem().string());
}

bool IsRefusedInName(QChar c) {
    return c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c);
}

bool TooLarge(const std::filesystem::path& source) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(source, error);
    return !error && size > kImportBytesLimit;
}

ImportOutcome Summary(ImportedWords& words) {
    ImportOutcome outcome;
    outcome.status = ImportOutcome::Status::NoPairs;
    outcome.pairs = static_cast<int>(words.pairs.size());
    outcome.skipped = std::move(words.skipped);
    outcome.layout = words.layout;
    outcome.headerLines = words.headerLines;
    outcome.otherEncodingLines = std::move(words.otherEncodingLines);
    outcome.refusal = words.refusal;
    if (words.pairs.size() > kImportPairsLimit) outcome.refusal = Refusal::TooManyPairs;
    if (outcome.refusal) outcome.status = ImportOutcome::Status::Refused;
    return outcome;
}
}  // namespace

QString CleanLibraryName(const QString& name) {
    QString clean = name;
    clean.removeIf(IsRefusedInName);
    qsizetype begin = 0;
    while (begin < clean.size() && (clean[begin] == u' ' || clean[begin] == u'.')) ++begin;
    if (begin == clean.size()) return QStringLiteral("导入词库");
    return CutToFit(clean.sliced(begin), {});
}

ReadImport ReadForImport(const std::filesystem::path& source,
                         const std::function<void(ImportPhase)>& onPhase) {
    using Status = ImportOutcome::Status;
    ReadImport read;
    if (TooLarge(source)) {
        read.outcome.status = Status::Refused;
        read.outcome.refusal = Refusal::TooLarge;
        return read;
    }
    if (onPhase) onPhase(ImportPhase::Reading);
    const std::optional<std::string> bytes = ReadFileBytes(source);
    if (!bytes) {
        read.outcome.status = Status::Unreadable;
        return read;
    }
    if (onPhase) onPhase(ImportPhase::Decoding);
    ImportedWords words = ImportWords(*bytes);
    read.outcome = Summary(words);
    if (read.outcome.status == Status::Refused || words.pairs.empty()) return read;
    read.outcome.status = Status::Imported;
    read.pairs = std::move(words.pairs);
    return read;
}

ImportOutcome WriteImport(Catalogue& catalogue, const std::filesystem::path& source,
                          const QString& name, ReadImport read) {
    using Status = ImportOutcome::Status;
    ImportOutcome outcome = std::move(read.outcome);
    if (outcome.status != Status::Imported) return outcome;
    const QString wished = CleanLibraryName(name.isEmpty() ? BaseName(source) : name);
    catalogue.Refresh();
    std::string problem;
    const std::optional<QString> free = catalogue.FreeName(wished, problem);
    if (!free) {
        outcome.status = Status::NameFailed;
        outcome.problem = QString::fromStdString(problem);
        return outcome;
    }
    outcome.library = *free;
    const bool written = WriteLibrary(catalogue, outcome.library, LibraryLines(read.pairs));
    outcome.status = written ? Status::Imported : Status::WriteFailed;
    return outcome;
}

ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, const QString& name) {
    Catalogue catalogue(libFolder);
    return WriteImport(catalogue, source, name, ReadForImport(source));
}

}  // namespace glossimo

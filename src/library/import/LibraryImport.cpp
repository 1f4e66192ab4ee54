#include "library/import/LibraryImport.h"

#include <QString>
#include <system_error>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/MultiByte.h"
#include "common/TextFile.h"
#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {
LineList LibraryLines(const std::vector<WordPair>& pairs) {
    LineList lines;
    lines.reserve(pairs.size());
    for (const WordPair& pair : pairs) {
        const std::string line = UnicodeToGbk(pair.word + u'/' + pair.meaning);
        lines.push_back(line);
    }
    return lines;
}

bool WriteLibrary(Catalogue& catalogue, const std::string& name, const LineList& lines) {
    std::error_code error;
    std::filesystem::create_directories(catalogue.LibraryFolder(), error);
    const std::filesystem::path file = *LibraryFilePath(catalogue.LibraryFolder(), name);
    if (!SaveTextLines(file, lines, TextEncoding::Gbk)) return false;
    if (catalogue.Add(GbkToUnicode(name))) return true;
    std::filesystem::remove(file, error);
    return false;
}

std::string BaseName(const std::filesystem::path& source) {
    return UnicodeToGbk(QString::fromStdString(source.stem().string()));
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

std::string CleanLibraryName(std::string_view name) {
    std::string clean;
    for (size_t at = 0; at < name.size();) {
        const size_t width = CharacterWidth(name, at);
        const char c = name[at];
        const bool refused =
            width == 1 && (static_cast<unsigned char>(c) < 32 ||
                           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos);
        if (!refused) clean += name.substr(at, width);
        at += width;
    }
    const size_t begin = clean.find_first_not_of(" .");
    if (begin == std::string::npos) return Utf8ToGbk("导入词库");
    return UnicodeToGbk(CutToFit(GbkToUnicode(std::string_view(clean).substr(begin)), {}));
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
                          std::string_view name, ReadImport read) {
    using Status = ImportOutcome::Status;
    ImportOutcome outcome = std::move(read.outcome);
    if (outcome.status != Status::Imported) return outcome;
    const std::string wished = CleanLibraryName(name.empty() ? BaseName(source) : name);
    catalogue.Refresh();
    const std::optional<QString> free = catalogue.FreeName(GbkToUnicode(wished), outcome.problem);
    if (!free) {
        outcome.status = Status::NameFailed;
        return outcome;
    }
    outcome.library = UnicodeToGbk(*free);
    const bool written = WriteLibrary(catalogue, outcome.library, LibraryLines(read.pairs));
    outcome.status = written ? Status::Imported : Status::WriteFailed;
    return outcome;
}

ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, std::string_view name) {
    Catalogue catalogue(libFolder);
    return WriteImport(catalogue, source, name, ReadForImport(source));
}

}  // namespace glossimo

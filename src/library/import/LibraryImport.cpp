#include "library/import/LibraryImport.h"

#include <QString>
#include <system_error>

#include "common/ByteText.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/MultiByte.h"
#include "common/TextFile.h"
#include "library/CatalogueEntry.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {
enum class NameState { Free, Taken, Unknown };

NameState StateOf(const std::filesystem::path& libFolder, const LineList& catalogue,
                  const std::string& name, std::string& problem) {
    const auto file = LibraryFilePath(libFolder, name);
    if (!file || IsReservedLibraryName(name)) return NameState::Taken;
    for (const std::string& line : catalogue) {
        if (Trim(line) == name) return NameState::Taken;
    }
    switch (CheckPresence(*file, problem)) {
        case Presence::Absent:
            return NameState::Free;
        case Presence::Present:
            return NameState::Taken;
        case Presence::Unknown:
            break;
    }
    return NameState::Unknown;
}

// The longest start of `name` whose UTF-8 form, with `suffix`, fits kLibraryNameBytes; spaces
// and dots left at the cut go, as CleanLibraryName would take them.
std::string CutToFit(std::string_view name, std::string_view suffix) {
    std::string cut;
    std::size_t bytes = suffix.size();
    for (std::size_t at = 0; at < name.size();) {
        const std::string_view character = name.substr(at, CharacterWidth(name, at));
        bytes += static_cast<std::size_t>(GbkToUnicode(character).toUtf8().size());
        if (bytes > kLibraryNameBytes) break;
        cut += character;
        at += character.size();
    }
    cut.erase(cut.find_last_not_of(" .") + 1);
    return cut + std::string(suffix);
}

// "name", "name (2)", "name (3)"...: the first that no library, catalogue line or reserved
// name holds. Nothing, with the system's reason, when the folder cannot be checked.
std::optional<std::string> FreeName(const std::filesystem::path& libFolder,
                                    const std::string& wished, std::string& problem) {
    const LineList catalogue = LoadCatalogue(libFolder).value_or(LineList{});
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
        const std::string name = CutToFit(wished, suffix);
        switch (StateOf(libFolder, catalogue, name, problem)) {
            case NameState::Free:
                return name;
            case NameState::Taken:
                continue;
            case NameState::Unknown:
                return std::nullopt;
        }
    }
}

LineList LibraryLines(const std::vector<WordPair>& pairs) {
    LineList lines;
    lines.reserve(pairs.size());
    for (const WordPair& pair : pairs) lines.push_back(pair.word + "/" + pair.meaning);
    return lines;
}

bool WriteLibrary(const std::filesystem::path& libFolder, const std::string& name,
                  const LineList& lines) {
    std::error_code error;
    std::filesystem::create_directories(libFolder, error);
    const std::filesystem::path file = *LibraryFilePath(libFolder, name);
    if (!SaveTextLines(file, lines, TextEncoding::Gbk)) return false;
    if (AddToCatalogue(libFolder, name)) return true;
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
    return CutToFit(std::string_view(clean).substr(begin), "");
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

ImportOutcome WriteImport(const std::filesystem::path& libFolder,
                          const std::filesystem::path& source, std::string_view name,
                          ReadImport read) {
    using Status = ImportOutcome::Status;
    ImportOutcome outcome = std::move(read.outcome);
    if (outcome.status != Status::Imported) return outcome;
    const std::string wished = CleanLibraryName(name.empty() ? BaseName(source) : name);
    const std::optional<std::string> free = FreeName(libFolder, wished, outcome.problem);
    if (!free) {
        outcome.status = Status::NameFailed;
        return outcome;
    }
    outcome.library = *free;
    const bool written = WriteLibrary(libFolder, outcome.library, LibraryLines(read.pairs));
    outcome.status = written ? Status::Imported : Status::WriteFailed;
    return outcome;
}

ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, std::string_view name) {
    return WriteImport(libFolder, source, name, ReadForImport(source));
}

}  // namespace glossimo

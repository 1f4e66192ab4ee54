#include "library/import/LibraryImport.h"

#include <QString>
#include <system_error>

#include "common/ByteText.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/MultiByte.h"
#include "common/TextFile.h"
#include "library/CatalogueEntry.h"
#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {
bool IsTaken(const std::filesystem::path& libFolder, const LineList& catalogue,
             const std::string& name) {
    const auto file = LibraryFilePath(libFolder, name);
    if (!file || *file == CatalogueFile(libFolder) || IsPresent(*file)) {
        return true;
    }
    for (const std::string& line : catalogue) {
        if (Trim(line) == name) return true;
    }
    return false;
}

std::string FreeName(const std::filesystem::path& libFolder, const std::string& wished) {
    const LineList catalogue = LoadCatalogue(libFolder).value_or(LineList{});
    std::string name = wished;
    for (int number = 2; IsTaken(libFolder, catalogue, name); ++number) {
        name = wished + " (" + std::to_string(number) + ")";
    }
    return name;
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
    const size_t end = clean.find_last_not_of(" .");
    if (begin == std::string::npos) return Utf8ToGbk("导入词库");
    return clean.substr(begin, end - begin + 1);
}

ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, std::string_view name) {
    using Status = ImportOutcome::Status;
    const std::optional<std::string> bytes = ReadFileBytes(source);
    if (!bytes) return {Status::Unreadable, {}, 0, {}};
    ImportedWords words = ImportWords(*bytes);
    ImportOutcome outcome{Status::NoPairs, {}, static_cast<int>(words.pairs.size()),
                          std::move(words.skipped)};
    if (words.pairs.empty()) return outcome;
    const std::string wished = CleanLibraryName(name.empty() ? BaseName(source) : name);
    outcome.library = FreeName(libFolder, wished);
    const bool written = WriteLibrary(libFolder, outcome.library, LibraryLines(words.pairs));
    outcome.status = written ? Status::Imported : Status::WriteFailed;
    return outcome;
}

}  // namespace glossimo

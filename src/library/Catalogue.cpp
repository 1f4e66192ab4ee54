#include "library/Catalogue.h"

#include <QString>
#include <system_error>

#include "common/ByteText.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/MultiByte.h"
#include "common/UnreadableFile.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
const LineList kNoNames;

enum class NameState { Free, Taken, Unknown };
}  // namespace

Catalogue::Catalogue(std::filesystem::path libFolder) : libFolder_(std::move(libFolder)) {}

std::filesystem::path Catalogue::File() const {
    return libFolder_ / u8"词库列表.ini";
}

std::optional<Catalogue::Stamp> Catalogue::CurrentStamp() const {
    std::error_code error;
    const std::filesystem::path file = File();
    Stamp stamp{std::filesystem::last_write_time(file, error), 0};
    if (error) return std::nullopt;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return stamp;
}

bool Catalogue::Reload() {
    // The stamp is taken before the read, so that a change made during it is seen next time.
    readStamp_ = CurrentStamp();
    text_ = LoadTextLines(File());
    return text_.has_value();
}

bool Catalogue::Refresh() {
    if (text_ && readStamp_ && CurrentStamp() == readStamp_) return true;
    return Reload();
}

const LineList& Catalogue::Names() const {
    return text_ ? text_->lines : kNoNames;
}

std::optional<int> Catalogue::Find(std::string_view name) const {
    const std::string wanted = Trim(name);
    const LineList& names = Names();
    for (int at = static_cast<int>(names.size()) - 1; at >= 0; --at) {
        if (Trim(names[static_cast<std::size_t>(at)]) == wanted) return at;
    }
    return std::nullopt;
}

std::optional<std::string> Catalogue::FreeName(std::string_view wished,
                                               std::string& problem) const {
    const auto stateOf = [&](const std::string& name) {
        const std::optional<std::filesystem::path> file = LibraryFilePath(libFolder_, name);
        if (!file || IsReservedLibraryName(name) || Find(name)) return NameState::Taken;
        switch (CheckPresence(*file, problem)) {
            case Presence::Absent:
                return NameState::Free;
            case Presence::Present:
                return NameState::Taken;
            case Presence::Unknown:
                break;
        }
        return NameState::Unknown;
    };
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
        const std::string name = CutToFit(wished, suffix);
        switch (stateOf(name)) {
            case NameState::Free:
                return name;
            case NameState::Taken:
                continue;
            case NameState::Unknown:
                return std::nullopt;
        }
    }
}

bool Catalogue::Add(std::string_view name) {
    Refresh();
    const std::filesystem::path file = File();
    if (PresentButUnreadable(file, text_)) return false;
    if (Find(name)) return true;
    TextLines changed = text_.value_or(TextLines{});
    changed.lines.emplace_back(name);
    if (!SaveTextLines(file, changed.lines, changed.encoding)) return false;
    readStamp_ = CurrentStamp();
    text_ = std::move(changed);
    return true;
}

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

}  // namespace glossimo

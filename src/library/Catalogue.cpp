// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Catalogue.h"

#include <string>
#include <system_error>

#include "common/FileIo.h"
#include "common/PlainText.h"
#include "common/UnreadableFile.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// Unknown means the presence check could not tell, which stops the search for a name.
enum class NameState { Free, Taken, Unknown };
}  // namespace

// Nothing is read here; Names and Find see no text until Reload or Refresh runs.
Catalogue::Catalogue(std::filesystem::path libFolder) : libFolder_(std::move(libFolder)) {}

std::filesystem::path Catalogue::File() const {
    return libFolder_ / (std::string(kCatalogueUtf8) + ".ini");
}

std::optional<Catalogue::Stamp> Catalogue::CurrentStamp() const {
    std::error_code error;
    const std::filesystem::path file = File();
    // The stamp is the write time plus the size. Any filesystem error, such as a missing file,
    // gives no stamp.
    Stamp stamp{std::filesystem::last_write_time(file, error), 0};
    if (error) return std::nullopt;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return stamp;
}

bool Catalogue::Reload() {
    // The stamp is taken before the read, so that a change made during it is seen next time.
    readStamp_ = CurrentStamp();
    text_ = LoadTextDocument(File());
    return text_.has_value();
}

bool Catalogue::Refresh() {
    // The loaded text is reused only when it exists and the stamp matches. A missing stamp, on
    // either side, forces a reload.
    if (text_ && readStamp_ && CurrentStamp() == readStamp_) return true;
    return Reload();
}

QStringList Catalogue::Names() const {
    // With no text loaded, the list is empty.
    return text_ ? text_->Texts() : QStringList();
}

std::optional<int> Catalogue::Find(const QString& name) const {
    if (!text_) return std::nullopt;
    const QString wanted = TrimPlain(name);
    const QList<TextLine>& lines = text_->lines;
    // Searches from the last line back, so for a name listed twice the later index is returned.
    // Lines are compared trimmed, and an empty document skips the loop.
    for (auto at = lines.size() - 1; at >= 0; --at) {
        if (TrimPlain(lines[at].text) == wanted) return static_cast<int>(at);
    }
    return std::nullopt;
}

// Tries the wished name, then "wished (2)", "wished (3)" and so on, until one is free. A name
// counts as taken when it has no valid path, is reserved, is already listed, or its file exists.
// When presence is unknown, the search returns nothing, with `problem` as CheckPresence left it.
std::optional<QString> Catalogue::FreeName(const QString& wished, std::string& problem) const {
    const auto stateOf = [&](const QString& name) {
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
        const QString suffix = number == 1 ? QString() : QStringLiteral(" (%1)").arg(number);
        // The suffix counts toward the byte budget, so the base name is cut to make room for it.
        const QString name = CutToFit(wished, suffix);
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

bool Catalogue::Add(const QString& name) {
    // The result is not checked: an unreadable file is caught on the next line.
    Refresh();
    const std::filesystem::path file = File();
    if (PresentButUnreadable(file, text_)) return false;
    // A name already listed succeeds without writing.
    if (Find(name)) return true;
    // With no file yet, a new empty document is started.
    TextDocument changed = text_.value_or(TextDocument{});
    changed.lines.append(TextLine{name, {}});
    if (!SaveTextDocument(file, changed)) return false;
    // The stamp is taken again after the save, so the next Refresh does not reload this write.
    // text_ changes only once the save has succeeded.
    readStamp_ = CurrentStamp();
    text_ = std::move(changed);
    return true;
}

// Keeps whole characters while their UTF-8 bytes plus the suffix's fit within kLibraryNameBytes.
// For example, with a limit of 10 and the 4-byte suffix " (2)", "词库名" (3 bytes each) is cut to
// "词库".
QString CutToFit(const QString& name, const QString& suffix) {
    auto bytes = static_cast<std::size_t>(suffix.toUtf8().size());
    qsizetype end = 0;
    while (end < name.size()) {
        // A character outside the basic plane takes two QChars; it is kept or cut whole.
        const bool pair =
            name[end].isHighSurrogate() && end + 1 < name.size() && name[end + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        bytes += static_cast<std::size_t>(name.mid(end, width).toUtf8().size());
        // Stops at the first character that would pass the limit; later, shorter characters are
        // not tried.
        if (bytes > kLibraryNameBytes) break;
        end += width;
    }
    QString cut = name.left(end);
    while (cut.endsWith(u' ') || cut.endsWith(u'.')) cut.chop(1);
    return cut + suffix;
}

}  // namespace glossimo

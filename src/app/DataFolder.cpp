#include "app/DataFolder.h"

#include <QStandardPaths>
#include <system_error>

#include "common/FileIo.h"

namespace glossimo {

namespace {

bool HoldsLibraries(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "Lib", error);
}

// The copy is written under another name and renamed into place, so a first start cut off
// while copying leaves no half file behind, which every later start would keep as the player's.
bool CopyIfMissing(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) return true;
    const std::optional<std::string> bytes = ReadFileBytes(from);
    return bytes && WriteFileAtomically(to, *bytes);
}

}  // namespace

std::filesystem::path PlayerDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(base.toStdString()) / "glossimo";
}

std::optional<std::filesystem::path> ShippedDataFolder(const std::filesystem::path& executableDir) {
    const std::filesystem::path candidates[] = {
        executableDir / "data",
        executableDir / ".." / "share" / "glossimo",
        GLOSSIMO_SOURCE_DATA_DIR,
    };
    for (const auto& candidate : candidates) {
        if (HoldsLibraries(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

bool SeedDataFolder(const std::filesystem::path& shipped, const std::filesystem::path& player) {
    std::error_code error;
    std::filesystem::create_directories(player, error);
    bool copied = !error;
    std::filesystem::recursive_directory_iterator entry(shipped, error);
    for (; copied && !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        const std::filesystem::path target = player / entry->path().lexically_relative(shipped);
        if (entry->is_directory(error)) {
            std::filesystem::create_directories(target, error);
        } else {
            copied = CopyIfMissing(entry->path(), target);
        }
    }
    return copied && !error;
}

}  // namespace glossimo

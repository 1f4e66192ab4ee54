// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolder.h"

#include <QStandardPaths>
#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "common/FileIo.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"

namespace glossimo {

namespace fs = std::filesystem;

namespace {

bool HoldsLibraries(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "Lib", error);
}

bool IsHidden(const fs::path& entry) {
    return entry.filename().string().starts_with('.');
}

// Every visible file below `shipped`, as paths relative to it, in name order.
std::vector<std::string> ShippedFiles(const fs::path& shipped) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(shipped, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (IsHidden(it->path())) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file(error)) {
            files.push_back(it->path().lexically_relative(shipped).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The copy is written under another name and renamed into place, so a first start cut off
// while copying leaves no half file behind, which every later start would keep as the player's.
bool CopyInto(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return false;
    const std::optional<std::string> bytes = ReadFileBytes(source);
    return bytes && WriteFileAtomically(target, *bytes);
}

// The library a shipped file is, by its path relative to the data folder: Lib/<name>.ini.
std::optional<QString> LibraryName(const std::string& file) {
    const fs::path path(file);
    if (path.parent_path() != kLibraryFolder || path.extension() != ".ini") return std::nullopt;
    return QString::fromStdString(path.stem().string());
}

// A player who started with an earlier release has a catalogue of their own, which is never
// replaced: a library shipped since then joins its end, where the shipped catalogue lists it,
// so that it can be played at once. False when the catalogue could not be written.
bool ListNewLibraries(const fs::path& shipped, const fs::path& player,
                      const std::vector<std::string>& arrived) {
    Catalogue shippedCatalogue(shipped / kLibraryFolder);
    Catalogue playerCatalogue(player / kLibraryFolder);
    if (!shippedCatalogue.Reload() || !playerCatalogue.Reload()) return true;
    bool listed = true;
    for (const std::string& file : arrived) {
        const std::optional<QString> name = LibraryName(file);
        if (name && shippedCatalogue.Find(*name) && !playerCatalogue.Find(*name)) {
            listed = playerCatalogue.Add(*name) && listed;
        }
    }
    return listed;
}

}  // namespace

fs::path PlayerDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(base.toStdString()) / "glossimo";
}

std::optional<fs::path> ShippedDataFolder(const fs::path& executableDir) {
    const fs::path candidates[] = {
        executableDir / GLOSSIMO_DATA_FROM_BINARY_DIR,
        GLOSSIMO_SOURCE_DATA_DIR,
    };
    for (const auto& candidate : candidates) {
        if (HoldsLibraries(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

bool SeedDataFolder(const fs::path& shipped, const fs::path& player) {
    std::error_code error;
    fs::create_directories(player, error);
    if (error) return false;
    const fs::path recordFile = player / kSeedRecordName;
    LineList record = LoadLines(recordFile).value_or(LineList{});
    const std::set<std::string> seeded(record.begin(), record.end());
    const std::size_t recordedBefore = record.size();
    // Only a folder seeded by an earlier release gets its new libraries listed: a folder made
    // by hand keeps its catalogue exactly as it was made.
    const bool upgrading =
        recordedBefore > 0 && IsPresent(Catalogue(player / kLibraryFolder).File());
    std::vector<std::string> arrived;
    bool allCopied = true;
    for (const std::string& file : ShippedFiles(shipped)) {
        if (seeded.contains(file)) continue;
        const fs::path target = player / file;
        if (fs::exists(target, error)) {
            record.push_back(file);
        } else if (CopyInto(shipped / file, target)) {
            record.push_back(file);
            arrived.push_back(file);
        } else {
            allCopied = false;
        }
    }
    if (upgrading && !ListNewLibraries(shipped, player, arrived)) allCopied = false;
    if (record.size() == recordedBefore) return allCopied;
    return SaveLines(recordFile, record) && allCopied;
}

}  // namespace glossimo

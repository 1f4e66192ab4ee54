#include "app/DataFolder.h"

#include <QStandardPaths>
#include <system_error>

namespace glossimo {

namespace {

bool HoldsLibraries(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "Lib", error);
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
    if (error) return false;
    std::filesystem::copy(
        shipped, player,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
        error);
    return !error;
}

}  // namespace glossimo

#pragma once

#include <filesystem>
#include <string_view>

namespace glossimo {

// Appends `name` (core text) as the catalogue's last line unless a line already names it
// (surrounding spaces aside). The catalogue keeps its encoding; a missing one is created.
// False when the catalogue is present but unreadable (see PresentButUnreadable), or cannot
// be written.
bool AddToCatalogue(const std::filesystem::path& libFolder, std::string_view name);

}  // namespace glossimo

/*
 * Adds one name to the catalogue file by reading all its lines, checking them and writing them all
 * back. A present but unreadable file stops it before anything is written, so its lines are never
 * replaced.
 */
#include "library/CatalogueEntry.h"

#include <algorithm>

#include "common/ByteText.h"
#include "common/TextFile.h"
#include "common/UnreadableFile.h"
#include "library/WordLibrary.h"

namespace glossimo {

bool AddToCatalogue(const std::filesystem::path& libFolder, std::string_view name) {
    const std::filesystem::path file = CatalogueFile(libFolder);
    std::optional<TextLines> catalogue = LoadTextLines(file);
    if (PresentButUnreadable(file, catalogue)) return false;
    if (!catalogue) catalogue.emplace();
    const std::string wanted = Trim(name);
    LineList& lines = catalogue->lines;
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const std::string& line) { return Trim(line) == wanted; })) {
        // A name already listed counts as success.
        return true;
    }
    lines.emplace_back(name);
    return SaveTextLines(file, lines, catalogue->encoding);
}

}  // namespace glossimo

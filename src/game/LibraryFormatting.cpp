#include "game/LibraryFormatting.h"

#include <stdexcept>

#include "common/FileIo.h"
#include "game/Messages.h"
#include "library/LibraryFormatter.h"
#include "library/WordLibrary.h"

namespace glossimo {

void FormatSelectedLibrary(GameContext& game) {
    const auto file = LibraryFilePath(game.LibraryFolder(), game.setup.LibraryText());
    std::optional<LineList> lines = file ? LoadLines(*file) : std::nullopt;
    if (!lines) throw std::runtime_error(Texts().formatReadFailed);
    game.wordPool = std::move(*lines);
    for (std::string& line : game.wordPool) line = FormatLibraryLine(line);
    if (!SaveLines(*file, game.wordPool)) throw std::runtime_error(Texts().formatWriteFailed);
}

}  // namespace glossimo

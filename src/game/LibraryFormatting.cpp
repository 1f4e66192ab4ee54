#include "game/LibraryFormatting.h"

#include <stdexcept>

#include "common/TextFile.h"
#include "game/Messages.h"
#include "library/LibraryFormatter.h"
#include "library/WordLibrary.h"

namespace glossimo {

void FormatSelectedLibrary(GameContext& game) {
    const auto file = LibraryFilePath(game.LibraryFolder(), game.setup.LibraryText());
    std::optional<TextLines> text = file ? LoadTextLines(*file) : std::nullopt;
    if (!text) throw std::runtime_error(Texts().formatReadFailed.toStdString());
    game.wordPool = std::move(text->lines);
    for (std::string& line : game.wordPool) line = FormatLibraryLine(line);
    // The file keeps its encoding: a GBK library stays GBK, a UTF-8 one UTF-8.
    if (!SaveTextLines(*file, game.wordPool, text->encoding)) {
        throw std::runtime_error(Texts().formatWriteFailed.toStdString());
    }
}

}  // namespace glossimo

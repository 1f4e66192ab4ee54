#include "game/libraries/LibraryFormatting.h"

#include <stdexcept>

#include "common/TextFile.h"
#include "game/texts/Messages.h"
#include "library/LibraryFormatter.h"
#include "library/WordLibrary.h"

namespace glossimo {

void FormatSelectedLibrary(GameContext& game) {
    const auto file = LibraryFilePath(game.LibraryFolder(), game.setup.LibraryText());
    std::optional<TextDocument> text = file ? LoadTextDocument(*file) : std::nullopt;
    if (!text) throw std::runtime_error(Texts().formatReadFailed.toStdString());
    for (TextLine& line : text->lines) line.text = FormatLibraryLine(line.text);
    game.wordPool = text->Texts();
    // The file keeps its encoding: a GBK library stays GBK, a UTF-8 one UTF-8; a line left as
    // it was keeps its bytes.
    if (!SaveTextDocument(*file, *text)) {
        throw std::runtime_error(Texts().formatWriteFailed.toStdString());
    }
}

}  // namespace glossimo

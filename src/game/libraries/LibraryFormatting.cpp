// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/libraries/LibraryFormatting.h"

#include <optional>

#include "common/TextFile.h"
#include "game/texts/Messages.h"
#include "library/LibraryFormatter.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {

// The text of the failure, or nothing when the library was rewritten.
std::optional<QString> RewriteSelectedLibrary(GameContext& game) {
    const auto file = LibraryFilePath(game.LibraryFolder(), game.setup.LibraryText());
    std::optional<TextDocument> text = file ? LoadTextDocument(*file) : std::nullopt;
    if (!text) return Texts().formatReadFailed;
    for (TextLine& line : text->lines) line.text = FormatLibraryLine(line.text);
    game.wordPool = text->Texts();
    // The file keeps its encoding: a GBK library stays GBK, a UTF-8 one UTF-8; a line left as
    // it was keeps its bytes.
    if (!SaveTextDocument(*file, *text)) return Texts().formatWriteFailed;
    return std::nullopt;
}

}  // namespace

void FormatSelectedLibrary(GameContext& game) {
    if (const std::optional<QString> failure = RewriteSelectedLibrary(game)) {
        game.ports.dialogs.ErrorBox(*failure);
    }
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/LibraryRemoval.h"

#include "game/memory/MemoryTexts.h"
#include "game/memory/PlayerMemory.h"

namespace glossimo {

bool RemoveLibraryFromMemory(GameContext& game, const QString& library) {
    Dialogs& dialogs = game.ports.dialogs;
    // The question comes before the memory is opened, so a No changes nothing and shows no opening
    // box either.
    if (!dialogs.AskYesNo(RemoveLibraryQuestion(library), /*defaultNo=*/true)) return false;
    MemoryStore& memory = OpenedMemory(game);
    if (memory.RemoveLibrary(library)) return true;
    // RemoveLibraryFailedText leaves out the colon and the reason when LastError is empty.
    dialogs.ErrorBox(RemoveLibraryFailedText(memory.LastError()));
    return false;
}

}  // namespace glossimo

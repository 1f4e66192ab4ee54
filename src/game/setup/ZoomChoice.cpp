// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/ZoomChoice.h"

#include "game/texts/Messages.h"
#include "settings/ZoomSetting.h"

namespace glossimo {

void ChooseZoom(GameContext& game, int percent) {
    WriteZoom(game.settingsStore, percent);
    // The zoom is read back from the store rather than echoing `percent`, so the message shows
    // whatever value the store holds after writing.
    game.ShowInfo(ZoomText(ReadZoom(game.settingsStore)));
}

int ChosenZoom(const GameContext& game) {
    return ReadZoom(game.settingsStore);
}

}  // namespace glossimo

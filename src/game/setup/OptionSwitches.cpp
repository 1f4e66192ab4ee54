// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/OptionSwitches.h"

#include "game/texts/Messages.h"

namespace glossimo {
namespace {
void ClickSound(GameContext& game) {
    // Silent while the settings load, so stored options applied at start-up make no click.
    if (game.settingsLoaded) game.Play(SoundSlot::Button);
}

// The pointer to member lets one helper set any boolean option, then mirror the controls.
void Record(GameContext& game, bool Options::*option, bool on) {
    game.setup.options.*option = on;
    game.ShowSetup();
}

void SwitchMusic(GameContext& game) {
    // The player's music state decides, not `on`: playing music pauses and the box is cleared.
    if (game.music.IsPlaying()) {
        game.music.Pause();
        Record(game, &Options::music, false);
        return;
    }
    // Otherwise the announcement is spoken, the music starts over and the box is ticked.
    game.speech.Say(kMusicAnnouncement);
    game.music.StartOver();
    Record(game, &Options::music, true);
}
}  // namespace

void ToggleHintDelay(GameContext& game, bool on) {
    Record(game, &Options::hintDelay, on);
    ClickSound(game);
}

void ToggleFontBold(GameContext& game, bool on) {
    Record(game, &Options::fontBold, on);
    game.board.ApplyBold(CellRole::Word, on);
    ClickSound(game);
}

void ToggleFontBoldChn(GameContext& game, bool on) {
    Record(game, &Options::fontBoldChn, on);
    game.board.ApplyBold(CellRole::Meaning, on);
    ClickSound(game);
}

void ToggleSpeech(GameContext& game, bool on) {
    Record(game, &Options::tts, on);
    ClickSound(game);
    if (on) {
        // Greets only once the settings are loaded, that is, when the player ticked the box.
        game.speech.SwitchOn(/*greet=*/game.settingsLoaded);
    } else {
        game.speech.SwitchOff();
    }
}

void ToggleMusic(GameContext& game, bool on) {
    // While the settings load, only the box's state is recorded; no music starts or pauses.
    if (!game.settingsLoaded) {
        Record(game, &Options::music, on);
        return;
    }
    game.Play(SoundSlot::Button);
    SwitchMusic(game);
}

}  // namespace glossimo

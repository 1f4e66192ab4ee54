// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/VoiceSelection.h"

#include "game/texts/Messages.h"

namespace glossimo {

VoiceChoice OfferedVoices(GameContext& game) {
    return game.speech.Voices();
}

void ChooseVoice(GameContext& game, const QString& name) {
    // The name is stored in the options first, then the engine switches to it and the sample is
    // spoken at once.
    game.setup.options.voice = name;
    game.speech.UseVoice(name);
    game.speech.SayAtOnce(kVoiceSample);
}

}  // namespace glossimo

#include "game/VoiceSelection.h"

#include "game/Messages.h"

namespace glossimo {

VoiceChoice OfferedVoices(GameContext& game) {
    return game.speech.Voices();
}

void ChooseVoice(GameContext& game, const QString& name) {
    game.setup.options.voice = name;
    // The engine names its voices in UTF-8.
    game.speech.UseVoice(name.toStdString());
    game.speech.SayAtOnce(kSpeechGreeting);
}

}  // namespace glossimo

#include "game/VoiceSelection.h"

#include "common/Gbk.h"
#include "game/Messages.h"

namespace glossimo {

VoiceChoice OfferedVoices(GameContext& game) {
    return game.speech.Voices();
}

void ChooseVoice(GameContext& game, const std::string& name) {
    game.setup.options.voice = name;
    // The setup keeps the voice's name in UTF-8, as the engine gave it.
    game.speech.UseVoice(QString::fromStdString(name));
    const QString greeting = GbkToUnicode(kSpeechGreeting);
    game.speech.SayAtOnce(greeting);
}

}  // namespace glossimo

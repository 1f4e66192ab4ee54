/*
 * Turns speech on and off through an engine, keeping on_ in step with the engine. SwitchOn closes
 * any open session, checks for a sound device and opens the engine, and any failure shows an error
 * box and leaves speech off. Say and SayAtOnce do nothing while speech is off, and a failed
 * utterance is reported in the message area.
 */
#include "game/ReadAloud.h"

#include <string>

#include "game/Messages.h"

namespace glossimo {
namespace {
constexpr int kReadingSpeed = 120;
}  // namespace

void ReadAloud::SwitchOn(bool greet) {
    // Switching on while already on closes the engine first, so Open starts from a closed engine.
    if (on_) SwitchOff();
    if (!engine_.HasOutputDevice()) {
        dialogs_.PlainMessage(Texts().noSoundDevice);
        // Without a device, the player sees the plain message and then the engine error box from
        // Fail.
        Fail();
        return;
    }
    if (!Open(greet)) {
        Fail();
        return;
    }
    on_ = true;
}

bool ReadAloud::Open(bool greet) {
    // Each step runs only after the one before it succeeds. A failed greeting counts as a failure
    // to open.
    return engine_.Open() && engine_.SetSpeed(kReadingSpeed) &&
           (!greet || engine_.Speak(std::string(kSpeechGreeting)));
}

void ReadAloud::Fail() {
    dialogs_.ErrorBox(Texts().speechEngineMissing);
    SwitchOff();
}

void ReadAloud::SwitchOff() {
    engine_.Close();
    on_ = false;
}

void ReadAloud::Say(std::string_view text) {
    if (on_) Report(engine_.Speak(std::string(text)));
}

void ReadAloud::SayAtOnce(std::string_view text) {
    if (on_) Report(engine_.SpeakAtOnce(std::string(text)));
}

void ReadAloud::Report(bool spoken) {
    if (!spoken) view_.ShowMessage(Texts().speechFailed, MessageColour::Info);
}

}  // namespace glossimo

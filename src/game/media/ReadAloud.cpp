// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/media/ReadAloud.h"

#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// This speed is passed to the engine once it is open.
constexpr int kReadingSpeed = 120;
}  // namespace

void ReadAloud::SwitchOn(bool greet) {
    // Switching on again closes the engine first and then opens it fresh.
    if (on_) SwitchOff();
    if (!engine_.HasOutputDevice()) {
        // A missing device gives this plain message and then Fail's error box too.
        dialogs_.PlainMessage(Texts().noSoundDevice);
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
    // The steps stop at the first one that fails. When a greeting is asked for, a failed greeting
    // counts as a failed open.
    return engine_.Open() && engine_.SetSpeed(kReadingSpeed) &&
           (!greet || engine_.Speak(kSpeechGreeting));
}

void ReadAloud::Fail() {
    // The engine is closed, so on_ stays false and later Say calls do nothing.
    dialogs_.ErrorBox(Texts().speechEngineMissing);
    SwitchOff();
}

void ReadAloud::SwitchOff() {
    engine_.Close();
    on_ = false;
}

void ReadAloud::Say(const QString& text) {
    if (on_) Report(engine_.Speak(text));
}

void ReadAloud::SayAtOnce(const QString& text) {
    if (on_) Report(engine_.SpeakAtOnce(text));
}

void ReadAloud::Report(bool spoken) {
    // A failed utterance shows in the message area, not in a box.
    if (!spoken) view_.ShowMessage(Texts().speechFailed, MessageColour::Info);
}

}  // namespace glossimo

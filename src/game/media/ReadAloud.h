// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/ports/Dialogs.h"
#include "game/ports/GameView.h"
#include "game/ports/SpeechEngine.h"

namespace glossimo {

// The read-aloud option's engine: open while the option works, closed otherwise.
class ReadAloud {
  public:
    ReadAloud(SpeechEngine& engine, Dialogs& dialogs, GameView& view)
        : engine_(engine), dialogs_(dialogs), view_(view) {}

    bool IsOn() const { return on_; }

    // Opens a fresh engine at reading speed, saying the greeting when asked. A machine without
    // a sound device, or an engine that fails, is reported and leaves speech off.
    void SwitchOn(bool greet);
    void SwitchOff();
    // Hands the text to the engine while speech is on; an engine error is shown in the message
    // area and play goes on.
    void Say(const QString& text);
    // As Say, but cuts off whatever is being spoken: the word the player has just selected.
    void SayAtOnce(const QString& text);
    // The voice for this and every later engine; one that is not installed falls back to the
    // default voice without a word.
    void UseVoice(const QString& name) { engine_.UseVoice(name); }
    VoiceChoice Voices() { return engine_.Voices(); }

  private:
    bool Open(bool greet);
    void Fail();
    void Report(bool spoken);

    SpeechEngine& engine_;
    Dialogs& dialogs_;
    GameView& view_;
    bool on_ = false;
};

}  // namespace glossimo

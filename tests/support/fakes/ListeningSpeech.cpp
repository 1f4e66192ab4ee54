// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListeningSpeech.h"

namespace glossimo::test {

bool ListeningSpeech::Speak(const QString& text) {
    // Every text is recorded in order and accepted.
    spoken.append(text);
    return true;
}

VoiceChoice ListeningSpeech::Voices() {
    if (installedVoices.isEmpty()) return {};
    // A voice that is installed is kept, and any other falls back to the first; with voice empty
    // the choice is "slt".
    return {installedVoices, installedVoices.contains(voice) ? voice : installedVoices.front()};
}

}  // namespace glossimo::test

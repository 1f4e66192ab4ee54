#include "ListeningSpeech.h"

#include <algorithm>

namespace glossimo::test {

bool ListeningSpeech::Speak(const std::string& text) {
    spoken.push_back(text);
    return true;
}

VoiceChoice ListeningSpeech::Voices() {
    if (installedVoices.empty()) return {};
    const bool installed =
        std::find(installedVoices.begin(), installedVoices.end(), voice) != installedVoices.end();
    return {installedVoices, installed ? voice : installedVoices.front()};
}

}  // namespace glossimo::test

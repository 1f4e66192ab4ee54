#pragma once

#include <string>
#include <vector>

#include "game/ports/SpeechEngine.h"

namespace glossimo::test {

// An engine that opens and accepts every text, keeping what it was given to say; for tests
// that need speech to work rather than to be scripted (ScriptedSpeech).
class ListeningSpeech : public SpeechEngine {
  public:
    bool HasOutputDevice() const override { return true; }
    bool Open() override { return true; }
    void Close() override {}
    bool SetSpeed(int) override { return true; }
    bool Speak(const std::string& text) override;
    bool SpeakAtOnce(const std::string& text) override { return Speak(text); }
    void UseVoice(const std::string& name) override { voice = name; }
    // A voice that is not installed falls back to the first, as the real engine's default.
    VoiceChoice Voices() override;

    std::vector<std::string> spoken;
    std::vector<std::string> installedVoices{"slt", "rms", "awb"};
    std::string voice;
};

}  // namespace glossimo::test

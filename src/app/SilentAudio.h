#pragma once

#include <filesystem>
#include <string>

#include "game/ports/MusicPlayer.h"
#include "game/ports/Sounds.h"
#include "game/ports/SpeechEngine.h"

// Stand-ins for the sound effects, the speech engine and the music player until the game
// plays real audio. None of them pretends: effects make no sound, no speech engine can be
// opened, and no music file opens.
namespace glossimo {

class SilentSounds : public Sounds {
  public:
    void Play(SoundSlot) override {}
};

class NoSpeechEngine : public SpeechEngine {
  public:
    // Whether a device exists is not known here; what is known is that no engine follows.
    bool HasOutputDevice() const override { return true; }
    bool Open() override { return false; }
    void Close() override {}
    bool SetSpeed(int) override { return false; }
    bool Speak(const std::string&) override { return false; }
};

class NoMusicPlayer : public MusicPlayer {
  public:
    bool Open(const std::filesystem::path&) override { return false; }
    void Play() override {}
    void Pause() override {}
    bool IsPlaying() const override { return false; }
    long long Position() const override { return 0; }
    long long Length() const override { return 0; }
};

}  // namespace glossimo

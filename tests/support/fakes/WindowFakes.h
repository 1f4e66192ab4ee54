// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ports/Clock.h"
#include "game/ports/MusicPlayer.h"
#include "game/ports/Random.h"
#include "game/ports/SpeechEngine.h"
#include "ui/links/Links.h"
#include "ui/screen/Screens.h"

// Stand-ins that the window tests and benchmarks add to the family of fakes in
// tests/support/fakes (whose dialogs and sounds they use): a speech engine and a music player
// that simply work, a clock that moves on by itself, chance that steps, the browser and the
// screens.
namespace glossimo::test {

// An engine that opens and accepts every text.
class ListeningSpeech : public SpeechEngine {
  public:
    bool HasOutputDevice() const override { return true; }
    bool Open() override { return true; }
    void Close() override {}
    bool SetSpeed(int) override { return true; }
    bool Speak(const QString& text) override;
    bool SpeakAtOnce(const QString& text) override { return Speak(text); }
    void UseVoice(const QString& name) override { voice = name; }
    // A voice that is not installed falls back to the first, as the real engine's default.
    VoiceChoice Voices() override;
    QStringList spoken;
    QStringList installedVoices{"slt", "rms", "awb"};
    QString voice;
};

// Opens every file and never plays to an end by itself.
class IdleMusic : public MusicPlayer {
  public:
    bool Open(const std::filesystem::path& file) override;
    void Play() override { playing_ = true; }
    void Pause() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    long long Position() const override { return 0; }
    long long Length() const override { return 1; }
    std::vector<std::filesystem::path> opened;

  private:
    bool playing_ = false;
};

// A clock that moves on by `stepMs` every time it is read.
class SteppingClock : public Clock {
  public:
    long long SteadyMs() const override { return Next(); }
    int UtcMsOfDay() const override { return Next(); }
    // Each call a day later than the one before, from 2026-01-01.
    QString LocalDateTime() const override;
    // Stands still until the test moves it.
    long long UtcEpochMs() const override { return epochMs; }
    long long UtcOffsetMs() const override { return 0; }
    int stepMs = 250;
    long long epochMs = 1'797'156'000'000;  // 2026-12-13T10:00:00Z

  private:
    int Next() const;
    mutable int now_ = 36'000'000;
    mutable int datesRead_ = 0;
};

// Walks through the range in steps of 7 from the seed, reaching every value of a bound
// that 7 does not divide.
class SteppingRandom : public Random {
  public:
    void Seed(std::uint32_t seed) override { next_ = seed; }
    int Below(int bound) override;

  private:
    std::uint32_t next_ = 0;
};

// Records the addresses; with `opens` false the system fails to open them, as one without
// a URL launcher does.
class RecordingLinks : public Links {
  public:
    bool Open(const QUrl& address) override {
        opened.push_back(address);
        return opens;
    }
    std::vector<QUrl> opened;
    bool opens = true;
};

// Screens of a size the test chooses: by default one of 2560 × 1440 with a 40-pixel panel
// along its bottom, where the window fits at every zoom.
class FixedScreens : public Screens {
  public:
    ScreenAreas Areas() const override { return areas; }
    // One screen whose whole area, but for a panel of `panel` pixels at the bottom, is free.
    void UseOneScreen(QSize size, int panel);
    ScreenAreas areas{{QRect(0, 0, 2560, 1400)}, QRect(0, 0, 2560, 1400)};
};

}  // namespace glossimo::test

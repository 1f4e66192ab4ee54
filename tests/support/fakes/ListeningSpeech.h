// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "game/ports/SpeechEngine.h"

namespace glossimo::test {

// An engine that opens and accepts every text, for tests that need speech to simply work.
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

}  // namespace glossimo::test

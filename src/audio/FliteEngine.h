// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextToSpeech>
#include <QVoice>
#include <optional>

#include "audio/TtsEngine.h"

namespace glossimo {

// The flite engine of Qt TextToSpeech, chosen by name: it works offline, while the system's
// default engine may depend on a speech daemon that is not running. The engine takes the
// sound device that exists when it is made, so make it only after the sound server is up.
// It starts with an American voice: the libraries teach American English, and flite's own
// default voice is Scottish.
class FliteEngine : public TtsEngine {
  public:
    static constexpr const char* kDefaultVoice = "slt";

    FliteEngine();

    State CurrentState() const override;
    void Say(const QString& text, double rate) override;
    void Stop() override;
    QStringList EnglishVoices() const override;
    QString UseVoice(const QString& name) override;

  private:
    static State FromQt(QTextToSpeech::State state);
    std::optional<QVoice> EnglishVoice(const QString& name) const;

    QTextToSpeech speech_;
};

}  // namespace glossimo

#pragma once

#include <QTextToSpeech>

#include "audio/TtsEngine.h"

namespace glossimo {

// The flite voice of Qt TextToSpeech, chosen by name: it works offline, while the system's
// default engine may depend on a speech daemon that is not running. The engine takes the
// sound device that exists when it is made, so make it only after the sound server is up.
class FliteEngine : public TtsEngine {
  public:
    FliteEngine();

    State CurrentState() const override;
    void Say(const QString& text, double rate) override;

  private:
    static State FromQt(QTextToSpeech::State state);

    QTextToSpeech speech_;
};

}  // namespace glossimo

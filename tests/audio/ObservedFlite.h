// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "audio/FliteEngine.h"

namespace glossimo::test {

// What a test saw of the real flite engine: every text handed to it and every state it went
// through, in order.
struct FliteRecord {
    // Waits until the engine has spoken a text to its end and stays quiet: its last states are
    // Speaking then Ready, with no retry following. False after 20 s.
    bool SpokeToTheEnd() const;
    long Errors() const;

    std::vector<QString> texts;
    std::vector<TtsEngine::State> states;
};

// The real flite engine, noting what happens to it in a record.
class ObservedFlite : public TtsEngine {
  public:
    explicit ObservedFlite(FliteRecord& record);

    State CurrentState() const override { return flite_.CurrentState(); }
    void Say(const QString& text, double rate) override;
    void Stop() override { flite_.Stop(); }
    QStringList EnglishVoices() const override { return flite_.EnglishVoices(); }
    QString UseVoice(const QString& name) override { return flite_.UseVoice(name); }

  private:
    FliteEngine flite_;
    FliteRecord& record_;
};

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventLog.h"
#include "game/ports/SpeechEngine.h"

namespace glossimo::test {

// Logs "speech:open", "speech:close", "speech:speed:<n>", "speak:<text>", "speak-at-once:<text>"
// and "speech:voice:<name>"; each call answers as its field says.
class ScriptedSpeech : public SpeechEngine {
  public:
    // Holds the log by reference; the log must outlive the engine.
    explicit ScriptedSpeech(EventLog& log) : log_(log) {}

    // A query: answers from `hasDevice` without a log line, as Voices() does.
    bool HasOutputDevice() const override { return hasDevice; }
    bool Open() override {
        log_.Add("speech:open");
        return opens;
    }
    void Close() override { log_.Add("speech:close"); }
    bool SetSpeed(int speed) override {
        log_.Add("speech:speed:" + std::to_string(speed));
        return setsSpeed;
    }
    bool Speak(const QString& text) override {
        log_.Add("speak:" + text.toStdString());
        // Speak and SpeakAtOnce share `speaks`, so one flag makes both of them fail.
        return speaks;
    }
    bool SpeakAtOnce(const QString& text) override {
        log_.Add("speak-at-once:" + text.toStdString());
        return speaks;
    }
    void UseVoice(const QString& name) override { log_.Add("speech:voice:" + name.toStdString()); }
    // Returns a copy of `voices`; UseVoice only logs and never changes what this reports.
    VoiceChoice Voices() override { return voices; }

    // Every outcome starts true, so a test sets only the failure it checks.
    bool hasDevice = true;
    bool opens = true;
    bool setsSpeed = true;
    bool speaks = true;
    VoiceChoice voices;

  private:
    EventLog& log_;
};

}  // namespace glossimo::test

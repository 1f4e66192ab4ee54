// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace glossimo {

// The voices a player can choose from, by name, and the one speaking now.
struct VoiceChoice {
    QStringList installed;
    QString inUse;
    friend bool operator==(const VoiceChoice&, const VoiceChoice&) = default;
};

// The text-to-speech engine behind the read-aloud option.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;

    // False when the system has no sound output device.
    virtual bool HasOutputDevice() const = 0;
    // Creates the engine; false when it cannot be started.
    virtual bool Open() = 0;
    // Releases the engine; nothing when none is open.
    virtual void Close() = 0;
    // Speed in the engine's own unit (150 at set-up, 120 when switched on); ignored while the
    // engine speaks. False on an engine error or without an engine.
    virtual bool SetSpeed(int speed) = 0;
    // Hands the text over and returns at once; a text that arrives while the engine
    // still speaks is dropped, never queued. False on an engine error or without an engine.
    virtual bool Speak(const QString& text) = 0;
    // Cuts off whatever the engine is saying and speaks the text instead. False on an engine
    // error or without an engine.
    virtual bool SpeakAtOnce(const QString& text) = 0;
    // The voice for the open engine and every later one. A name that is not installed, or an
    // empty one, means the engine's default voice; no error is raised.
    virtual void UseVoice(const QString& name) = 0;
    // The installed English voices; may create an engine just to ask, so call it only when
    // the player wants to choose.
    virtual VoiceChoice Voices() = 0;
};

}  // namespace glossimo

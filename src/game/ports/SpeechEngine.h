#pragma once

#include <string>

namespace glossimo {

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
    // Hands the text (GBK) over and returns at once; a text that arrives while the engine
    // still speaks is dropped, never queued. False on an engine error or without an engine.
    virtual bool Speak(const std::string& text) = 0;
};

}  // namespace glossimo

#pragma once

#include <deque>

#include "EventLog.h"
#include "game/ports/Dialogs.h"

namespace glossimo::test {

// Logs "box:info:<text>", "box:error:<text>", "box:plain:<text>" and
// "ask:<yes|no>:<text>" (the default button). Questions take the scripted answers in turn;
// without one the player presses Enter, which answers with the default button.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(EventLog& log) : log_(log) {}

    void InfoBox(const std::string& text) override { log_.Add("box:info:" + Utf8(text)); }
    void ErrorBox(const std::string& text) override { log_.Add("box:error:" + Utf8(text)); }
    void PlainMessage(const std::string& text) override { log_.Add("box:plain:" + Utf8(text)); }
    bool AskYesNo(const std::string& text, bool defaultNo) override;

    std::deque<bool> answers;

  private:
    EventLog& log_;
};

}  // namespace glossimo::test

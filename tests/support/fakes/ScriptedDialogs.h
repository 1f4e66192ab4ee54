// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "EventLog.h"
#include "game/ports/Dialogs.h"

namespace glossimo::test {

// A box the game raised, as the player reads it.
struct ShownBox {
    enum class Kind { Info, Error, Question, Plain } kind;
    std::string text;  // UTF-8
    bool defaultNo = false;
};

// Keeps every box in `shown` and logs it as "box:info:<text>", "box:error:<text>",
// "box:plain:<text>" or "ask:<yes|no>:<text>" (the default button). Questions take the
// scripted `answers` in turn. A question with no answer scripted is answered with its default
// button, as a player who presses Enter answers it: a test that needs the other answer scripts
// it.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(EventLog& log) : log_(log) {}

    void InfoBox(const QString& text) override;
    void ErrorBox(const QString& text) override;
    void PlainMessage(const QString& text) override;
    bool AskYesNo(const QString& text, bool defaultNo) override;

    // The boxes' texts in order.
    std::vector<std::string> Texts() const;

    std::deque<bool> answers;
    std::vector<ShownBox> shown;

  private:
    void Show(ShownBox::Kind kind, const char* logPrefix, const QString& text);

    EventLog& log_;
};

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "EventLog.h"
#include "game/ports/GameView.h"

namespace glossimo::test {

// Logs "cell:<i>:<shown|hidden>:<normal|highlight>:<word|meaning|selected>", "panel:<name>:<text>",
// "info:<text>", "error:<text>", "setup", "caption:<text>", "skin:<n>", "move:<left>,<top>".
class RecordingView : public GameView {
  public:
    // Holds the log by reference, so the log must outlive the view.
    explicit RecordingView(EventLog& log) : log_(log) {}

    void ShowCell(int index, const BoardCell& cell) override;
    // Counts deals in roundsDealt without writing a line to the log.
    void RoundDealt() override { ++roundsDealt; }
    void ShowPanel(StatusPanel panel, const QString& text) override;
    void ShowMessage(const QString& text, MessageColour colour) override;
    void ShowSetup(const Setup& setup) override;
    void SetCaption(const QString& caption) override;
    void UseSkin(int skin) override;
    void MoveWindow(WindowPosition position) override;
    // Answers with the public `position` field, so a test sets it to choose where the window
    // starts.
    WindowPosition CurrentWindowPosition() const override { return position; }

    // What the window would show now (UTF-8 texts).
    std::string Panel(StatusPanel panel) const { return panels_[static_cast<int>(panel)]; }
    std::string message;
    Setup setup;
    WindowPosition position;
    int roundsDealt = 0;

  private:
    EventLog& log_;
    // One slot per StatusPanel, indexed by its integer value, so every StatusPanel value must lie
    // in 0 to 6; a slot never written reads as an empty string.
    std::array<std::string, 7> panels_;
};

}  // namespace glossimo::test

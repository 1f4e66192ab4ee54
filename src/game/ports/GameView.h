// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/board/BoardCell.h"
#include "game/setup/Setup.h"

namespace glossimo {

enum class StatusPanel { Level, Ratio, Hinter, Score, Error, TimeUse, Record };

enum class MessageColour { Info, Error };

struct WindowPosition {
    int left = 0;
    int top = 0;
};

// The main window as the rules drive it. Implemented by the window; tests record the calls.
class GameView {
  public:
    virtual ~GameView() = default;

    // Called whenever anything about cell `index` (0..35) changes; `cell` is its whole state.
    virtual void ShowCell(int index, const BoardCell& cell) = 0;
    // A new round's cells are all shown; the window starts keyboard play on the board.
    virtual void RoundDealt() = 0;
    virtual void ShowPanel(StatusPanel panel, const QString& text) = 0;
    // The message area: the colour is applied before the text.
    virtual void ShowMessage(const QString& text, MessageColour colour) = 0;
    // Mirrors the setting controls after the rules changed them.
    virtual void ShowSetup(const Setup& setup) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // Fixes the normal and highlight faces for block skin 0..2; any other value leaves both
    // faces empty. Called once, while the settings are loaded.
    virtual void UseSkin(int skin) = 0;
    virtual void MoveWindow(WindowPosition position) = 0;
    virtual WindowPosition CurrentWindowPosition() const = 0;
};

}  // namespace glossimo

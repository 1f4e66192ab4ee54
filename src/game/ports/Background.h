// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// The board's background and its cross-fade. Implemented by the window's fade buffers.
class Background {
  public:
    virtual ~Background() = default;

    // Draws a matched pair's line on the current background at row 0..17; unseen
    // until the round summary.
    virtual void WritePairLine(int row, const QString& line) = 0;
    // The board shows the current background with the round's lines.
    virtual void ShowRoundSummary() = 0;
    // Takes the next background of the cycle and starts the fade; at its end the window
    // calls Game::FadeFinished().
    virtual void ShowNextBackground() = 0;
    // A challenge was quit: the current background is reset from the board picture, which
    // drops the lines written during the unfinished round.
    virtual void DropPairLines() = 0;
    virtual bool IsFading() const = 0;
};

}  // namespace glossimo

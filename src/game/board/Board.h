// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "game/board/BoardCell.h"
#include "game/ports/GameView.h"

namespace glossimo {

// Blue for a word, black for a meaning.
Rgb KindColour(CellRole kind);

// The 36 cells. Every change of a cell reaches the view once, with the cell's whole state.
class Board {
  public:
    explicit Board(GameView& view) : view_(view) {}

    const BoardCell& Cell(int index) const { return cells_.at(index); }

    // A dealt text: its kind's colour, bold as asked, the text and its kind.
    void Place(int index, const QString& text, CellRole kind, bool bold);
    // Every cell: meaning colour, no text, kind Meaning; faces and visibility stay.
    void ClearTexts();
    void ShowAll(bool visible);
    void SetColour(int index, Rgb colour);
    void RestoreKindColour(int index);
    void SetFace(int index, CellFace face);
    // A matched pair waiting to vanish: selection colour and the highlight face.
    void MarkVanishing(int index);
    void Hide(int index);
    // The end of a delayed disappearance: hidden, with the normal face back.
    void HideWithNormalFace(int index);
    void ApplyBold(CellRole kind, bool bold);
    // Puts the normal face on every cell and shows each cell to the view, changed or not.
    void ApplyNormalFaceToAll();

  private:
    template <typename Change>
    void Update(int index, Change change);

    GameView& view_;
    std::array<BoardCell, kCellCount> cells_{};
};

}  // namespace glossimo

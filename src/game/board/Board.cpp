// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/Board.h"

namespace glossimo {

// Any kind other than Word gets the meaning colour.
Rgb KindColour(CellRole kind) {
    return kind == CellRole::Word ? kWordColour : kMeaningColour;
}

template <typename Change>
void Board::Update(int index, Change change) {
    // at() throws std::out_of_range for an index outside 0..35. The copy taken before the change
    // is compared with the result, so a change that sets the values already held sends nothing to
    // the view.
    BoardCell& cell = cells_.at(index);
    const BoardCell before = cell;
    change(cell);
    if (cell != before) view_.ShowCell(index, cell);
}

void Board::Place(int index, const QString& text, CellRole kind, bool bold) {
    Update(index, [&](BoardCell& cell) {
        cell.bold = bold;
        cell.colour = KindColour(kind);
        cell.text = text;
        cell.kind = kind;
    });
}

void Board::ClearTexts() {
    for (int i = 0; i < kCellCount; ++i) {
        Update(i, [](BoardCell& cell) {
            cell.colour = kMeaningColour;
            cell.text.clear();
            cell.kind = CellRole::Meaning;
        });
    }
}

void Board::ShowAll(bool visible) {
    for (int i = 0; i < kCellCount; ++i) {
        Update(i, [&](BoardCell& cell) { cell.visible = visible; });
    }
}

void Board::SetColour(int index, Rgb colour) {
    Update(index, [&](BoardCell& cell) { cell.colour = colour; });
}

// Uses the kind stored in the cell; a cell that was never placed keeps Meaning and gets black.
void Board::RestoreKindColour(int index) {
    SetColour(index, KindColour(Cell(index).kind));
}

void Board::SetFace(int index, CellFace face) {
    Update(index, [&](BoardCell& cell) { cell.face = face; });
}

void Board::MarkVanishing(int index) {
    Update(index, [](BoardCell& cell) {
        cell.colour = kSelectionColour;
        cell.face = CellFace::Highlight;
    });
}

void Board::Hide(int index) {
    Update(index, [](BoardCell& cell) { cell.visible = false; });
}

void Board::HideWithNormalFace(int index) {
    Update(index, [](BoardCell& cell) {
        cell.visible = false;
        cell.face = CellFace::Normal;
    });
}

// Only cells of the given kind change; a cleared cell counts as Meaning, so it follows the meaning
// bold setting.
void Board::ApplyBold(CellRole kind, bool bold) {
    for (int i = 0; i < kCellCount; ++i) {
        if (Cell(i).kind == kind) Update(i, [&](BoardCell& cell) { cell.bold = bold; });
    }
}

void Board::ApplyNormalFaceToAll() {
    for (int i = 0; i < kCellCount; ++i) {
        // Writing cells_ directly skips Update's comparison, which would otherwise send nothing
        // for cells whose face was already Normal.
        cells_[i].face = CellFace::Normal;
        view_.ShowCell(i, cells_[i]);
    }
}

}  // namespace glossimo

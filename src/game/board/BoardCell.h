// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace glossimo {

// What a cell's text is; the values are those the window stores with each cell label.
enum class CellRole { Meaning = 0, Word = 1 };

enum class CellFace { Normal, Highlight };

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWordColour{0, 0, 255};
inline constexpr Rgb kMeaningColour{0, 0, 0};
inline constexpr Rgb kSelectionColour{208, 0, 0};

inline constexpr int kCellCount = 36;
inline constexpr int kPairsPerRound = 18;

// One of the 36 board cells as the rules see it; index 0 is the top-right cell, numbers run
// right to left within a row and rows top to bottom.
struct BoardCell {
    QString text;
    CellRole kind = CellRole::Meaning;
    bool visible = false;
    CellFace face = CellFace::Normal;
    Rgb colour = kMeaningColour;
    bool bold = false;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

}  // namespace glossimo

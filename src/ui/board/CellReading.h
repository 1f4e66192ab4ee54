// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/board/BoardCell.h"

namespace glossimo {

// What a screen reader says for a cell: its text, whether it is an English word or a Chinese
// meaning, and its state, for example "water，英文单词，已选中". A hidden cell that still
// holds its text was matched and is gone; a hidden cell without text is an empty place.
QString CellReading(const BoardCell& cell);

}  // namespace glossimo

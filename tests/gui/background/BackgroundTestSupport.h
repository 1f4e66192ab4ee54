// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>

#include "ui/background/BoardBackground.h"

namespace glossimo::test {

// Five board-sized pictures, each of one plain colour, told apart by SourceColour(index).
std::array<QImage, BoardBackground::kSourceCount> PlainSources();
QRgb SourceColour(int index);

// One byte blended as the game defines it, in 32-bit arithmetic with no rounding term.
std::uint8_t ReferenceBlend(std::uint32_t current, std::uint32_t next, int level);

// Ticks until the fade ends; gives up after far more ticks than a fade takes.
// Returns the number of ticks run.
int TickToEndOfFade(BoardBackground& background);

}  // namespace glossimo::test

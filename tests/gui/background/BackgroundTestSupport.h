#pragma once

#include <QImage>
#include <QRgb>
#include <array>

#include "ui/background/BoardBackground.h"

namespace glossimo::test {

// Five board-sized pictures, each of one plain colour, told apart by SourceColour(index).
std::array<QImage, BoardBackground::kSourceCount> PlainSources();
QRgb SourceColour(int index);

// Ticks until the fade ends; gives up after far more ticks than a fade takes.
// Returns the number of ticks run.
int TickToEndOfFade(BoardBackground& background);

}  // namespace glossimo::test

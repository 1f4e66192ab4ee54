// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackgroundTestSupport.h"

namespace glossimo::test {

namespace {

// Dark enough that yellow text stands out, and no two alike.
constexpr std::array<QRgb, BoardBackground::kSourceCount> kSourceColours = {
    qRgb(20, 40, 80), qRgb(90, 20, 30), qRgb(10, 70, 30), qRgb(50, 50, 110), qRgb(80, 30, 60),
};

// Well above the length of a fade, so a fade that never ends cannot hang the loop.
constexpr int kTickLimit = 1000;

}  // namespace

std::array<QImage, BoardBackground::kSourceCount> PlainSources() {
    std::array<QImage, BoardBackground::kSourceCount> sources;
    for (int i = 0; i < BoardBackground::kSourceCount; ++i) {
        // RGB888, the format the board pictures are checked for.
        sources[i] = QImage(BoardBackground::kBoardSize, QImage::Format_RGB888);
        sources[i].fill(QColor(kSourceColours[i]));
    }
    return sources;
}

QRgb SourceColour(int index) {
    // at throws on an index outside 0 to kSourceCount - 1.
    return kSourceColours.at(index);
}

std::uint8_t ReferenceBlend(std::uint32_t current, std::uint32_t next, int level) {
    const auto weight = static_cast<std::uint32_t>(level);
    // The two weights sum to 256, and the shift divides by 256 rounding down. For current 200,
    // next 100 and level 128: (200·128 + 100·128) >> 8 = 38400 >> 8 = 150. The largest sum,
    // 255·256, fits easily in 32 bits.
    return static_cast<std::uint8_t>((current * (256 - weight) + next * weight) >> 8);
}

int TickToEndOfFade(BoardBackground& background) {
    int ticks = 0;
    // Stops at the end of the fade or at the limit, whichever comes first. The caller can tell
    // which from the tick count.
    while (background.IsFading() && ticks < kTickLimit) {
        background.Tick();
        ++ticks;
    }
    return ticks;
}

}  // namespace glossimo::test

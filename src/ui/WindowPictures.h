// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <array>
#include <future>

namespace glossimo {

// Every picture the main window shows. Decoding them takes about as long as building the
// window, so they are read on another thread meanwhile.
struct WindowPictures {
    static constexpr int kBackgroundCount = 5;
    static constexpr int kSkinCount = 3;

    std::array<QImage, kBackgroundCount> backgrounds;  // in the fade's 24-bit format
    std::array<QImage, kSkinCount> skins;              // "美玉", "红宝石", "花岗石"
    QImage highlight;
    QImage logo;
    QImage messageBackdrop;
    QImage cursor;
    QImage icon;

    static WindowPictures Load();
    static std::future<WindowPictures> LoadMeanwhile();
};

}  // namespace glossimo

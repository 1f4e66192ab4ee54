// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <filesystem>

namespace glossimo {

// The pages of the player's guide that ships with the game, in the folder "guide" of the
// game's data folder.
struct GuidePages {
    QUrl home;       // what the game is and how to play
    QUrl updates;    // the version history
    QUrl news;       // news from the makers
    QUrl libraries;  // getting and writing more word libraries

    static GuidePages In(const std::filesystem::path& dataFolder);
};

}  // namespace glossimo

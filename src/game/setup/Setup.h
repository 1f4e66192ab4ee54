// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace glossimo {

enum class Mode { Study, Match };

// The options row, as the check boxes and the block-style list show it.
struct Options {
    bool hintDelay = true;
    bool fontBold = true;
    bool fontBoldChn = true;
    bool tts = false;
    bool music = true;
    int blockSkin = 0;  // item of the block-style list, -1 when none
    QString voice;      // the read-aloud voice the player chose; empty for the default
    friend bool operator==(const Options&, const Options&) = default;
};

// One entry of the level-count list: its text and the level count it sets.
struct LevelChoice {
    QString text;
    int levelCount;
};

// The level-count entries, in list order: 单关, 5关, 10关, 20关, 50关, 100关.
const std::vector<LevelChoice>& LevelChoices();

// The setting controls as the window shows them. The rules read and change this model; the
// window mirrors it after every change (GameView::ShowSetup) and reports the player's choices.
struct Setup {
    QStringList libraries;  // catalogue lines, in file order
    int libraryIndex = -1;  // selected library, -1 when none
    Mode mode = Mode::Study;
    bool levelChoicesFilled = false;  // the level-count list gets its entries during start-up
    int levelChoiceIndex = -1;        // selected level-count entry, -1 when none
    int levelCount = 1;               // the number in the level box
    bool setupEnabled = true;         // library, mode and level controls usable (no challenge)
    bool hintEnabled = true;
    Options options;

    // The displayed texts the rules read: the selected item, or empty.
    QString LibraryText() const;
    QString LevelChoiceText() const;

    // Enabled states that follow from the fields above.
    bool LevelListEnabled() const { return setupEnabled && mode == Mode::Match; }
    bool LevelButtonsEnabled() const { return setupEnabled && mode == Mode::Study; }
    bool LevelBoxEnabled() const { return mode == Mode::Study; }

    friend bool operator==(const Setup&, const Setup&) = default;
};

}  // namespace glossimo

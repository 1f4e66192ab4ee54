// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "game/Game.h"
#include "game/board/Board.h"
#include "game/challenge/GameState.h"
#include "game/media/BackgroundMusic.h"
#include "game/media/ReadAloud.h"
#include "game/memory/UnwrittenRounds.h"
#include "game/setup/Setup.h"
#include "library/Catalogue.h"
#include "memory/MemoryStore.h"
#include "records/ScoreBook.h"
#include "settings/SettingsStore.h"

namespace glossimo {

// Everything the main window owns for the game's sake, shared by the rules.
struct GameContext {
    GameContext(Ports ports, std::filesystem::path workDir);

    Ports ports;
    std::filesystem::path workDir;
    GameState state;
    Board board;
    QStringList wordPool;
    QStringList roundPairs;  // the lines of the current round, as drawn
    ScoreBook scoreBook;
    SettingsStore settingsStore;
    // Config.ini was there at start-up but could not be read: it is not written until it reads.
    bool settingsUnread = false;
    // Lib/词库列表.ini, read at start-up; the library list shows it.
    Catalogue catalogue;
    Setup setup;
    // Set once the start-up settings load has got far enough for the option handlers' sounds.
    bool settingsLoaded = false;
    ReadAloud speech;
    BackgroundMusic music;
    // The memory of cards, Memory.db beside the history. It opens after the window's first
    // frame, or at its first use before that (see PlayerMemory.h).
    MemoryStore memory;
    // How the memory last opened; nothing before its first use.
    std::optional<MemoryStore::Opening> memoryOpening;
    UnwrittenRounds unwrittenRounds;

    // What the message area shows, as the rules last set it.
    QString shownMessage;
    MessageColour shownColour = MessageColour::Info;

    std::filesystem::path LibraryFolder() const;
    std::filesystem::path ScoreFile() const;
    std::filesystem::path SettingsFile() const;
    std::filesystem::path HistoryFile() const;
    std::filesystem::path MemoryFile() const;

    void ShowInfo(const QString& text) { ShowMessage(text, MessageColour::Info); }
    void ShowError(const QString& text) { ShowMessage(text, MessageColour::Error); }
    // A line under the message area's text, in its colour.
    void AppendMessage(const QString& line);
    void ShowMessage(const QString& text, MessageColour colour);
    void Play(SoundSlot slot) { ports.sounds.Play(slot); }
    void ShowSetup() { ports.view.ShowSetup(setup); }
};

}  // namespace glossimo

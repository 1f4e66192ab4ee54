// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/memory/WordBookOffer.h"
#include "game/ports/Background.h"
#include "game/ports/GameView.h"
#include "game/ports/LongWork.h"
#include "game/ports/PlatformPorts.h"
#include "game/ports/Timer.h"
#include "game/setup/Setup.h"
#include "memory/MemoryStore.h"

namespace glossimo {

// Everything the rules reach the world through: the platform's services, and what the window
// provides itself.
struct Ports : PlatformPorts {
    GameView& view;
    Background& background;
    Timer& disappearTimer;  // 1000 ms; its tick goes to DisappearTimerFired()
    LongWork& longWork;     // the reading of imported files
};

// The game: the challenge flow, dealing, matching, hints, statistics, records, settings and
// the option handlers. The window forwards the player's actions and the platform's events
// here and shows what comes back through the ports. Paths are relative to `workDir`.
class Game {
  public:
    Game(Ports ports, std::filesystem::path workDir);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The main window's creation, after its controls exist: settings, faces, records,
    // catalogue, level-count list, music.
    void Start();
    // The main window's destruction: a running challenge is kept as a quit keeps it (history row,
    // missed pairs), speech released, settings written.
    void Shutdown();

    // The player's actions.
    void StartClicked();
    void HintClicked();
    void CellClicked(int index);          // left click on a visible cell's label
    void BoardPressed(bool rightButton);  // any mouse press on the board or a cell
    void LibraryChosen(int index);
    void LevelChoiceChosen(int index);
    void AddLevelClicked();
    void RemoveLevelClicked();
    void StudyModeChosen();
    void MatchModeChosen();
    void HintDelayToggled(bool on);
    void FontBoldToggled(bool on);
    void FontBoldChnToggled(bool on);
    void SpeechToggled(bool on);
    void MusicToggled(bool on);
    // The read-aloud option's menu: the voices to offer, and the player's choice.
    VoiceChoice SpeechVoices();
    void VoiceChosen(const QString& name);
    void BlockStyleChosen(int index);
    void ZoomChosen(int percent);  // the window applies it; stored for the next start
    // Whether closing the game opens the libraries' home page; stored for the next start.
    void ClosingPageToggled(bool on);
    // The library box's menu: what it offers, the shown library made the word book with so
    // many new words a day, and the plan stopped; both stored for the next start.
    WordBookOffer WordBookOffered() const;
    void WordBookChosen(int newWordsPerDay);
    void WordBookStopped();
    void DropDownOpened();
    // The hidden library formatting tool; throws std::runtime_error when the file cannot be
    // read or written.
    void FormatLibraryClicked();
    // Files dropped on the window: imported as new libraries (see ImportDroppedFiles).
    void FilesDropped(const std::vector<std::filesystem::path>& files);

    // The platform's events.
    void DisappearTimerFired();
    void FadeFinished();
    void MusicNotified();
    // Another program (an import from the command line) added to the catalogue.
    void CatalogueChanged();
    // The window's first frame is on the screen: the memory of cards opens now, so that it
    // never delays the first paint, and the message area tells how many cards are due.
    void OpenMemory();
    // The memory page's action on a library: asks, and only on Yes removes the library's cards
    // from the memory (see RemoveLibraryFromMemory).
    void RemoveFromMemoryAsked(const QString& library);

    const Setup& CurrentSetup() const;
    const BoardCell& Cell(int index) const;
    bool IsRunning() const;
    int Zoom() const;  // percent, as stored
    bool OpensClosingPage() const;
    // The memory page's figures at the clock's now; empty while the memory is not open.
    MemorySummary MemoryFigures() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace glossimo

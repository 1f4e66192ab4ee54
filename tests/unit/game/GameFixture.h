// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PlayerFolder.h"
#include "TempFolder.h"
#include "fakes/FakePorts.h"
#include "game/Game.h"
#include "settings/Settings.h"

namespace glossimo::test {

// A game on recording fakes in a fresh working folder. The folder's names and lines are given
// as QString; the game's texts are given and logged in UTF-8.
// By default the folder holds a catalogue with the library "基础" and a settings file that
// selects it, with the initial options except music and the disappearance delay, both off.
class GameFixture : public TempFolderTest {
  protected:
    static constexpr const char* kLibrary = "基础";

    void SetUp() override;

    // "word01/意思01" ... in order, from `first`.
    static QStringList NumberedLines(int count, int first = 1);
    void WriteLibrary(const QString& name, const QStringList& lines);
    void WriteCatalogue(const QStringList& names);
    void WriteSettings(const Settings& settings);
    std::filesystem::path LibFile(const QString& name) const;

    // Creates the game and runs its start-up, keeping what the start-up did in the log.
    void LaunchGame();
    // The same, with the log emptied afterwards.
    void StartGame();
    // Closes the game as the window's destruction does, and destroys it (if there is one).
    void CloseGame();
    Game& TheGame() { return *game_; }
    const Game& TheGame() const { return *game_; }

    // Chooses the level count in study mode and starts a challenge.
    void StartChallenge(int levels = 1);
    // Chooses the library of that name (UTF-8) on the list.
    void ChooseLibrary(std::string_view name);
    // The first visible cell showing the text; -1 when there is none.
    int CellOf(std::string_view text) const;
    std::string TextOf(int cell) const;
    std::string MeaningOf(const std::string& word) const { return meaningOf_.at(word); }
    // A file of the working folder, GBK turned into UTF-8.
    std::string ReadText(const std::filesystem::path& relative) const;
    void Click(std::string_view text);
    void ClickPair(std::string_view first, std::string_view second);
    // Matches every pair left on the board, words first.
    void ClearBoard();
    // Matches all pairs but the last; returns the last word.
    std::string ClearBoardButOne();
    void EndFade();
    std::vector<int> VisibleCells() const;

    FakePorts ports;
    Settings settings;  // what SetUp writes to Config.ini

  private:
    std::vector<std::string> VisibleWords() const;

    PlayerFolder player_{Root()};
    std::map<std::string, std::string> meaningOf_;
    std::unique_ptr<Game> game_;
};

}  // namespace glossimo::test

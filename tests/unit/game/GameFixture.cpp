// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include "library/WordLibrary.h"

namespace glossimo::test {
// Tests that want other content overwrite these files before calling StartGame.
void GameFixture::SetUp() {
    WriteCatalogue({kLibrary});
    // 40 lines are more than two boards of 18, so two levels can be dealt without a repeat.
    WriteLibrary(kLibrary, NumberedLines(40));
    settings.music = false;
    settings.hintDelay = false;
    // Index 0 selects the first catalogue entry, the only one written here.
    settings.wordLib = 0;
    WriteSettings(settings);
}

QStringList GameFixture::NumberedLines(int count, int first) {
    return PlayerFolder::NumberedLines(count, first);
}

void GameFixture::WriteLibrary(const QString& name, const QStringList& lines) {
    for (const QString& line : lines) {
        // Records each word's meaning for MeaningOf and ClearBoard; a word given twice keeps the
        // meaning of its last line.
        const WordPair pair = SplitWordPair(line);
        meaningOf_[pair.word.toStdString()] = pair.meaning.toStdString();
    }
    player_.WriteLibrary(name, lines);
}

void GameFixture::WriteCatalogue(const QStringList& names) {
    player_.WriteCatalogue(names);
}

void GameFixture::WriteSettings(const Settings& stored) {
    player_.WriteSettings(stored);
}

std::filesystem::path GameFixture::LibFile(const QString& name) const {
    return player_.LibFile(name);
}

void GameFixture::LaunchGame() {
    // The game gets the recording fakes and the temporary root as its working folder.
    game_ = std::make_unique<Game>(ports.Ports(), Root());
    game_->Start();
}

void GameFixture::StartGame() {
    LaunchGame();
    ports.log.Clear();
}

void GameFixture::CloseGame() {
    // Returns at once when no game was launched, so a test that never launched one can still call
    // it.
    if (!game_) return;
    game_->Shutdown();
    game_.reset();
}

void GameFixture::ChooseLibrary(std::string_view name) {
    // The name is looked up by its place on the setup's list, since LibraryChosen takes an index;
    // an unknown name fails the test.
    const QStringList& libraries = game_->CurrentSetup().libraries;
    for (int i = 0; i < libraries.size(); ++i) {
        if (libraries[i].toStdString() == name) {
            game_->LibraryChosen(i);
            return;
        }
    }
    FAIL() << "no library " << name << " on the list";
}

void GameFixture::StartChallenge(int levels) {
    // levels - 1 presses of the add button, so StartChallenge(3) presses twice; the log is emptied
    // so the test sees only what Start does.
    for (int level = 1; level < levels; ++level) game_->AddLevelClicked();
    ports.log.Clear();
    game_->StartClicked();
}

int GameFixture::CellOf(std::string_view text) const {
    // Cells are scanned from 0, so with duplicate texts the lowest visible index wins.
    for (int i = 0; i < kCellCount; ++i) {
        if (game_->Cell(i).visible && TextOf(i) == text) return i;
    }
    return -1;
}

std::string GameFixture::ReadText(const std::filesystem::path& relative) const {
    return Utf8(ReadBytes(Root() / relative));
}

std::string GameFixture::TextOf(int cell) const {
    return game_->Cell(cell).text.toStdString();
}

void GameFixture::Click(std::string_view text) {
    const int cell = CellOf(text);
    // An ASSERT in a void helper ends only this helper; the test goes on after the failure.
    ASSERT_GE(cell, 0) << "no visible cell shows " << text;
    game_->CellClicked(cell);
}

void GameFixture::ClickPair(std::string_view first, std::string_view second) {
    Click(first);
    Click(second);
}

std::vector<std::string> GameFixture::VisibleWords() const {
    std::vector<std::string> words;
    for (int i = 0; i < kCellCount; ++i) {
        const BoardCell& cell = game_->Cell(i);
        if (cell.visible && cell.kind == CellRole::Word) words.push_back(TextOf(i));
    }
    return words;
}

void GameFixture::ClearBoard() {
    // The words are collected first, then each is paired by text; since CellOf picks the lowest
    // visible cell, duplicates are cleared copy by copy.
    for (const std::string& word : VisibleWords()) ClickPair(word, meaningOf_.at(word));
}

std::string GameFixture::ClearBoardButOne() {
    std::vector<std::string> words = VisibleWords();
    const std::string last = words.back();
    words.pop_back();
    for (const std::string& word : words) ClickPair(word, meaningOf_.at(word));
    return last;
}

void GameFixture::EndFade() {
    // The fake background stops fading before the game is told, so the game sees the fade as
    // finished.
    ports.background.fading = false;
    game_->FadeFinished();
}

std::vector<int> GameFixture::VisibleCells() const {
    std::vector<int> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (game_->Cell(i).visible) cells.push_back(i);
    }
    return cells;
}

}  // namespace glossimo::test

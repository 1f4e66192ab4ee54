// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "game/GameContext.h"
#include "game/Startup.h"
#include "game/board/Dealing.h"
#include "game/board/Hint.h"
#include "game/board/Matching.h"
#include "game/challenge/ChallengeFlow.h"
#include "game/libraries/DroppedFiles.h"
#include "game/libraries/LibraryFormatting.h"
#include "game/memory/LibraryRemoval.h"
#include "game/memory/PlayerMemory.h"
#include "game/memory/WordBook.h"
#include "game/setup/LibraryList.h"
#include "game/setup/OptionSwitches.h"
#include "game/setup/SetupControls.h"
#include "game/setup/VoiceSelection.h"
#include "game/setup/ZoomChoice.h"
#include "settings/ClosingPageSetting.h"

namespace glossimo {

// GameContext.h includes Game.h for Ports, so Game holds its context only through this type,
// defined here where GameContext is complete.
struct Game::Impl {
    // Ports is copied, but its reference members still refer to the window's view, background,
    // timer and long-work objects.
    Impl(Ports ports, std::filesystem::path workDir) : game(ports, std::move(workDir)) {}
    GameContext game;
};

Game::Game(Ports ports, std::filesystem::path workDir)
    : impl_(std::make_unique<Impl>(ports, std::move(workDir))) {}

// Defaulted here because unique_ptr can delete Impl only where its full type is known.
Game::~Game() = default;

void Game::Start() {
    StartUp(impl_->game);
}
void Game::Shutdown() {
    ShutDown(impl_->game);
}

void Game::StartClicked() {
    // Qualified with the namespace because, inside the member, the member of the same name would
    // hide the free function.
    glossimo::StartClicked(impl_->game);
}
void Game::HintClicked() {
    GiveHint(impl_->game);
}
void Game::CellClicked(int index) {
    CheckMatch(impl_->game, index);
}
void Game::BoardPressed(bool rightButton) {
    // Qualified for the same reason as StartClicked: the member's name would hide the free
    // function.
    glossimo::BoardPressed(impl_->game, rightButton);
}
void Game::LibraryChosen(int index) {
    ChooseLibrary(impl_->game, index);
}
void Game::LevelChoiceChosen(int index) {
    ChooseLevelChoice(impl_->game, index);
}
void Game::AddLevelClicked() {
    RaiseLevelCount(impl_->game);
}
void Game::RemoveLevelClicked() {
    LowerLevelCount(impl_->game);
}
void Game::StudyModeChosen() {
    ChooseMode(impl_->game, Mode::Study);
}
void Game::MatchModeChosen() {
    ChooseMode(impl_->game, Mode::Match);
}
void Game::HintDelayToggled(bool on) {
    ToggleHintDelay(impl_->game, on);
}
void Game::FontBoldToggled(bool on) {
    ToggleFontBold(impl_->game, on);
}
void Game::FontBoldChnToggled(bool on) {
    ToggleFontBoldChn(impl_->game, on);
}
void Game::SpeechToggled(bool on) {
    ToggleSpeech(impl_->game, on);
}
void Game::MusicToggled(bool on) {
    ToggleMusic(impl_->game, on);
}
VoiceChoice Game::SpeechVoices() {
    return OfferedVoices(impl_->game);
}
void Game::VoiceChosen(const QString& name) {
    ChooseVoice(impl_->game, name);
}
void Game::BlockStyleChosen(int index) {
    ChooseBlockStyle(impl_->game, index);
}
void Game::ZoomChosen(int percent) {
    ChooseZoom(impl_->game, percent);
}
void Game::ClosingPageToggled(bool on) {
    // Goes straight to the settings store rather than through one of the game's handlers.
    WriteClosingPage(impl_->game.settingsStore, on);
}
WordBookOffer Game::WordBookOffered() const {
    return OfferedWordBook(impl_->game);
}
void Game::WordBookChosen(int newWordsPerDay) {
    ChooseWordBook(impl_->game, newWordsPerDay);
}
void Game::WordBookStopped() {
    StopWordBook(impl_->game);
}
void Game::DropDownOpened() {
    OpenDropDown(impl_->game);
}
void Game::FormatLibraryClicked() {
    FormatSelectedLibrary(impl_->game);
}

void Game::FilesDropped(const std::vector<std::filesystem::path>& files) {
    ImportDroppedFiles(impl_->game, files);
}

void Game::DisappearTimerFired() {
    FinishDisappearance(impl_->game);
}

void Game::FadeFinished() {
    // The end of a fade deals the next round only while a challenge is running; after a challenge
    // has stopped, the event is ignored.
    if (impl_->game.state.running) DealRound(impl_->game);
}

void Game::MusicNotified() {
    // Forwards the platform's notice to the background music, which decides what it means.
    impl_->game.music.Notified();
}

void Game::CatalogueChanged() {
    // Rereads the list for changes made by another program; the game's own additions go through
    // ReloadCatalogue.
    ReloadLibraryList(impl_->game);
}

void Game::OpenMemory() {
    OpenMemoryAtStart(impl_->game);
}

void Game::RemoveFromMemoryAsked(const QString& library) {
    RemoveLibraryFromMemory(impl_->game, library);
}

const Setup& Game::CurrentSetup() const {
    // A reference into the context, valid as long as this Game lives.
    return impl_->game.setup;
}
const BoardCell& Game::Cell(int index) const {
    return impl_->game.board.Cell(index);
}
bool Game::IsRunning() const {
    return impl_->game.state.running;
}
int Game::Zoom() const {
    return ChosenZoom(impl_->game);
}
bool Game::OpensClosingPage() const {
    return ReadClosingPage(impl_->game.settingsStore);
}
MemorySummary Game::MemoryFigures() const {
    // Qualified because the member of the same name would hide the free function.
    return glossimo::MemoryFigures(impl_->game);
}

}  // namespace glossimo

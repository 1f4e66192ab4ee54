// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWithSpeechTest.h"

#include "PlayerFolder.h"
#include "settings/Settings.h"

namespace glossimo::test {

// The wrapper is built from the chosen factory. Launch hands this wrapper to the Game by
// reference, in place of the fake speech port.
GameWithSpeechTest::GameWithSpeechTest(QtSpeechEngine::EngineFactory makeEngine)
    : speech(std::move(makeEngine)) {}

std::filesystem::path GameWithSpeechTest::Root() const {
    return folder_.path().toStdString();
}

QStringList GameWithSpeechTest::NumberedPairs() {
    // Eighteen lines numbered from 10, which fills exactly one round of pairs.
    return PlayerFolder::NumberedLines(18, 10);
}

void GameWithSpeechTest::WriteWorkFolder(const QStringList& pairs) {
    const PlayerFolder player(Root());
    // The catalogue holds the single library "基础", so wordLib 0 below points at it.
    player.WriteCatalogue({"基础"});
    player.WriteLibrary("基础", pairs);
    Settings settings;
    settings.tts = true;
    settings.music = false;
    settings.hintDelay = false;
    settings.wordLib = 0;
    player.WriteSettings(settings);
}

void GameWithSpeechTest::Launch() {
    // Every port except speech comes from the recording fakes. WriteWorkFolder must have run
    // before this, because the game reads Root at start-up.
    const Ports fake = fakes.Ports();
    game = std::make_unique<Game>(
        Ports{{fake.dialogs, fake.sounds, speech, fake.music, fake.clock, fake.random},
              fake.view,
              fake.background,
              fake.disappearTimer,
              fake.longWork},
        Root());
    game->Start();
}

int GameWithSpeechTest::CellShowing(const std::string& text) const {
    // Scans all kCellCount cells and skips hidden ones, so a cell cleared by a match gives -1.
    for (int i = 0; i < kCellCount; ++i) {
        if (game->Cell(i).visible && game->Cell(i).text == QString::fromStdString(text)) return i;
    }
    return -1;
}

void GameWithSpeechTest::ClickPair(const std::string& first, const std::string& second) {
    for (const std::string& text : {first, second}) {
        const int cell = CellShowing(text);
        // An ASSERT failing here returns only from ClickPair: the second click is skipped, but the
        // calling test goes on.
        ASSERT_GE(cell, 0) << "no cell shows " << text;
        game->CellClicked(cell);
    }
}

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/QtSpeechEngine.h"
#include "fakes/FakePorts.h"
#include "game/Game.h"

namespace glossimo::test {

// The whole game on recording fakes, except for speech: the real wrapper, over the engine the
// test chooses. The working folder holds one library of 18 pairs, so a round deals them all,
// and settings with speech stored on and both music and the removal delay off. The folder's
// pairs are given as QString, the texts of cells and boxes in UTF-8.
class GameWithSpeechTest : public ::testing::Test {
  protected:
    explicit GameWithSpeechTest(
        QtSpeechEngine::EngineFactory makeEngine = QtSpeechEngine::DefaultFactory());

    // Writes the working folder with these "word/meaning" pairs (18 at most).
    void WriteWorkFolder(const QStringList& pairs);
    // Creates the game and runs its start-up.
    void Launch();
    // Clicks the cells showing the two texts, in this order.
    void ClickPair(const std::string& first, const std::string& second);

    std::vector<std::string> Boxes() const { return fakes.log.Only({"box:"}); }
    // The visible cell showing the text; -1 when there is none.
    int CellShowing(const std::string& text) const;
    // "word10/意思10" ... "word27/意思27".
    static QStringList NumberedPairs();

    FakePorts fakes;
    QtSpeechEngine speech;
    std::unique_ptr<Game> game;

  private:
    std::filesystem::path Root() const;

    QTemporaryDir folder_;
};

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>

#include "GameWithSpeechTest.h"
#include "ObservedFlite.h"

namespace glossimo::test {
namespace {

// The game reading a matched word aloud through the real flite engine.
class GameSpeechTest : public GameWithSpeechTest {
  protected:
    // The lambda reads flite only when the wrapper calls it. flite belongs to this derived class
    // and is built after the base, so the factory must not be called from the base constructor.
    GameSpeechTest()
        : GameWithSpeechTest([this] { return std::make_unique<ObservedFlite>(flite); }) {}

    void SetUp() override {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            GTEST_SKIP() << "no sound output device; scripts/test starts a private sound server";
        }
        QStringList pairs = NumberedPairs();
        // The last of the 18 pairs is swapped for a word whose spoken form differs from its text.
        // The test expects "look sth up." to be read as "look something up".
        pairs.back() = QStringLiteral("look sth up./查阅");
        WriteWorkFolder(pairs);
    }

    FliteRecord flite;
};

TEST_F(GameSpeechTest, AMatchedWordIsReadAloudToTheEnd) {
    Launch();
    // Start-up with a working output device shows no message box.
    EXPECT_TRUE(Boxes().empty());
    game->StartClicked();
    ClickPair("查阅", "look sth up.");
    EXPECT_TRUE(flite.SpokeToTheEnd());
    ASSERT_FALSE(flite.texts.empty());
    EXPECT_TRUE(std::all_of(flite.texts.begin(), flite.texts.end(),
                            [](const QString& text) { return text == "look something up"; }));
    // The game logs no speech-error info after the match.
    EXPECT_FALSE(fakes.log.Contains("info:语音朗读出错!"));
}

}  // namespace
}  // namespace glossimo::test

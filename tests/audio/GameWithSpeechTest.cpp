#include "GameWithSpeechTest.h"

#include <fstream>

#include "common/Gbk.h"
#include "common/LineList.h"
#include "settings/Settings.h"

namespace glossimo::test {
namespace {

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& utf8) {
    LineList gbk;
    for (const std::string& line : utf8) gbk.push_back(Utf8ToGbk(line));
    std::ofstream(file, std::ios::binary) << JoinLines(gbk);
}

}  // namespace

GameWithSpeechTest::GameWithSpeechTest(QtSpeechEngine::EngineFactory makeEngine)
    : speech(std::move(makeEngine)) {}

std::filesystem::path GameWithSpeechTest::Root() const {
    return folder_.path().toStdString();
}

std::vector<std::string> GameWithSpeechTest::NumberedPairs() {
    std::vector<std::string> pairs;
    for (int n = 10; n < 28; ++n) {
        pairs.push_back("word" + std::to_string(n) + "/意思" + std::to_string(n));
    }
    return pairs;
}

void GameWithSpeechTest::WriteWorkFolder(const std::vector<std::string>& pairs) {
    std::filesystem::create_directories(Root() / "Lib");
    WriteLines(Root() / "Lib" / GbkFileName(Utf8ToGbk("词库列表.ini")), {"基础"});
    WriteLines(Root() / "Lib" / GbkFileName(Utf8ToGbk("基础.ini")), pairs);
    Settings settings;
    settings.tts = true;
    settings.music = false;
    settings.hintDelay = false;
    settings.wordLib = 0;
    SettingsStore store;
    WriteSettings(store, settings);
    ASSERT_TRUE(SaveSettingsFile(Root() / kSettingsFileName, store));
}

void GameWithSpeechTest::Launch() {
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
    for (int i = 0; i < kCellCount; ++i) {
        if (game->Cell(i).visible && game->Cell(i).text == Utf8ToGbk(text)) return i;
    }
    return -1;
}

void GameWithSpeechTest::ClickPair(const std::string& first, const std::string& second) {
    for (const std::string& text : {first, second}) {
        const int cell = CellShowing(text);
        ASSERT_GE(cell, 0) << "no cell shows " << text;
        game->CellClicked(cell);
    }
}

}  // namespace glossimo::test

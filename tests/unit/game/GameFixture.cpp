#include "GameFixture.h"

#include "common/Gbk.h"
#include "common/LineList.h"
#include "library/WordLibrary.h"

namespace glossimo::test {
namespace {
std::string Gbk(std::string_view utf8) {
    return Utf8ToGbk(utf8);
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

void GameFixture::SetUp() {
    std::filesystem::create_directories(Root() / "Lib");
    WriteCatalogue({kLibrary});
    WriteLibrary(kLibrary, NumberedLines(40));
    settings.music = false;
    settings.hintDelay = false;
    settings.wordLib = 0;
    WriteSettings(settings);
}

std::vector<std::string> GameFixture::NumberedLines(int count, int first) {
    std::vector<std::string> lines;
    for (int n = first; n < first + count; ++n) {
        lines.push_back("word" + TwoDigits(n) + "/意思" + TwoDigits(n));
    }
    return lines;
}

void GameFixture::WriteLibrary(std::string_view name, const std::vector<std::string>& lines) {
    LineList gbk;
    for (const std::string& line : lines) {
        gbk.push_back(Gbk(line));
        const WordPair pair = SplitWordPair(line);
        meaningOf_[pair.word] = pair.meaning;
    }
    WriteBytes(LibFile(name), JoinLines(gbk));
}

void GameFixture::WriteCatalogue(const std::vector<std::string>& names) {
    LineList gbk;
    for (const std::string& name : names) gbk.push_back(Gbk(name));
    WriteBytes(Root() / "Lib" / GbkFileName(Gbk("词库列表.ini")), JoinLines(gbk));
}

void GameFixture::WriteSettings(const Settings& stored) {
    SettingsStore store;
    glossimo::WriteSettings(store, stored);
    ASSERT_TRUE(SaveSettingsFile(Root() / kSettingsFileName, store));
}

std::filesystem::path GameFixture::LibFile(std::string_view name) const {
    return Root() / "Lib" / (std::string(name) + ".ini");
}

void GameFixture::LaunchGame() {
    game_ = std::make_unique<Game>(ports.Ports(), Root());
    game_->Start();
}

void GameFixture::StartGame() {
    LaunchGame();
    ports.log.Clear();
}

void GameFixture::CloseGame() {
    if (!game_) return;
    game_->Shutdown();
    game_.reset();
}

void GameFixture::ChooseLibrary(std::string_view name) {
    const LineList& libraries = game_->CurrentSetup().libraries;
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        if (Utf8(libraries[i]) == name) {
            game_->LibraryChosen(static_cast<int>(i));
            return;
        }
    }
    FAIL() << "no library " << name << " on the list";
}

void GameFixture::StartChallenge(int levels) {
    for (int level = 1; level < levels; ++level) game_->AddLevelClicked();
    ports.log.Clear();
    game_->StartClicked();
}

int GameFixture::CellOf(std::string_view text) const {
    for (int i = 0; i < kCellCount; ++i) {
        if (game_->Cell(i).visible && TextOf(i) == text) return i;
    }
    return -1;
}

std::string GameFixture::ReadText(const std::filesystem::path& relative) const {
    return Utf8(ReadBytes(Root() / relative));
}

std::string GameFixture::TextOf(int cell) const {
    return Utf8(game_->Cell(cell).text);
}

void GameFixture::Click(std::string_view text) {
    const int cell = CellOf(text);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameContext.h"

#include "library/WordLibrary.h"
#include "records/HistoryFile.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
constexpr const char* kMusicFolder = "Music";
constexpr const char* kMemoryFileName = "Memory.db";
}  // namespace

// Members start in declaration order. By the time music is built the parameter has been moved
// from, so it reads this->workDir; catalogue and memory reach the member through LibraryFolder and
// MemoryFile.
GameContext::GameContext(Ports ports, std::filesystem::path workDir)
    : ports(ports),
      workDir(std::move(workDir)),
      board(ports.view),
      catalogue(LibraryFolder()),
      speech(ports.speech, ports.dialogs, ports.view),
      music(ports.music, ports.dialogs, this->workDir / kMusicFolder),
      memory(QString::fromStdU16String(MemoryFile().u16string())) {}

void GameContext::ShowMessage(const QString& text, MessageColour colour) {
    // The shown text and colour are kept here so that AppendMessage can build on them without
    // asking the view.
    shownMessage = text;
    shownColour = colour;
    ports.view.ShowMessage(text, colour);
}

void GameContext::AppendMessage(const QString& line) {
    // With nothing shown, the line starts the text in the info colour; otherwise it follows a CR
    // LF and keeps the colour already shown.
    if (shownMessage.isEmpty()) {
        ShowInfo(line);
    } else {
        ShowMessage(shownMessage + QStringLiteral("\r\n") + line, shownColour);
    }
}

std::filesystem::path GameContext::LibraryFolder() const {
    return workDir / kLibraryFolder;
}

std::filesystem::path GameContext::ScoreFile() const {
    return workDir / kScoreFileName;
}

std::filesystem::path GameContext::HistoryFile() const {
    return workDir / kHistoryFileName;
}

std::filesystem::path GameContext::MemoryFile() const {
    return workDir / kMemoryFileName;
}

std::filesystem::path GameContext::SettingsFile() const {
    return workDir / kSettingsFileName;
}

}  // namespace glossimo

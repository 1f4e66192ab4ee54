#include "game/GameContext.h"

#include "library/WordLibrary.h"
#include "records/HistoryFile.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
constexpr const char* kMusicFolder = "Music";
}  // namespace

GameContext::GameContext(Ports ports, std::filesystem::path workDir)
    : ports(ports),
      workDir(std::move(workDir)),
      board(ports.view),
      speech(ports.speech, ports.dialogs, ports.view),
      music(ports.music, ports.dialogs, this->workDir / kMusicFolder) {}

std::filesystem::path GameContext::LibraryFolder() const {
    return workDir / kLibraryFolder;
}

std::filesystem::path GameContext::ScoreFile() const {
    return workDir / kScoreFileName;
}

std::filesystem::path GameContext::HistoryFile() const {
    return workDir / kHistoryFileName;
}

std::filesystem::path GameContext::SettingsFile() const {
    return workDir / kSettingsFileName;
}

}  // namespace glossimo

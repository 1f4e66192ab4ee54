// SPDX-License-Identifier: GPL-3.0-or-later
// The game replaces a file by writing the new content beside it and renaming it over the old
// one. Here a child process saves with the game's own code over and over and is killed with
// SIGKILL at random moments: after every kill the file must be the whole old content or the
// whole new one, never missing, empty or cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "RowName.h"
#include "SaveKiller.h"
#include "TempFolder.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"
#include "records/HistoryFile.h"
#include "records/MissedWords.h"
#include "records/ScoreBook.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
// Saves the old content (false) or the new content (true) of one file.
using SaveContent = std::function<void(bool newContent)>;

// One file the game replaces: where it lies in the player's folder, and how to prepare the
// game's objects that hold its two contents in a given player folder.
struct SavedFile {
    const char* name;
    std::filesystem::path file;
    SaveContent (*prepare)(const std::filesystem::path& folder);
};

// Files of a hundred kilobytes or more: one save then takes long enough for kills to land
// inside it.
constexpr int kLines = 6000;
// Fewer records: each one added looks through the book for its key first.
constexpr int kRecords = 1500;
// At least this many kills per file, and more until both contents have been found after a
// kill, which shows that the kills fell at different moments of the saves.
constexpr int kMinKills = 40;
constexpr int kMaxKills = 400;
// The longest pause before a kill, however slow the saves turn out to be.
constexpr std::chrono::microseconds kLongestPause = std::chrono::milliseconds(500);

LineList ManyLines(std::string_view prefix) {
    LineList lines;
    for (int i = 0; i < kLines; ++i) {
        lines.push_back(std::string(prefix) + std::to_string(i) + "/\xBA\xAC\xD2\xE5");
    }
    return lines;
}

// The same lines as text, for the owners that take text.
QStringList ManyTextLines(std::string_view prefix) {
    QStringList lines;
    for (const std::string& line : ManyLines(prefix)) lines.append(DecodeGb18030(line));
    return lines;
}

SaveContent SettingsSaves(const std::filesystem::path& folder) {
    SettingsStore older(ManyLines("note"));
    WriteSettings(older, Settings{});
    SettingsStore newer = older;
    Settings changed;
    changed.left = 500;
    changed.tts = true;
    WriteSettings(newer, changed);
    return [file = folder / kSettingsFileName, older, newer](bool newContent) {
        SaveSettingsFile(file, newContent ? newer : older);
    };
}

SaveContent ScoreBookSaves(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kScoreFileName;
    ScoreBook older;
    older.Load(file);
    for (int i = 0; i < kRecords; ++i) {
        older.Update(QStringLiteral("lib") + QString::number(i), "5", "0:1:2.3", 123, 4);
    }
    ScoreBook newer = older;
    newer.Update("lib0", "5", "0:0:1.0", 50, 0);
    return [file, older, newer](bool newContent) { (newContent ? newer : older).Save(file); };
}

SaveContent TemporaryLibrarySaves(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = folder / kLibraryFolder;
    std::filesystem::create_directories(libFolder);
    return [libFolder, older = ManyTextLines("old"), newer = ManyTextLines("new")](
               bool newContent) { SaveTemporaryLibrary(libFolder, newContent ? newer : older); };
}

// The game only ever adds to these files. The old content is laid down as a whole file first;
// the new content is the game's own addition to it, so a kill lands in either step.
SaveContent AddsTo(const std::filesystem::path& file, std::string oldBytes,
                   std::function<void()> add) {
    return [file, oldBytes = std::move(oldBytes), add = std::move(add)](bool newContent) {
        WriteFileAtomically(file, oldBytes);
        if (newContent) add();
    };
}

std::string LinesText(const LineList& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

SaveContent HistorySaves(const std::filesystem::path& folder) {
    std::string rows = "when,library\n";
    for (int i = 0; i < kLines; ++i) rows += "2026-12-13T11:40:05,lib" + std::to_string(i) + "\n";
    HistoryRow row;
    row.when = "2026-12-13T12:00:00";
    row.library = "lib";
    const std::filesystem::path file = folder / kHistoryFileName;
    return AddsTo(file, rows, [file, row] { AppendHistory(file, row); });
}

SaveContent MissedWordsSaves(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = folder / kLibraryFolder;
    std::filesystem::create_directories(libFolder);
    return AddsTo(*LibraryFilePath(libFolder, MissedWordsLibraryName()),
                  LinesText(ManyLines("old")), [libFolder] {
                      Catalogue catalogue(libFolder);
                      UpdateMissedWords(catalogue, {QStringLiteral("new/新")}, {});
                  });
}

SaveContent CatalogueSaves(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = folder / kLibraryFolder;
    std::filesystem::create_directories(libFolder);
    return AddsTo(Catalogue(libFolder).File(), LinesText(ManyLines("name")),
                  [libFolder] { Catalogue(libFolder).Add("new"); });
}

// Every file the game replaces; a file the game learns to write joins with one row.
const SavedFile kSavedFiles[] = {
    {"Settings", kSettingsFileName, SettingsSaves},
    {"ScoreBook", kScoreFileName, ScoreBookSaves},
    {"TemporaryLibrary", std::filesystem::path(kLibraryFolder) / u8"临时词库.ini",
     TemporaryLibrarySaves},
    {"History", kHistoryFileName, HistorySaves},
    {"MissedWords", std::filesystem::path(kLibraryFolder) / u8"错词本.ini", MissedWordsSaves},
    {"Catalogue", std::filesystem::path(kLibraryFolder) / u8"词库列表.ini", CatalogueSaves},
};

class KilledSave : public test::TempFolderTest, public ::testing::WithParamInterface<SavedFile> {};

TEST_P(KilledSave, LeavesTheWholeOldOrTheWholeNewFile) {
    const SaveContent save = GetParam().prepare(Root());
    const std::filesystem::path file = Root() / GetParam().file;
    save(true);
    const std::string newBytes = ReadBytes(file);
    // One round of the loop below; for a file the game adds to, the new content takes the
    // longer save, and kills must reach past it.
    const auto roundTime = test::TimeToRun([&save] {
        save(true);
        save(false);
    });
    const std::string oldBytes = ReadBytes(file);
    ASSERT_NE(oldBytes, newBytes);

    test::SaveKiller killer;
    SCOPED_TRACE("random seed " + std::to_string(killer.Seed()));
    const auto saveForever = [&save] {
        for (;;) {
            save(true);
            save(false);
        }
    };
    bool foundOld = false;
    bool foundNew = false;
    auto maxPause = 2 * roundTime;
    for (int kill = 0; kill < kMaxKills && (kill < kMinKills || !(foundOld && foundNew)); ++kill) {
        // Each save syncs its file to the disk, and a busy disk can make the saves far slower
        // than the round timed above: while the kills keep finding one content only, they
        // reach further into the saves.
        if (kill >= kMinKills) maxPause = std::min(maxPause * 3 / 2, kLongestPause);
        ASSERT_TRUE(killer.KillDuring(saveForever, maxPause));
        ASSERT_TRUE(std::filesystem::exists(file)) << "missing after kill " << kill;
        const std::string bytes = ReadBytes(file);
        foundOld |= bytes == oldBytes;
        foundNew |= bytes == newBytes;
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "after kill " << kill << " the file holds " << bytes.size()
            << " bytes: neither the old " << oldBytes.size() << " nor the new " << newBytes.size();
    }
    EXPECT_TRUE(foundOld && foundNew) << "every kill found the same content: none fell in a save";
}

INSTANTIATE_TEST_SUITE_P(Files, KilledSave, ::testing::ValuesIn(kSavedFiles), test::RowName());

}  // namespace
}  // namespace glossimo

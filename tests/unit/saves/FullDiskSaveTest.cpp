// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game replaces, saved anew on a file system with no byte free: the save reports
// its failure, and the folder keeps every file it had, each whole, and gains none.
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "FullDisk.h"
#include "RowName.h"
#include "TempFolder.h"
#include "common/TextFile.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"
#include "library/import/LibraryImport.h"
#include "records/HistoryFile.h"
#include "records/MissedWords.h"
#include "records/ScoreBook.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
// The second save of a file whose first one was made by `prepare`; true when it says it saved.
using Save = std::function<bool()>;

// One file the game saves, with its row name and the function that makes the first save in a
// folder and returns the second.
struct OwnedFile {
    const char* name;
    Save (*prepare)(const std::filesystem::path& folder);
};

// create_directories does nothing when the folder already exists, so several preparations can call
// this on one folder.
std::filesystem::path LibFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / kLibraryFolder);
    return folder / kLibraryFolder;
}

// The first save writes the default settings. The store is then changed, so the second save has
// content to write; the lambda holds its own copy of the changed store.
Save SettingsSave(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kSettingsFileName;
    SettingsStore store;
    WriteSettings(store, Settings{});
    SaveSettingsFile(file, store);
    Settings changed;
    changed.left = 500;
    WriteSettings(store, changed);
    return [file, store] { return SaveSettingsFile(file, store); };
}

// The book has one record when it is saved first. The second record exists only in the copy the
// lambda holds, so the second save must write a longer file.
Save ScoreBookSave(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kScoreFileName;
    ScoreBook book;
    book.Load(file);
    book.Update(QStringLiteral("四级动词"), "5", "0:1:2.3", 123, 4);
    book.Save(file);
    book.Update(QStringLiteral("四级名词"), "5", "0:0:1.0", 50, 0);
    return [file, book] { return book.Save(file); };
}

Save TemporaryLibrarySave(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = LibFolder(folder);
    SaveTemporaryLibrary(libFolder, {QStringLiteral("old/旧")});
    return [libFolder] { return SaveTemporaryLibrary(libFolder, {QStringLiteral("new/新")}); };
}

// The first row is appended before the disk fills. The second, with a later time, is what the save
// appends.
Save HistorySave(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kHistoryFileName;
    HistoryRow row;
    row.when = QStringLiteral("2026-12-13T11:40:05");
    row.library = QStringLiteral("四级动词");
    AppendHistory(file, row);
    row.when = QStringLiteral("2026-12-13T12:00:00");
    return [file, row] { return AppendHistory(file, row); };
}

// The catalogue holds a library before the missed words are first written. The save counts as
// successful only when UpdateMissedWords returns a value.
Save MissedWordsSave(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = LibFolder(folder);
    Catalogue(libFolder).Add(QStringLiteral("四级动词"));
    Catalogue catalogue(libFolder);
    UpdateMissedWords(catalogue, {QStringLiteral("old/旧")}, {});
    return [libFolder] {
        Catalogue catalogue(libFolder);
        return UpdateMissedWords(catalogue, {QStringLiteral("new/新")}, {}).has_value();
    };
}

// The second Add goes to a catalogue that already holds one library.
Save CatalogueSave(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = LibFolder(folder);
    Catalogue(libFolder).Add(QStringLiteral("四级动词"));
    return [libFolder] { return Catalogue(libFolder).Add(QStringLiteral("四级名词")); };
}

// The file is written in GBK first. The second save loads it and edits the first line inside the
// lambda, so the load also happens on the full disk.
Save RewrittenLibrarySave(const std::filesystem::path& folder) {
    const std::filesystem::path file = LibFolder(folder) / "lib.ini";
    SaveTextDocument(file, TextDocument::FromTexts({QStringLiteral("old/旧")}, TextEncoding::Gbk));
    return [file] {
        std::optional<TextDocument> document = LoadTextDocument(file);
        document->lines.front().text = QStringLiteral("old/旧的");
        return SaveTextDocument(file, *document);
    };
}

// An import writes a new library and then the catalogue.
Save ImportSave(const std::filesystem::path& folder) {
    const std::filesystem::path libFolder = LibFolder(folder);
    Catalogue(libFolder).Add(QStringLiteral("四级动词"));
    // The source lies outside the full folder, as a dropped file does.
    const std::filesystem::path source = folder.parent_path() / "words.csv";
    // Written before the disk is filled, so the import can still read it.
    std::ofstream(source, std::ios::binary) << "apple,苹果\nbook,书\n";
    return [libFolder, source] {
        // Only an Imported status counts as saying it saved.
        return ImportLibrary(libFolder, source, {}).status == ImportOutcome::Status::Imported;
    };
}

// Each row is one file owner: its name, and how to bring it to the point of its second save.
const OwnedFile kOwnedFiles[] = {
    {"Settings", SettingsSave},
    {"ScoreBook", ScoreBookSave},
    {"TemporaryLibrary", TemporaryLibrarySave},
    {"History", HistorySave},
    {"MissedWords", MissedWordsSave},
    {"Catalogue", CatalogueSave},
    {"RewrittenLibrary", RewrittenLibrarySave},
    {"Import", ImportSave},
};

class FullDiskSave : public test::TempFolderTest, public ::testing::WithParamInterface<OwnedFile> {
  protected:
    // Holds only the player's files; the temporary root above it keeps the import's source out of
    // the compared files.
    std::filesystem::path Folder() const { return Root() / "player"; }

    // Every file below the folder but the filler, with its bytes.
    std::map<std::filesystem::path, std::string> Files() const {
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
            if (entry.is_directory() || entry.path().filename() == FullFileSystem::FillerName()) {
                continue;
            }
            files[entry.path().lexically_relative(Folder())] = ReadBytes(entry.path());
        }
        return files;
    }

    using FullFileSystem = test::FullFileSystem;
    // Built with the fixture. Base classes are constructed before members, so Root(), and with it
    // Folder(), is ready here.
    FullFileSystem disk_{Folder()};
};

// The first save happens before the disk is filled, and the folder is recorded. The second save
// must then report failure and leave that record exactly as it was.
TEST_P(FullDiskSave, FailsAndKeepsEveryFileWhole) {
    SCOPED_TRACE("the disk is full by " + disk_.Kind());
    const Save save = GetParam().prepare(Folder());
    const auto before = Files();
    // An empty folder would make the final comparison prove nothing.
    ASSERT_FALSE(before.empty());
    disk_.Fill();
    EXPECT_FALSE(save()) << "the save reported success";
    EXPECT_EQ(Files(), before);
}

INSTANTIATE_TEST_SUITE_P(Owners, FullDiskSave, ::testing::ValuesIn(kOwnedFiles), test::RowName());

}  // namespace
}  // namespace glossimo

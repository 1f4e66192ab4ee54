// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShippedLib.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "common/LineList.h"
#include "common/PlainText.h"
#include "common/TextFile.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {

constexpr size_t kPairsPerRound = 18;

// The longest word and meaning the libraries have always shipped ("translate sth into Chinese",
// a meaning of thirteen Chinese characters): they show whole in the two lines a cell has.
constexpr size_t kMaxWordBytes = 26;
constexpr size_t kMaxMeaningBytes = 26;

struct Library {
    QString name;  // as the catalogue lists it
    QStringList lines;
};

// Every library the shipped catalogue lists, loaded the way a challenge start loads it.
class SampleLibrariesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Catalogue catalogue(test::ShippedLibFolder());
        ASSERT_TRUE(catalogue.Reload()) << "no catalogue in " << test::ShippedLibFolder();
        ASSERT_FALSE(catalogue.Names().empty());
        catalogue_ = catalogue.Names();
        const std::optional<TextDocument> file = LoadTextDocument(catalogue.File());
        ASSERT_TRUE(file.has_value());
        for (const TextLine& line : file->lines)
            catalogueBytes_.push_back(line.bytes.toStdString());
        for (const QString& name : catalogue_) {
            const std::optional<QStringList> lines =
                LoadWordLibrary(test::ShippedLibFolder(), name);
            if (lines.has_value()) {
                libraries_.push_back({name, *lines});
            } else {
                withoutFile_.push_back(name.toStdString());
            }
        }
    }

    QStringList catalogue_;
    std::vector<std::string> catalogueBytes_;  // the catalogue's lines as the file holds them
    std::vector<Library> libraries_;
    std::vector<std::string> withoutFile_;  // catalogue names, readable
};

TEST_F(SampleLibrariesTest, CatalogueNamesEachLibraryOnceInCleanGbk) {
    for (const std::string& line : catalogueBytes_) {
        EXPECT_TRUE(IsCleanGbk(line)) << test::Readable(line);
    }
    std::set<QString> seen;
    for (const QString& name : catalogue_) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(TrimPlain(name).isEmpty()) << "a blank item would show as an empty choice";
        EXPECT_TRUE(seen.insert(TrimPlain(name)).second) << "listed twice";
    }
}

// A name without its file shows in the list and fails when the player starts a challenge.
TEST_F(SampleLibrariesTest, EveryCatalogueNameHasItsFile) {
    for (const std::string& name : withoutFile_) ADD_FAILURE() << "no library file for " << name;
}

TEST_F(SampleLibrariesTest, EveryLineSurvivesTheRoundTripThroughUnicode) {
    for (const Library& library : libraries_) {
        for (qsizetype i = 0; i < library.lines.size(); ++i) {
            EXPECT_TRUE(IsCleanGbk(EncodeGb18030(library.lines[i])))
                << library.name.toStdString() << " line " << i + 1;
        }
    }
}

TEST_F(SampleLibrariesTest, EveryLineIsOneWordAndOneMeaning) {
    for (const Library& library : libraries_) {
        for (qsizetype i = 0; i < library.lines.size(); ++i) {
            EXPECT_TRUE(test::HoldsOnePair(library.lines[i]))
                << library.name.toStdString() << " line " << i + 1 << ": "
                << library.lines[i].toStdString();
        }
    }
}

// A library shorter than one round repeats words within a level; a repeated line shows the
// same pair twice on one board.
TEST_F(SampleLibrariesTest, EachLibraryFillsARoundWithDistinctLines) {
    for (const Library& library : libraries_) {
        SCOPED_TRACE(library.name.toStdString());
        EXPECT_GE(static_cast<size_t>(library.lines.size()), kPairsPerRound);
        std::set<QString> seen;
        for (const QString& line : library.lines) {
            EXPECT_TRUE(seen.insert(line).second) << "repeated: " << line.toStdString();
        }
    }
}

// A long challenge deals 18 lines a level that leave the pool, and starts repeating once fewer
// than 18 are left: with a whole number of rounds every line is dealt before anything repeats.
// A word book keeps every word of its exam instead, and its last round may be short.
TEST_F(SampleLibrariesTest, EachLibraryHoldsWholeRounds) {
    for (const Library& library : libraries_) {
        if (test::kWordBooks.contains(library.name)) continue;
        EXPECT_EQ(static_cast<size_t>(library.lines.size()) % kPairsPerRound, 0u)
            << library.name.toStdString() << " has " << library.lines.size() << " lines";
    }
}

// Senses that a topic set shares on purpose, because each line needs it: the deal keeps such
// lines off one board (see LookAlikeMeanings).
const std::set<QString> kSharedSenses = {QStringLiteral("调节"), QStringLiteral("原始的")};

// Two blocks with the same word, or two meanings that share a sense, cannot be told apart on a
// board: the player can only guess which meaning belongs to which word. A word book's shared
// senses, and the few a topic set shares on purpose, are kept apart by the deal instead.
TEST_F(SampleLibrariesTest, NoTwoLinesOfALibraryShareAWordOrASense) {
    for (const Library& library : libraries_) {
        SCOPED_TRACE(library.name.toStdString());
        const bool wordBook = test::kWordBooks.contains(library.name);
        std::map<QString, QString> lineOfWord;
        std::map<QString, QString> lineOfSense;
        for (const QString& line : library.lines) {
            const WordPair pair = SplitWordPair(line);
            const auto [word, newWord] = lineOfWord.emplace(TrimPlain(pair.word), line);
            EXPECT_TRUE(newWord) << line.toStdString() << " and " << word->second.toStdString();
            if (wordBook) continue;
            for (const QString& sense : test::MeaningSegments(pair.meaning)) {
                if (kSharedSenses.contains(sense)) continue;
                const auto [seen, newSense] = lineOfSense.emplace(sense, line);
                EXPECT_TRUE(newSense)
                    << line.toStdString() << " and " << seen->second.toStdString();
            }
        }
    }
}

TEST_F(SampleLibrariesTest, EveryWordAndMeaningFitsItsCell) {
    for (const Library& library : libraries_) {
        for (const QString& line : library.lines) {
            const WordPair pair = SplitWordPair(line);
            EXPECT_LE(EncodeGb18030(pair.word).size(), kMaxWordBytes)
                << library.name.toStdString() << ": " << line.toStdString();
            EXPECT_LE(EncodeGb18030(pair.meaning).size(), kMaxMeaningBytes)
                << library.name.toStdString() << ": " << line.toStdString();
        }
    }
}

// An editor that saves UTF-8 by mistake can still leave lines that decode as some GBK text,
// so the round trip alone would not notice; GBK Chinese is almost never valid UTF-8.
// The one exception is the sample raw list, UTF-8 for its IPA signs (checked with its other
// properties in SampleRawListTest).
// The files are also in the form the game itself writes: CR LF after every line.
TEST(SampleLibFolder, EveryFileIsGbkWithCrLfLineEndsButTheRawListInUtf8) {
    size_t files = 0;
    bool rawListSeen = false;
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedLibFolder())) {
        if (entry.path().extension() != ".ini") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const std::optional<std::string> bytes = ReadFileBytes(entry.path());
        ASSERT_TRUE(bytes.has_value());
        const bool isRawList = entry.path() == test::ShippedRawListFile();
        rawListSeen = rawListSeen || isRawList;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString asUtf8 = utf8.decode(QByteArray::fromStdString(*bytes));
        EXPECT_EQ(utf8.hasError(), !isRawList) << (isRawList ? "not UTF-8" : "reads as UTF-8");
        EXPECT_EQ(*bytes, JoinLines(SplitLines(*bytes)));
    }
    EXPECT_GT(files, 0u);
    EXPECT_TRUE(rawListSeen);
}

}  // namespace
}  // namespace glossimo

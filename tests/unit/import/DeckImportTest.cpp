// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "DeckFiles.h"
#include "ImportFixture.h"
#include "RowName.h"
#include "SheetFiles.h"
#include "library/import/WordImport.h"
#include "library/import/deck/ZstdBytes.h"

namespace glossimo {
namespace {

using test::DeckKind;
using test::DeckNotesTable;

// The notes most cases pack; read back they give "apple/苹果" then "pear/梨", in note order.
const DeckNotesTable kFruit = {{"apple", "苹果"}, {"pear", "梨"}};
// Fields as a deck stores them, with tags, entities, images and [sound:…] markers: the expected
// pairs show markup and media dropped and entities decoded, so "苹果<br><img…>" reads as "苹果".
const DeckNotesTable kHtmlAndMedia = {
    {"<b>apple</b> [sound:apple.mp3]", "苹果<br><img src=\"apple.jpg\">"},
    {"<div>salt &amp; pepper</div>", "盐和胡椒[sound:salt.ogg]"},
    {"Vector&lt;int&gt;", "整数向量"}};
// Counting notes from 1: note 2's word is only an image and note 3's meaning only a sound, so each
// goes empty once media is dropped; note 4 has one field; note 5's third and fourth fields are
// ignored.
const DeckNotesTable kEmptySides = {{"apple", "苹果"},
                                    {"<img src=\"pear.jpg\">", "梨"},
                                    {"run", "[sound:run.mp3]"},
                                    {"orange"},
                                    {"tree", "树", "extra field", "tags"}};
// A note whose first field is Chinese, as decks made the other way round hold them.
const DeckNotesTable kChineseFirst = {{"苹果", "apple"}, {"梨", "pear"}};

using DeckCase = test::ReadableCase;

// Each case packs its notes into a deck and checks, through ExpectReadAs, the pairs, the Deck
// layout, no header lines and the skipped notes.
class DeckImportTest : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckImportTest, ReadsTheFirstTwoFieldsOfEachNote) {
    test::ExpectReadAs(GetParam());
}

using L = SourceLayout;
using R = SkipReason;

// Old, Zstd and Plain packages of the same notes must read alike; the later cases vary the notes
// within one kind, and a first note "English/中文" is kept as a card.
INSTANTIATE_TEST_SUITE_P(
    Packages, DeckImportTest,
    ::testing::Values(
        DeckCase{"OldCollection",
                 test::DeckBytes(kFruit, DeckKind::Old),
                 {"apple/苹果", "pear/梨"},
                 L::Deck},
        DeckCase{"ZstdCollectionPreferred",
                 test::DeckBytes(kFruit, DeckKind::Zstd),
                 {"apple/苹果", "pear/梨"},
                 L::Deck},
        DeckCase{"NewerPlainCollectionPreferred",
                 test::DeckBytes(kFruit, DeckKind::Plain),
                 {"apple/苹果", "pear/梨"},
                 L::Deck},
        DeckCase{"HtmlAsTextMediaDropped",
                 test::DeckBytes(kHtmlAndMedia, DeckKind::Zstd),
                 {"apple/苹果", "salt & pepper/盐和胡椒", "Vector<int>/整数向量"},
                 L::Deck},
        DeckCase{"EmptySidesSkippedExtraFieldsIgnored",
                 test::DeckBytes(kEmptySides, DeckKind::Old),
                 {"apple/苹果", "tree/树"},
                 L::Deck,
                 0,
                 {{2, R::MissingWord}, {3, R::MissingMeaning}, {4, R::SingleField}}},
        DeckCase{"ChineseFirstSwapped",
                 test::DeckBytes(kChineseFirst, DeckKind::Old),
                 {"apple/苹果", "pear/梨"},
                 L::Deck},
        // Notes are cards, never column names: "English/中文" is a card like any other.
        DeckCase{"NoHeaderRow",
                 test::DeckBytes({{"English", "中文"}, {"apple", "苹果"}}, DeckKind::Old),
                 {"English/中文", "apple/苹果"},
                 L::Deck}),
    test::RowName());

// A package that opens as a zip but whose collection cannot be read as notes.
struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedDeckTest : public ::testing::TestWithParam<DamagedCase> {};

// Each damaged package is refused as DamagedDeck with no pairs, and the failed read must leave no
// named database connection behind.
TEST_P(DamagedDeckTest, IsRefusedAsADamagedDeck) {
    const ImportedWords words = ImportWords(GetParam().bytes);
    EXPECT_EQ(words.refusal, Refusal::DamagedDeck);
    EXPECT_TRUE(words.pairs.empty());
    // The collection's connection is gone, whatever happened to it.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// The schema's page without the notes' page after it.
QByteArray FirstPageOnly() {
    constexpr qsizetype kPageSize = 4096;  // SQLite's default
    return test::CollectionBytes(kFruit).left(kPageSize);
}

// Keeps the first half of the packed bytes, so the Zstd stream ends before its frame does.
QByteArray CutShort(const QByteArray& bytes) {
    return bytes.left(bytes.size() / 2);
}

// In turn: text that is no database, an empty collection, a collection whose only table is
// "cards", a database cut after its first page, a Zstd entry holding plain SQLite bytes, and a
// Zstd stream cut in half.
INSTANTIATE_TEST_SUITE_P(
    Packages, DamagedDeckTest,
    ::testing::Values(
        DamagedCase{"NoSqlite", test::ZipBytes({{"collection.anki2", "apple\x1f苹果\n"}})},
        DamagedCase{"EmptyCollection", test::ZipBytes({{"collection.anki2", ""}})},
        DamagedCase{"NoNotesTable",
                    test::ZipBytes({{"collection.anki2", test::CollectionBytes(kFruit, "cards")}})},
        DamagedCase{"CollectionCutShort", test::ZipBytes({{"collection.anki2", FirstPageOnly()}})},
        DamagedCase{"ZstdNotZstd",
                    test::ZipBytes({{"collection.anki21b", test::CollectionBytes(kFruit)}})},
        DamagedCase{"ZstdCutShort",
                    test::ZipBytes({{"collection.anki21b",
                                     CutShort(test::ZstdBytes(test::CollectionBytes(kFruit)))}})}),
    test::RowName());

// A collection saved with a write-ahead log, in each kind of package: SQLite would make a -wal
// and a -shm file beside the temporary copy, and the copy's removal would leave them behind.
class WalCollectionTest : public ::testing::TestWithParam<DeckKind> {};

// TMPDIR points at a fresh folder for the import only and is restored before any check; the folder
// must then be empty, hidden files included, so no copy, -wal or -shm file is left.
TEST_P(WalCollectionTest, IsReadLeavingNothingInTheTemporaryFolder) {
    const QTemporaryDir temporary;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    const ImportedWords words =
        ImportWords(test::DeckBytes(kFruit, GetParam(), test::Journal::WriteAheadLog));
    qputenv("TMPDIR", previous);
    EXPECT_EQ(test::Utf8Lines(words.pairs), (std::vector<std::string>{"apple/苹果", "pear/梨"}));
    EXPECT_EQ(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

// Every package kind can hold a collection saved with a write-ahead log.
INSTANTIATE_TEST_SUITE_P(Packages, WalCollectionTest,
                         ::testing::Values(DeckKind::Old, DeckKind::Plain, DeckKind::Zstd));

// The read opens its collection through Qt's SQL layer; once two pairs are back, no connection
// name may remain registered.
TEST(DeckImportTest, ReadingLeavesNoConnectionOpen) {
    EXPECT_EQ(ImportWords(test::DeckBytes(kFruit, DeckKind::Zstd)).pairs.size(), 2u);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// The budget counts unpacked bytes: a budget of exactly 100,000 unpacks everything and leaves 0,
// while 99,999 fails and is marked overspent.
TEST(ZstdBytesTest, UnpacksWithinTheBudgetOnly) {
    const QByteArray bytes(100'000, 'a');
    const QByteArray packed = test::ZstdBytes(bytes);
    UnpackBudget enough(bytes.size());
    EXPECT_EQ(UnpackZstd(packed, enough), bytes);
    EXPECT_EQ(enough.Left(), 0);
    UnpackBudget shortOfOne(bytes.size() - 1);
    EXPECT_EQ(UnpackZstd(packed, shortOfOne), std::nullopt);
    EXPECT_TRUE(shortOfOne.Overspent());
    // A default budget with the frame's last 4 bytes cut off fails too but is not overspent, which
    // tells a truncated stream apart from one that unpacks too large.
    UnpackBudget cutShort;
    EXPECT_EQ(UnpackZstd(packed.left(packed.size() - 4), cutShort), std::nullopt);
    EXPECT_FALSE(cutShort.Overspent());
}

}  // namespace
}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/LibraryImport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "ImportFixture.h"
#include "RowName.h"
#include "SheetFiles.h"
#include "TempFolder.h"
#include "common/Gb18030.h"

namespace glossimo {
namespace {

using Status = ImportOutcome::Status;

// Each test gets a temporary root with a Lib folder whose catalogue lists one library, "基础", in
// GB18030 with CRLF; the checks compare the catalogue's bytes with that start to tell whether an
// import touched it.
class LibraryImportTest : public test::TempFolderTest {
  protected:
    std::filesystem::path Lib() const { return Root() / "Lib"; }
    // The catalogue's name is a u8 literal, so the path holds its UTF-8 bytes.
    std::filesystem::path Catalogue() const { return Lib() / u8"词库列表.ini"; }
    // A library lives in "<name>.ini" beside the catalogue, the name taken as UTF-8 bytes.
    std::filesystem::path LibFile(const char* utf8Name) const {
        return Lib() / std::filesystem::path(std::string(utf8Name) + ".ini");
    }

    void SetUp() override {
        std::filesystem::create_directories(Lib());
        WriteBytes(Catalogue(), Utf8ToGb18030("基础\r\n"));
    }

    // With an empty wished name the import names the library after the source file, as
    // "csv-quoted" shows below.
    ImportOutcome Import(const char* fixture, const char* utf8Name = "") {
        return ImportLibrary(Lib(), test::ImportFixture(fixture), QString::fromUtf8(utf8Name));
    }

    // Writes the bytes to a file of that name in the root, outside Lib, and returns its path.
    std::string Source(const char* fileName, const std::string& bytes) const {
        const std::filesystem::path file = Root() / fileName;
        WriteBytes(file, bytes);
        return file.string();
    }
};

// The four CSV rows become GB18030 lines ending in CRLF, the field that spanned two lines joined
// by a space, and the new name is added after "基础" exactly once.
TEST_F(LibraryImportTest, WritesGbkLibraryLinesAndAppendsTheNameOnce) {
    const ImportOutcome outcome = Import("csv-quoted.csv");
    EXPECT_EQ(outcome.status, Status::Imported);
    EXPECT_EQ(outcome.library, QStringLiteral("csv-quoted"));
    EXPECT_EQ(outcome.pairs, 4);
    EXPECT_EQ(
        ReadBytes(LibFile("csv-quoted")),
        Utf8ToGb18030("well, well/好吧\r\nsay \"hi\"/打招呼\r\nline/第一行 第二行\r\ntree/树\r\n"));
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\ncsv-quoted\r\n"));
}

// The IPA signs have no GBK code, so the written bytes are not clean GBK, yet decoding them as
// GB18030 and loading the library both give the text back unchanged.
TEST_F(LibraryImportTest, CharactersOutsideGbkAreWrittenAsGb18030AndLoadBack) {
    ASSERT_EQ(Import("own-utf8-bom.txt", "IPA").status, Status::Imported);
    const std::string bytes = ReadBytes(LibFile("IPA"));
    EXPECT_FALSE(IsCleanGbk(bytes));
    EXPECT_EQ(DecodeGb18030(bytes).toStdString(),
              "schwa/中央元音 ə\r\nship/船 ʃɪp\r\nsing/唱 sɪŋ\r\n");
    const auto lines = LoadWordLibrary(Lib(), QStringLiteral("IPA"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0].toStdString(), "schwa/中央元音 ə");
}

// A name is taken if its file exists ("words") or the catalogue lists it ("words (2)"), so
// numbering moves on to "(3)", then "(4)" for the next import, and the old file keeps its bytes.
TEST_F(LibraryImportTest, AnExistingNameIsNeverReplaced) {
    WriteBytes(LibFile("words"), "old/旧\r\n");
    WriteBytes(Catalogue(), Utf8ToGb18030("基础\r\nwords (2)\r\n"));
    const ImportOutcome outcome = ImportLibrary(Lib(), Source("words.txt", "new/新\n"), {});
    EXPECT_EQ(outcome.library, QStringLiteral("words (3)"));
    EXPECT_EQ(ReadBytes(LibFile("words")), "old/旧\r\n");
    EXPECT_EQ(ReadBytes(LibFile("words (3)")), Utf8ToGb18030("new/新\r\n"));
    EXPECT_EQ(ImportLibrary(Lib(), Source("words.txt", "newer/更新\n"), {}).library,
              QStringLiteral("words (4)"));
}

// The catalogue's own name cannot become a library, since its file would be the catalogue itself,
// so the import takes "(2)".
TEST_F(LibraryImportTest, TheCatalogueNameIsTaken) {
    EXPECT_EQ(Import("own-gbk.txt", "词库列表").library, QStringLiteral("词库列表 (2)"));
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n词库列表 (2)\r\n"));
}

// A catalogue that opens with a UTF-8 BOM is written back as UTF-8 with its BOM, and its LF line
// comes back with CRLF like the new one.
TEST_F(LibraryImportTest, AUtf8CatalogueStaysUtf8) {
    WriteBytes(Catalogue(),
               "\xEF\xBB\xBF"
               "基礎\n");
    ASSERT_EQ(Import("own-gbk.txt", "水果").status, Status::Imported);
    EXPECT_EQ(ReadBytes(Catalogue()),
              "\xEF\xBB\xBF"
              "基礎\r\n水果\r\n");
}

// Without a catalogue a new one is made holding only the new name; being ASCII, it has the same
// bytes in either encoding.
TEST_F(LibraryImportTest, AMissingCatalogueIsCreated) {
    std::filesystem::remove(Catalogue());
    ASSERT_EQ(Import("own-gbk.txt", "fruit").status, Status::Imported);
    EXPECT_EQ(ReadBytes(Catalogue()), "fruit\r\n");
}

// Both lines are skipped, one for an empty meaning and one for empty sides, so the status is
// NoPairs with two skipped lines, and neither a library file nor a catalogue line is written.
TEST_F(LibraryImportTest, AFileWithoutPairsWritesNothing) {
    const ImportOutcome outcome = ImportLibrary(Lib(), Source("gaps.txt", "only/\n/\n"), {});
    EXPECT_EQ(outcome.status, Status::NoPairs);
    EXPECT_EQ(outcome.skipped.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(LibFile("gaps")));
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n"));
}

// A path that does not exist and a path that is a folder both count as unreadable; the catalogue
// stays as it was.
TEST_F(LibraryImportTest, AnUnreadableFileWritesNothing) {
    for (const std::filesystem::path& source : {Root() / "missing.csv", Root()}) {
        EXPECT_EQ(ImportLibrary(Lib(), source, {}).status, Status::Unreadable) << source;
    }
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n"));
}

// The library folder's path is a regular file, so naming fails with the system's text for ENOTDIR
// and the file keeps its bytes.
TEST_F(LibraryImportTest, AFileWhereTheLibraryFolderShouldBeFailsWithTheReason) {
    const std::filesystem::path blocked = Root() / "blocked";
    WriteBytes(blocked, "a file where the folder should be");
    const ImportOutcome outcome = ImportLibrary(blocked, test::ImportFixture("own-gbk.txt"), {});
    EXPECT_EQ(outcome.status, Status::NameFailed);
    EXPECT_EQ(outcome.problem, QStringLiteral("Not a directory"));
    EXPECT_EQ(ReadBytes(blocked), "a file where the folder should be");
}

// The libraries the game writes itself, and the catalogue, never receive an import.
struct ReservedCase {
    // sourceName names the library when wished is empty; library is the UTF-8 name the import must
    // end with.
    const char* name;
    const char* sourceName;
    const char* wished;  // UTF-8
    const char* library;
};

class ReservedNameTest : public LibraryImportTest,
                         public ::testing::WithParamInterface<ReservedCase> {};

// None of the reserved files exists in Lib, yet the name is refused, "(2)" is appended, and the
// file under the numbered name is written.
TEST_P(ReservedNameTest, IsTakenEvenBeforeItsFileExists) {
    const ImportOutcome outcome = ImportLibrary(
        Lib(), Source(GetParam().sourceName, "apple/苹果\n"), QString::fromUtf8(GetParam().wished));
    ASSERT_EQ(outcome.status, Status::Imported);
    EXPECT_EQ(outcome.library, QString::fromUtf8(GetParam().library));
    EXPECT_TRUE(std::filesystem::exists(LibFile(GetParam().library)));
}

// The lookalikes carry an ideographic space, a no-break space, a zero-width space or a joiner;
// cleaning drops these, so each lands on a reserved name and is numbered.
INSTANTIATE_TEST_SUITE_P(
    Names, ReservedNameTest,
    ::testing::Values(
        ReservedCase{"TemporaryLibraryFile", "临时词库.txt", "", "临时词库 (2)"},
        ReservedCase{"MissedWordsFile", "错词本.txt", "", "错词本 (2)"},
        ReservedCase{"MissedWordsName", "a.txt", "错词本", "错词本 (2)"},
        ReservedCase{"CatalogueName", "b.txt", "词库列表", "词库列表 (2)"},
        ReservedCase{"DailyReviewFile", "今日复习.txt", "", "今日复习 (2)"},
        // Names that look like a reserved one on the screen are that name.
        ReservedCase{"IdeographicSpaceAfter", "c.txt", "今日复习\u3000", "今日复习 (2)"},
        ReservedCase{"NoBreakSpaceBefore", "d.txt", "\u00a0错词本", "错词本 (2)"},
        ReservedCase{"ZeroWidthSpaceBefore", "e.txt", "\u200b今日复习", "今日复习 (2)"},
        ReservedCase{"JoinerInside", "f.txt", "临时\u200d词库", "临时词库 (2)"}),
    test::RowName());

// A long name is cut, suffix and all, to what a file name can hold, so it can always be saved.
struct LongNameCase {
    // A std::string rather than a literal, so a built name of up to 300 bytes can be held.
    const char* name;
    std::string wished;  // UTF-8
};

class LongNameTest : public LibraryImportTest,
                     public ::testing::WithParamInterface<LongNameCase> {};

// Both names must fit kLibraryNameBytes in UTF-8; the first must be a byte prefix of the wish,
// which with 3-byte "词" means the cut falls between characters; the second must end in " (2)"
// within the same limit.
TEST_P(LongNameTest, IsCutToFitAndNumberedOnTheSecondImport) {
    const QString wished = QString::fromStdString(GetParam().wished);
    const ImportOutcome first = ImportLibrary(Lib(), Source("words.txt", "apple/苹果\n"), wished);
    const ImportOutcome second = ImportLibrary(Lib(), Source("words.txt", "pear/梨\n"), wished);
    ASSERT_EQ(first.status, Status::Imported);
    ASSERT_EQ(second.status, Status::Imported);
    const std::string firstUtf8 = first.library.toStdString();
    const std::string secondUtf8 = second.library.toStdString();
    EXPECT_LE(firstUtf8.size(), kLibraryNameBytes);
    EXPECT_LE(secondUtf8.size(), kLibraryNameBytes);
    EXPECT_TRUE(GetParam().wished.starts_with(firstUtf8));
    EXPECT_TRUE(secondUtf8.ends_with(" (2)")) << secondUtf8;
    EXPECT_TRUE(std::filesystem::exists(LibFile(firstUtf8.c_str())));
    EXPECT_TRUE(std::filesystem::exists(LibFile(secondUtf8.c_str())));
}

// Joins times copies of text; Repeated("词", 100) gives 300 bytes of UTF-8.
std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// 300 Latin bytes, 100 three-byte characters, and a wish of exactly kLibraryNameBytes bytes, where
// adding " (2)" on the second import must cost part of the wish.
INSTANTIATE_TEST_SUITE_P(Names, LongNameTest,
                         ::testing::Values(LongNameCase{"Latin300", std::string(300, 'a')},
                                           LongNameCase{"Chinese100", Repeated("词", 100)},
                                           LongNameCase{"JustBelowTheLimit",
                                                        std::string(kLibraryNameBytes, 'b')}),
                         test::RowName());

// A library folder that cannot be checked fails with the system's reason; nothing is written.
TEST_F(LibraryImportTest, AFolderThatCannotBeCheckedFailsWithTheReason) {
    // The link "loop" points at "loop" itself, so any path through it cannot be resolved, and the
    // folder check reports the system's reason.
    std::filesystem::create_symlink("loop", Root() / "loop");
    const ImportOutcome outcome =
        ImportLibrary(Root() / "loop" / "Lib", Source("a.txt", "apple/苹果\n"), {});
    EXPECT_EQ(outcome.status, Status::NameFailed);
    EXPECT_FALSE(outcome.problem.isEmpty());
}

// A list imported again, as it is or in another order or layout, writes nothing and names the
// library that holds its pairs; a list that differs by one pair is a new library.
struct RepeatCase {
    const char* name;
    const char* sourceName;
    std::string bytes;
    // AlreadyThere when an existing library holds the same set of pairs, Imported when the list is
    // new.
    Status status;
    const char* library;  // UTF-8: the library imported or found
};

class RepeatedImportTest : public LibraryImportTest,
                           public ::testing::WithParamInterface<RepeatCase> {
  protected:
    // Two libraries to match against; the blank line in "校园词汇" holds no pair, so its pairs are
    // library and teacher.
    void SetUp() override {
        LibraryImportTest::SetUp();
        WriteBytes(Catalogue(), Utf8ToGb18030("基础\r\n校园词汇\r\n"));
        WriteBytes(LibFile("基础"), Utf8ToGb18030("school/学校\r\n"));
        WriteBytes(LibFile("校园词汇"), Utf8ToGb18030("library/图书馆\r\n\r\nteacher/老师\r\n"));
    }

    // Every file of the library folder with its bytes.
    std::map<std::filesystem::path, std::string> LibFolder() const {
        // Keyed by file name, so two maps compare equal only if no file was added, removed or
        // changed.
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Lib())) {
            files[entry.path().filename()] = ReadBytes(entry.path());
        }
        return files;
    }
};

TEST_P(RepeatedImportTest, WritesNothingWhenALibraryHoldsTheSamePairs) {
    const auto before = LibFolder();
    const ImportOutcome outcome =
        ImportLibrary(Lib(), Source(GetParam().sourceName, GetParam().bytes), {});
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.library, QString::fromUtf8(GetParam().library));
    // A list already held must leave the folder byte for byte as it was; a new one is written and
    // its name added as the catalogue's third line.
    if (GetParam().status == Status::AlreadyThere) {
        EXPECT_EQ(LibFolder(), before);
    } else {
        EXPECT_TRUE(std::filesystem::exists(LibFile(GetParam().library)));
        EXPECT_EQ(ReadBytes(Catalogue()),
                  Utf8ToGb18030("基础\r\n校园词汇\r\n" + std::string(GetParam().library) + "\r\n"));
    }
}

// "English,中文" is dropped as a header row, so that file matches "基础"; another order or layout
// still matches; one pair more or less, or one meaning changed, makes a new library, named after
// its source and numbered when that name is taken.
INSTANTIATE_TEST_SUITE_P(
    Lists, RepeatedImportTest,
    ::testing::Values(RepeatCase{"SameFileAgain", "校园词汇.csv", "library,图书馆\nteacher,老师\n",
                                 Status::AlreadyThere, "校园词汇"},
                      RepeatCase{"AnotherOrderAndLayout", "campus.txt",
                                 "teacher  老师\nlibrary  图书馆\n", Status::AlreadyThere,
                                 "校园词汇"},
                      RepeatCase{"TheFirstLibrary", "school.csv", "English,中文\nschool,学校\n",
                                 Status::AlreadyThere, "基础"},
                      RepeatCase{"OnePairMore", "校园词汇.csv",
                                 "library,图书馆\nteacher,老师\nclass,班级\n", Status::Imported,
                                 "校园词汇 (2)"},
                      RepeatCase{"OnePairLess", "校园词汇.csv", "library,图书馆\n",
                                 Status::Imported, "校园词汇 (2)"},
                      RepeatCase{"AnotherMeaning", "campus.csv", "library,图书馆\nteacher,教师\n",
                                 Status::Imported, "campus"}),
    test::RowName());

// A refused file writes nothing at all.
TEST_F(LibraryImportTest, ARefusedFileWritesNothing) {
    // Named .xlsx and opening with a zip signature, the file is refused with reason Archive; no
    // library file appears and the catalogue keeps its one line.
    const ImportOutcome outcome =
        ImportLibrary(Lib(), Source("list.xlsx", std::string("PK\x03\x04", 4) + "a,b\n"), {});
    EXPECT_EQ(outcome.status, Status::Refused);
    EXPECT_EQ(outcome.refusal, Refusal::Archive);
    EXPECT_FALSE(std::filesystem::exists(LibFile("list")));
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n"));
}

// Files past the limits are refused before they cost time or memory.
TEST_F(LibraryImportTest, FilesPastTheLimitsAreRefused) {
    const std::filesystem::path big = Root() / "big.txt";
    // resize_file grows the file to one byte past kImportBytesLimit, padding it with zero bytes,
    // so only its size can cause the refusal.
    std::filesystem::resize_file(Source("big.txt", "a/b\n"), kImportBytesLimit + 1);
    EXPECT_EQ(ImportLibrary(Lib(), big, {}).refusal, Refusal::TooLarge);
    std::string many;
    // i runs from 0 to kImportPairsLimit inclusive, one pair more than the limit allows.
    for (size_t i = 0; i <= kImportPairsLimit; ++i) many += "w" + std::to_string(i) + "/m\n";
    EXPECT_EQ(ImportLibrary(Lib(), Source("many.txt", many), {}).refusal, Refusal::TooManyPairs);
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n"));
}

// What is no regular file has no size to check first: a pipe or a device is read up to one
// byte past the limit, and no further.
enum class Stream { Pipe, EndlessDevice };

// Run once with a FIFO fed by a thread and once with /dev/zero, which never ends.
class StreamImportTest : public LibraryImportTest, public ::testing::WithParamInterface<Stream> {
  protected:
    // A pipe that a thread fills with more library lines than the limit allows.
    std::filesystem::path FilledPipe() {
        const std::filesystem::path pipe = Root() / "words.fifo";
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        // Opening for writing blocks until the import opens the FIFO for reading, so the thread
        // waits on the import.
        writer_ = std::thread([pipe] {
            const int fd = ::open(pipe.c_str(), O_WRONLY);
            // Each line is "apple/", 350 x's and a newline, 357 bytes in all; a chunk gathers
            // lines until it holds at least 1 MiB.
            const std::string line = "apple/" + std::string(350, 'x') + "\n";
            std::string chunk;
            while (chunk.size() < 1024 * 1024) chunk += line;
            // Writes until more than the limit plus one chunk has gone out, which passes the limit
            // even when writes go out in part, or stops at the first failed write.
            for (std::uintmax_t sent = 0; sent <= kImportBytesLimit + chunk.size();) {
                const ssize_t written = ::write(fd, chunk.data(), chunk.size());
                if (written <= 0) break;  // the reader has stopped reading
                sent += static_cast<std::uintmax_t>(written);
            }
            ::close(fd);
        });
        return pipe;
    }

    // Joining waits for the writer to finish or fail; the SIGPIPE action saved at construction is
    // then put back for later tests.
    void TearDown() override {
        if (writer_.joinable()) writer_.join();
        std::signal(SIGPIPE, previousPipe_);
    }

    // A write to a pipe nobody reads any longer fails instead of ending the test.
    void (*previousPipe_)(int) = std::signal(SIGPIPE, SIG_IGN);
    // Only the pipe case starts this thread, hence the joinable check.
    std::thread writer_;
};

// Either source must end as Refused with reason TooLarge, with the catalogue keeping its one line.
TEST_P(StreamImportTest, IsRefusedOncePastTheLimit) {
    const std::filesystem::path source =
        GetParam() == Stream::Pipe ? FilledPipe() : std::filesystem::path("/dev/zero");
    const ImportOutcome outcome = ImportLibrary(Lib(), source, {});
    EXPECT_EQ(outcome.status, Status::Refused);
    EXPECT_EQ(outcome.refusal, Refusal::TooLarge);
    EXPECT_EQ(ReadBytes(Catalogue()), Utf8ToGb18030("基础\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Sources, StreamImportTest,
                         ::testing::Values(Stream::Pipe, Stream::EndlessDevice));

// A stop is heard within a megabyte of the reading or unpacking, whatever the file.
struct StopCase {
    const char* name;
    const char* fileName;
    // Built only when the case runs, so each large file is made for its own test.
    std::function<std::string()> bytes;
    ImportPhase stopIn;  // the phase whose first progress asks to stop
};

// 60,000 single-cell rows of inline strings, roughly 3.5 MB of XML, well past the megabyte within
// which a stop must be heard.
QByteArray LargeSheetXml() {
    QByteArray xml = "<worksheet><sheetData>";
    for (int n = 1; n <= 60'000; ++n) {
        xml +=
            R"(<row><c t="inlineStr"><is><t>word)" + QByteArray::number(n) + "</t></is></c></row>";
    }
    return xml + "</sheetData></worksheet>";
}

class StoppedImportTest : public LibraryImportTest,
                          public ::testing::WithParamInterface<StopCase> {};

// The watch records each phase begun, counts any progress call made after a stop was asked, and
// asks to stop at the first progress in the case's phase; the third callback hands that answer to
// the reader.
TEST_P(StoppedImportTest, EndsAtTheFirstStopItHears) {
    // Writing is a phase none of the cases stops in, so progress before any phase has begun never
    // asks to stop.
    ImportPhase phase = ImportPhase::Writing;
    bool stop = false;
    int heardAfterStop = 0;
    const ImportWatch watch{[&](ImportPhase started) { phase = started; },
                            [&](qint64, qint64) {
                                if (stop) ++heardAfterStop;
                                stop = stop || phase == GetParam().stopIn;
                            },
                            [&] { return stop; }};
    // Only the reading runs here; its result carries both the outcome and the pairs read.
    const ReadImport read = ReadForImport(Source(GetParam().fileName, GetParam().bytes()), watch);
    EXPECT_TRUE(stop);
    // The reader must end at the stop it hears: not one more progress call may follow it.
    EXPECT_EQ(heardAfterStop, 0);
    EXPECT_EQ(read.outcome.status, Status::Refused);
    EXPECT_EQ(read.outcome.refusal, Refusal::Stopped);
    EXPECT_TRUE(read.pairs.empty());
}

// A single 3 MiB text line stops while read; the xlsx and ods packages stop while unpacked, in
// Decoding.
INSTANTIATE_TEST_SUITE_P(
    Files, StoppedImportTest,
    ::testing::Values(StopCase{"TextWhileRead", "big.txt",
                               [] { return std::string(3 * 1024 * 1024, 'a') + "/b\n"; },
                               ImportPhase::Reading},
                      StopCase{"SheetWhileUnpacked", "big.xlsx",
                               [] { return test::XlsxPackage(LargeSheetXml(), "<sst/>", 0); },
                               ImportPhase::Decoding},
                      StopCase{"OdsWhileUnpacked", "big.ods",
                               [] {
                                   // 20,000 rows of one text cell each, word1 to word20000.
                                   QString rows;
                                   for (int n = 1; n <= 20'000; ++n) {
                                       rows += "<table:table-row>" +
                                               test::OdsTextCell("word" + QString::number(n)) +
                                               "</table:table-row>";
                                   }
                                   return test::OdsBytesOfTable(rows);
                               },
                               ImportPhase::Decoding}),
    test::RowName());

struct NameCase {
    const char* name;
    const char* wished;  // UTF-8
    const char* clean;   // UTF-8
};

class CleanLibraryNameTest : public ::testing::TestWithParam<NameCase> {};

// CleanLibraryName alone, without any folder: each wish must become exactly the clean name beside
// it.
TEST_P(CleanLibraryNameTest, HoldsOnlyWhatAFileNameCan) {
    EXPECT_EQ(CleanLibraryName(QString::fromUtf8(GetParam().wished)),
              QString::fromUtf8(GetParam().clean));
}

// ".." and the empty name become the default "导入词库"; control, DEL and C1 characters, line and
// paragraph separators and format characters are dropped; spaces of any kind and dots are trimmed
// from both ends, while an inner ideographic space stays.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanLibraryNameTest,
    ::testing::Values(
        NameCase{"Kept", "Unit 1 words", "Unit 1 words"},
        NameCase{"SeparatorsAndWildcardsRemoved", "a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
        NameCase{"ControlCharactersRemoved", "a\tb\x01", "ab"},
        NameCase{"SurroundingSpacesAndDotsRemoved", " ..hidden. ", "hidden"},
        NameCase{"ParentFolderBecomesDefault", "..", "导入词库"},
        NameCase{"EmptyBecomesDefault", "", "导入词库"},
        NameCase{"TrailByteLikeBackslashKept", "嘰語", "嘰語"},
        NameCase{"OutsideGbkKept", "ʃ音標", "ʃ音標"},
        NameCase{"DelAndC1ControlsRemoved",
                 "a\x7f"
                 "b\u0085c\u009f",
                 "abc"},
        NameCase{"LineAndParagraphSeparatorsRemoved", "a\u2028b\u2029c", "abc"},
        NameCase{"FormatCharactersRemoved", "\ufeffa\u200bb\u200ec\u2066d\U000e0041", "abcd"},
        NameCase{"EverySpaceTrimmedInnerKept", "\u3000\u00a0Unit\u30001\u2003 .\u3000",
                 "Unit\u30001"}),
    test::RowName());

}  // namespace
}  // namespace glossimo

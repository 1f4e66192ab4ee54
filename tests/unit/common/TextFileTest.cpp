// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "common/Gb18030.h"
#include "common/PlainText.h"

namespace glossimo {
namespace {

struct DetectCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

class DetectEncodingTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectEncodingTest, FromTheBytes) {
    EXPECT_EQ(DetectEncoding(GetParam().bytes), GetParam().encoding);
}

// "学习" in GBK (D1 A7 CF B0) happens to be valid UTF-8 of two-byte sequences, as Chinese
// in UTF-8 never is; "苹果" (C6 BB B9 FB) is no UTF-8; "酄丂" (E0 A0 81 40) is UTF-8 with a
// three-byte sequence.
INSTANTIATE_TEST_SUITE_P(
    Files, DetectEncodingTest,
    ::testing::Values(
        DetectCase{"Bom",
                   "\xEF\xBB\xBF"
                   "a/b",
                   TextEncoding::Utf8WithBom},
        DetectCase{"BomAlone", "\xEF\xBB\xBF", TextEncoding::Utf8WithBom},
        DetectCase{"Utf8MultiByte", "a/\xE8\x8B\xB9", TextEncoding::Utf8},
        DetectCase{"AsciiOnly", "a/b\r\n", TextEncoding::Gbk},
        DetectCase{"Empty", "", TextEncoding::Gbk},
        DetectCase{"GbkValidUtf8OnlyInItsAscii", "apple/\xC6\xBB\xB9\xFB", TextEncoding::Gbk},
        DetectCase{"Utf8CutInTheMiddle", "a/\xE8\x8B", TextEncoding::Gbk},
        DetectCase{"GbkThatIsUtf8OfTwoByteSequences", "study/\xD1\xA7\xCF\xB0", TextEncoding::Gbk},
        DetectCase{"Utf8WithoutChineseTakenAsGbk", "caf\xC3\xA9", TextEncoding::Gbk},
        DetectCase{"GbkThatIsUtf8WithAThreeByteSequence", "\xE0\xA0\x81\x40", TextEncoding::Utf8},
        // A line neither encoding reads leaves the lines after it judged on their own.
        DetectCase{"GbkLinesAfterAnUndecodableOne",
                   "\x80\xFF\r\napple/\xC6\xBB\xB9\xFB\r\nsun/\xCC\xAB\xD1\xF4\r\nbanana/香蕉\r\n",
                   TextEncoding::Gbk}),
    test::RowName());

// One text, whichever encoding the file holds it in; the BOM is no part of it.
struct SameTextCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

class SameTextTest : public test::TempFolderTest,
                     public ::testing::WithParamInterface<SameTextCase> {};

TEST_P(SameTextTest, EveryEncodingReadsAsTheSameText) {
    const QString text = QStringLiteral("apple/苹果");
    const DecodedPlainText decoded = DecodePlainText(GetParam().bytes);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(decoded.text, text);

    const std::filesystem::path file = Root() / "lib.ini";
    WriteBytes(file, GetParam().bytes);
    const std::optional<TextDocument> document = LoadTextDocument(file);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->encoding, GetParam().encoding);
    EXPECT_EQ(document->Texts(), QStringList{text});
}

INSTANTIATE_TEST_SUITE_P(Files, SameTextTest,
                         ::testing::Values(SameTextCase{"Gbk", "apple/\xC6\xBB\xB9\xFB",
                                                        TextEncoding::Gbk},
                                           SameTextCase{"Utf8", "apple/苹果", TextEncoding::Utf8},
                                           SameTextCase{"Utf8WithBom",
                                                        "\xEF\xBB\xBF"
                                                        "apple/苹果",
                                                        TextEncoding::Utf8WithBom}),
                         test::RowName());

// New lines are written in the document's encoding, or, where those bytes would read back as
// other text, as UTF-8 with a BOM; either way they read back as the same lines.
struct RoundTripCase {
    const char* name;
    QString text;
    TextEncoding encoding;
    std::string fileBytes;
};

class NewLinesTest : public test::TempFolderTest,
                     public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(NewLinesTest, WritesWhatReadsBackTheSame) {
    const std::filesystem::path file = Root() / "lib.ini";
    const QStringList lines{GetParam().text};
    ASSERT_TRUE(SaveTextDocument(file, TextDocument::FromTexts(lines, GetParam().encoding)));
    EXPECT_EQ(ReadBytes(file), GetParam().fileBytes);
    const std::optional<TextDocument> reread = LoadTextDocument(file);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->Texts(), lines);
}

// "酄丂" in GBK (E0 A0 81 40) is valid UTF-8 with a three-byte sequence; "café" in UTF-8
// (C3 A9 for "é") is valid UTF-8 of two-byte sequences only, which a file without BOM reads as
// GBK.
INSTANTIATE_TEST_SUITE_P(
    Files, NewLinesTest,
    ::testing::Values(RoundTripCase{"GbkStaysGbk", QStringLiteral("apple/苹果"), TextEncoding::Gbk,
                                    "apple/\xC6\xBB\xB9\xFB\r\n"},
                      RoundTripCase{"OutsideGbkStaysGb18030", QStringLiteral("schwa/ə 中"),
                                    TextEncoding::Gbk, Utf8ToGb18030("schwa/ə 中") + "\r\n"},
                      RoundTripCase{"GbkThatWouldReadAsUtf8GetsABom", QStringLiteral("酄丂"),
                                    TextEncoding::Gbk,
                                    "\xEF\xBB\xBF"
                                    "酄丂\r\n"},
                      RoundTripCase{"Utf8StaysUtf8", QStringLiteral("schwa/ə 中"),
                                    TextEncoding::Utf8, "schwa/ə 中\r\n"},
                      RoundTripCase{"Utf8WithoutChineseWouldReadAsGbkGetsABom",
                                    QStringLiteral("café"), TextEncoding::Utf8,
                                    "\xEF\xBB\xBF"
                                    "café\r\n"},
                      RoundTripCase{"Utf8KeepsItsBom", QStringLiteral("schwa/ə"),
                                    TextEncoding::Utf8WithBom,
                                    "\xEF\xBB\xBF"
                                    "schwa/ə\r\n"}),
    test::RowName());

class TextDocumentTest : public test::TempFolderTest {};

TEST_F(TextDocumentTest, LoadAndSaveKeepTheEncoding) {
    const std::filesystem::path file = Root() / "lib.ini";
    WriteBytes(file,
               "\xEF\xBB\xBF"
               "book/書\nship/ʃɪp");
    const std::optional<TextDocument> document = LoadTextDocument(file);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(document->Texts(),
              (QStringList{QStringLiteral("book/書"), QStringLiteral("ship/ʃɪp")}));
    ASSERT_TRUE(SaveTextDocument(file, *document));
    EXPECT_EQ(ReadBytes(file),
              "\xEF\xBB\xBF"
              "book/書\r\nship/ʃɪp\r\n");
}

// A UTF-8 file that gained one line with a stray byte: the good lines stay UTF-8 text when the
// file is read and rewritten, and the stray line keeps its bytes.
TEST_F(TextDocumentTest, OneBadLineNeverGarblesTheOthers) {
    const std::filesystem::path file = Root() / "missed.ini";
    WriteBytes(file, "schwa/中央元音 ə\r\nbad/\xFF\r\nship/船\r\n");
    std::optional<TextDocument> document = LoadTextDocument(file);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->encoding, TextEncoding::Utf8);
    ASSERT_EQ(document->lines.size(), 3);
    EXPECT_EQ(document->lines[0].text, QStringLiteral("schwa/中央元音 ə"));
    EXPECT_EQ(document->lines[1].text, QStringLiteral("bad/\uFFFD"));
    EXPECT_EQ(document->lines[2].text, QStringLiteral("ship/船"));
    document->lines.append(TextLine{QStringLiteral("new/新"), {}});
    ASSERT_TRUE(SaveTextDocument(file, *document));
    EXPECT_EQ(ReadBytes(file), "schwa/中央元音 ə\r\nbad/\xFF\r\nship/船\r\nnew/新\r\n");
}

struct MixedCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;  // UTF-8
    std::vector<int> otherEncodingLines;
    std::vector<int> undecodableLines = {};
};

class MixedFileTest : public test::TempFolderTest,
                      public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedFileTest, DecodesEachLineOnItsOwn) {
    const DecodedPlainText decoded = DecodePlainText(GetParam().bytes);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(decoded.text, QString::fromStdString(GetParam().text));
    EXPECT_EQ(decoded.otherEncodingLines, GetParam().otherEncodingLines);
    EXPECT_EQ(decoded.undecodableLines, GetParam().undecodableLines);
}

// A document read from the file holds the same lines, each decoded on its own.
TEST_P(MixedFileTest, LoadsAsADocumentOfTheSameLines) {
    const std::filesystem::path file = Root() / "lib.ini";
    WriteBytes(file, GetParam().bytes);
    const std::optional<TextDocument> document = LoadTextDocument(file);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->encoding, GetParam().encoding);
    EXPECT_EQ(document->Texts(), SplitPlainLines(QString::fromStdString(GetParam().text)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MixedFileTest,
    ::testing::Values(MixedCase{"Utf8WithOneGbkLine",
                                "apple/苹果\nbanana/\xCF\xE3\xBD\xB6\ncherry/樱桃\n",
                                TextEncoding::Utf8,
                                "apple/苹果\nbanana/香蕉\ncherry/樱桃\n",
                                {2}},
                      MixedCase{"GbkWithOneUtf8Line",
                                "apple/\xC6\xBB\xB9\xFB\r\nbanana/香蕉\r\nsun/\xCC\xAB\xD1\xF4\r\n",
                                TextEncoding::Gbk,
                                "apple/苹果\r\nbanana/香蕉\r\nsun/太阳\r\n",
                                {2}},
                      MixedCase{"Utf8WithAStrayByte",
                                "a/甲\nb/\x80\xFF\nc/丙\n",
                                TextEncoding::Utf8,
                                "a/甲\nb/\uFFFD\uFFFD\nc/丙\n",
                                {},
                                {2}},
                      MixedCase{"CleanUtf8", "a/甲\nb/乙", TextEncoding::Utf8, "a/甲\nb/乙", {}}),
    test::RowName());

// Files are judged one after another: what one file ends with never reaches the next.
TEST(DetectEncodingOfFiles, ALeadByteEndingOneFileLeavesTheNextAlone) {
    const std::string gbk = "apple/\xC6\xBB\xB9\xFB\r\nsun/\xCC\xAB\xD1\xF4\r\nbanana/香蕉\r\n";
    const DecodedPlainText before = DecodePlainText(gbk);
    EXPECT_EQ(DetectEncoding("a/\x81"), TextEncoding::Gbk);
    const DecodedPlainText after = DecodePlainText(gbk);
    EXPECT_EQ(after.encoding, TextEncoding::Gbk);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.otherEncodingLines, before.otherEncodingLines);
    EXPECT_EQ(after.undecodableLines, before.undecodableLines);
}

// A file read only to be dealt from gives the lines a rewrite would read, whatever its encoding,
// its line breaks or the bytes that decode to nothing.
struct OnlyReadCase {
    const char* name;
    std::string bytes;
};

class LoadTextOnlyTest : public test::TempFolderTest,
                         public ::testing::WithParamInterface<OnlyReadCase> {};

TEST_P(LoadTextOnlyTest, GivesTheLinesOfTheDocument) {
    const std::filesystem::path file = Root() / "lib.ini";
    WriteBytes(file, GetParam().bytes);
    const std::optional<QStringList> lines = LoadTextOnly(file);
    const std::optional<TextDocument> document = LoadTextDocument(file);
    ASSERT_TRUE(lines.has_value());
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(*lines, document->Texts());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadTextOnlyTest,
    ::testing::Values(OnlyReadCase{"Gbk", "apple/\xC6\xBB\xB9\xFB\r\nsun/\xCC\xAB\xD1\xF4\r\n"},
                      OnlyReadCase{"Utf8WithBomAndLoneBreaks",
                                   "\xEF\xBB\xBF"
                                   "book/書\rship/ʃɪp\n\nend"},
                      OnlyReadCase{"Utf8WithOneGbkLine",
                                   "apple/苹果\nbanana/\xCF\xE3\xBD\xB6\ncherry/樱桃\n"},
                      OnlyReadCase{"StrayBytes", "a/甲\nb/\x80\xFF\nc/丙\n"},
                      OnlyReadCase{"OutsideGbk", "schwa/\x81\x30\x8B\x33\r\n"},
                      OnlyReadCase{"Empty", ""}),
    test::RowName());

// A rewrite gives back each line left alone byte for byte, by its place in the file, whatever
// its bytes decode to; lines removed take their bytes with them, and a new line is encoded in
// the file's encoding.
struct KeptBytesCase {
    const char* name;
    std::string bytes;    // every line ends in CR LF
    std::string newLine;  // "new/新" as the file's encoding writes it
};

class KeptBytesTest : public test::TempFolderTest,
                      public ::testing::WithParamInterface<KeptBytesCase> {
  protected:
    std::filesystem::path File() const { return Root() / "lines.ini"; }
};

TEST_P(KeptBytesTest, LinesLeftAloneKeepTheirBytes) {
    WriteBytes(File(), GetParam().bytes);
    std::optional<TextDocument> document = LoadTextDocument(File());
    ASSERT_TRUE(document.has_value());
    ASSERT_TRUE(SaveTextDocument(File(), *document));
    EXPECT_EQ(ReadBytes(File()), GetParam().bytes);

    const std::string first = GetParam().bytes.substr(0, GetParam().bytes.find("\r\n") + 2);
    document->lines.removeFirst();
    document->lines.append(TextLine{QStringLiteral("new/新"), {}});
    ASSERT_TRUE(SaveTextDocument(File(), *document));
    EXPECT_EQ(ReadBytes(File()),
              GetParam().bytes.substr(first.size()) + GetParam().newLine + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptBytesTest,
    ::testing::Values(
        KeptBytesCase{"GbkLinesThatDecodeAlike",
                      "apple/\xC6\xBB\xB9\xFB\r\n\xB4\xCA\xBF\xE2\x81\r\n\xB4\xCA\xBF\xE2\x82\r\n",
                      "new/\xD0\xC2"},
        KeptBytesCase{"Utf8WithAStrayByte", "Unit 1/第一单元\r\nUnit\xFF\r\nUnit 2/第二单元\r\n",
                      "new/新"},
        KeptBytesCase{"GbkLineInAUtf8File",
                      "apple/苹果\r\nbanana/\xCF\xE3\xBD\xB6\r\ncherry/樱桃\r\n", "new/新"}),
    test::RowName());

// A missing file, and a file in a missing folder.
TEST_F(TextDocumentTest, NothingForAMissingFile) {
    for (const std::filesystem::path& missing :
         {Root() / "missing.ini", std::filesystem::path("/nonexistent/lib.ini")}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(LoadTextDocument(missing).has_value());
        EXPECT_FALSE(LoadTextOnly(missing).has_value());
    }
}

}  // namespace
}  // namespace glossimo

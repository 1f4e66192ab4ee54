#include "RowName.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "common/Gb18030.h"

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

TEST(TextFileTest, GbkStaysAsItIsAndUtf8BecomesCoreText) {
    const std::string gbk = "apple/\xC6\xBB\xB9\xFB";
    EXPECT_EQ(ToCoreText(gbk, TextEncoding::Gbk), gbk);
    EXPECT_EQ(ToCoreText("apple/苹果", TextEncoding::Utf8), gbk);
    EXPECT_EQ(ToCoreText("\xEF\xBB\xBF"
                         "apple/苹果",
                         TextEncoding::Utf8WithBom),
              gbk);
}

struct RoundTripCase {
    const char* name;
    std::string coreText;
    TextEncoding encoding;
    std::string fileBytes;
};

class ToFileBytesTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ToFileBytesTest, WritesWhatReadsBackTheSame) {
    const std::string bytes = ToFileBytes(GetParam().coreText, GetParam().encoding);
    EXPECT_EQ(bytes, GetParam().fileBytes);
    EXPECT_EQ(ToCoreText(bytes, DetectEncoding(bytes)), GetParam().coreText);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ToFileBytesTest,
    ::testing::Values(RoundTripCase{"GbkStaysGbk", "apple/\xC6\xBB\xB9\xFB", TextEncoding::Gbk,
                                    "apple/\xC6\xBB\xB9\xFB"},
                      RoundTripCase{"OutsideGbkStaysGb18030", Utf8ToGb18030("schwa/ə 中"),
                                    TextEncoding::Gbk, Utf8ToGb18030("schwa/ə 中")},
                      RoundTripCase{"GbkThatWouldReadAsUtf8GetsABom", "\xE0\xA0\x81\x40",
                                    TextEncoding::Gbk,
                                    "\xEF\xBB\xBF"
                                    "酄丂"},
                      RoundTripCase{"Utf8StaysUtf8", Utf8ToGb18030("schwa/ə 中"),
                                    TextEncoding::Utf8, "schwa/ə 中"},
                      RoundTripCase{"Utf8WithoutChineseWouldReadAsGbkGetsABom",
                                    Utf8ToGb18030("café"), TextEncoding::Utf8,
                                    "\xEF\xBB\xBF"
                                    "café"},
                      RoundTripCase{"Utf8KeepsItsBom", Utf8ToGb18030("schwa/ə"),
                                    TextEncoding::Utf8WithBom,
                                    "\xEF\xBB\xBF"
                                    "schwa/ə"}),
    test::RowName());

class TextLinesTest : public test::TempFolderTest {};

TEST_F(TextLinesTest, LoadAndSaveKeepTheEncoding) {
    const std::filesystem::path file = Root() / "lib.ini";
    WriteBytes(file,
               "\xEF\xBB\xBF"
               "book/書\nship/ʃɪp");
    const std::optional<TextLines> text = LoadTextLines(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(text->lines, (LineList{Utf8ToGb18030("book/書"), Utf8ToGb18030("ship/ʃɪp")}));
    ASSERT_TRUE(SaveTextLines(file, text->lines, text->encoding));
    EXPECT_EQ(ReadBytes(file),
              "\xEF\xBB\xBF"
              "book/書\r\nship/ʃɪp\r\n");
    EXPECT_FALSE(LoadTextLines(Root() / "missing.ini").has_value());
}

// A UTF-8 file that gained one line with a stray byte: the good lines stay UTF-8 text when the
// file is read and rewritten; only the stray byte itself is lost.
TEST_F(TextLinesTest, OneBadLineNeverGarblesTheOthers) {
    const std::filesystem::path file = Root() / "missed.ini";
    WriteBytes(file, "schwa/中央元音 ə\r\nbad/\xFF\r\nship/船\r\n");
    std::optional<TextLines> text = LoadTextLines(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->encoding, TextEncoding::Utf8);
    ASSERT_EQ(text->lines.size(), 3u);
    EXPECT_EQ(DecodeGb18030(text->lines[0]).toStdString(), "schwa/中央元音 ə");
    EXPECT_EQ(DecodeGb18030(text->lines[2]).toStdString(), "ship/船");
    text->lines.push_back(Utf8ToGb18030("new/新"));
    ASSERT_TRUE(SaveTextLines(file, text->lines, text->encoding));
    EXPECT_EQ(ReadBytes(file), "schwa/中央元音 ə\r\nbad/\uFFFD\r\nship/船\r\nnew/新\r\n");
}

struct MixedCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;  // UTF-8
    std::vector<int> otherEncodingLines;
    std::vector<int> undecodableLines = {};
};

class DecodeTextTest : public ::testing::TestWithParam<MixedCase> {};

TEST_P(DecodeTextTest, DecodesEachLineOnItsOwn) {
    const DecodedText decoded = DecodeText(GetParam().bytes);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(DecodeGb18030(decoded.text).toStdString(), GetParam().text);
    EXPECT_EQ(decoded.otherEncodingLines, GetParam().otherEncodingLines);
    EXPECT_EQ(decoded.undecodableLines, GetParam().undecodableLines);
}

// The same reading, held as QString: the same text and the same lines named.
TEST_P(DecodeTextTest, DecodesToTheSameTextAsQString) {
    const DecodedPlainText decoded = DecodePlainText(GetParam().bytes);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(decoded.text, QString::fromStdString(GetParam().text));
    EXPECT_EQ(decoded.otherEncodingLines, GetParam().otherEncodingLines);
    EXPECT_EQ(decoded.undecodableLines, GetParam().undecodableLines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeTextTest,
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
    const DecodedText before = DecodeText(gbk);
    EXPECT_EQ(DetectEncoding("a/\x81"), TextEncoding::Gbk);
    const DecodedText after = DecodeText(gbk);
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

TEST(LoadTextOnly, NothingForAMissingFile) {
    EXPECT_FALSE(LoadTextOnly("/nonexistent/lib.ini").has_value());
}

}  // namespace
}  // namespace glossimo

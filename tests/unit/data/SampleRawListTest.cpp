#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "ShippedLib.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "common/LineList.h"
#include "common/TextFile.h"
#include "library/LibraryFormatter.h"

namespace glossimo {
namespace {

// Broad American IPA as the list writes it: the consonant and vowel letters it needs, stress
// marks, and "ɡ" (U+0261) rather than the Latin "g". Letter respellings such as "AP-uhl" fail
// on their capitals and hyphens.
const QString kIpaSigns = QStringLiteral("abdefhijklmnoprstuvwzæðŋɑɔəɚɛɝɡɪʃʊʌʒθˈˌ");
const QChar kPrimaryStress(0x02C8);

// The sample raw list, "word [IPA] meaning" per line, which the formatting tool turns into a
// library.
class SampleRawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::optional<std::string> bytes = ReadFileBytes(test::ShippedRawListFile());
        ASSERT_TRUE(bytes.has_value());
        bytes_ = *bytes;
        const std::optional<TextLines> text = LoadTextLines(test::ShippedRawListFile());
        ASSERT_TRUE(text.has_value());
        ASSERT_FALSE(text->lines.empty());
        lines_ = text->lines;
        encoding_ = text->encoding;
    }

    std::string bytes_;
    LineList lines_;
    TextEncoding encoding_ = TextEncoding::Gbk;
};

TEST_F(SampleRawListTest, EveryLineHasABracketedPronunciationInIpa) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QString line = DecodeGb18030(lines_[i]);
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line.toStdString());
        const qsizetype open = line.indexOf('[');
        const qsizetype close = line.indexOf(']', open + 1);
        ASSERT_NE(open, -1);
        ASSERT_NE(close, -1);
        const QString pronunciation = line.mid(open + 1, close - open - 1);
        EXPECT_FALSE(pronunciation.isEmpty());
        for (const QChar sign : pronunciation) {
            EXPECT_TRUE(kIpaSigns.contains(sign))
                << "not an IPA sign: U+" << QString::number(sign.unicode(), 16).toStdString();
        }
        EXPECT_LE(pronunciation.count(kPrimaryStress), 1) << "one primary stress per word";
        EXPECT_FALSE(line.mid(close + 1).trimmed().isEmpty()) << "no meaning";
    }
}

// Chinese in every line makes the file read as UTF-8 without a BOM; writing its lines back
// gives the same bytes, so the game can rewrite it without changing it.
TEST_F(SampleRawListTest, IsUtf8ThatRoundTrips) {
    EXPECT_EQ(encoding_, TextEncoding::Utf8);
    EXPECT_EQ(ToFileBytes(JoinLines(lines_), encoding_), bytes_);
}

// The formatting tool rewrites the file in the encoding it was found in.
TEST_F(SampleRawListTest, FormatsIntoOnePairPerLineWithThePronunciationGoneStillInUtf8) {
    LineList formatted;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QString line = FormatLibraryLine(DecodeGb18030(lines_[i]));
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line.toStdString());
        EXPECT_TRUE(test::HoldsOnePair(line));
        EXPECT_FALSE(line.contains(u'[') || line.contains(u']'));
        formatted.push_back(EncodeGb18030(line));
        EXPECT_TRUE(IsCleanGbk(formatted.back())) << "an IPA sign is left";
    }
    const std::string written = ToFileBytes(JoinLines(formatted), encoding_);
    EXPECT_EQ(DetectEncoding(written), TextEncoding::Utf8);
    EXPECT_EQ(SplitLines(ToCoreText(written, TextEncoding::Utf8)), formatted);
}

}  // namespace
}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "ShippedLib.h"
#include "TempFolder.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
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
class SampleRawListTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        const std::optional<std::string> bytes = ReadFileBytes(test::ShippedRawListFile());
        ASSERT_TRUE(bytes.has_value());
        bytes_ = *bytes;
        const std::optional<TextDocument> document = LoadTextDocument(test::ShippedRawListFile());
        ASSERT_TRUE(document.has_value());
        ASSERT_FALSE(document->lines.empty());
        document_ = *document;
    }

    // The bytes SaveTextDocument writes for the document.
    std::string Written(const TextDocument& document) const {
        const std::filesystem::path file = Root() / "raw.ini";
        EXPECT_TRUE(SaveTextDocument(file, document));
        return ReadBytes(file);
    }

    std::string bytes_;
    TextDocument document_;
};

TEST_F(SampleRawListTest, EveryLineHasABracketedPronunciationInIpa) {
    const QStringList lines = document_.Texts();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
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
// gives the same bytes, so the game can rewrite it without changing it, whether the lines keep
// the bytes they were read from or are encoded anew.
TEST_F(SampleRawListTest, IsUtf8ThatRoundTrips) {
    EXPECT_EQ(document_.encoding, TextEncoding::Utf8);
    EXPECT_EQ(Written(document_), bytes_);
    EXPECT_EQ(Written(TextDocument::FromTexts(document_.Texts(), document_.encoding)), bytes_);
}

// The formatting tool rewrites the file in the encoding it was found in.
TEST_F(SampleRawListTest, FormatsIntoOnePairPerLineWithThePronunciationGoneStillInUtf8) {
    TextDocument formatted = document_;
    for (qsizetype i = 0; i < formatted.lines.size(); ++i) {
        QString& line = formatted.lines[i].text;
        line = FormatLibraryLine(line);
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line.toStdString());
        EXPECT_TRUE(test::HoldsOnePair(line));
        EXPECT_FALSE(line.contains(u'[') || line.contains(u']'));
        EXPECT_TRUE(IsCleanGbk(EncodeGb18030(line))) << "an IPA sign is left";
    }
    const std::string written = Written(formatted);
    EXPECT_EQ(DetectEncoding(written), TextEncoding::Utf8);
    const std::optional<TextDocument> reread = LoadTextDocument(Root() / "raw.ini");
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->encoding, TextEncoding::Utf8);
    EXPECT_EQ(reread->Texts(), formatted.Texts());
}

}  // namespace
}  // namespace glossimo

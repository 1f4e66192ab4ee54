// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFormatter.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

struct FormatCase {
    const char* name;
    QString line;
    QString expected;
};

class FormatLibraryLineTest : public ::testing::TestWithParam<FormatCase> {};

// Each row passes one raw line through FormatLibraryLine and compares the whole result. The rows
// show the rule: the first "[" that has a later "]" marks the pronunciation, and that bracketed
// span becomes "/". The text on either side is kept as it is, so "apple ['aepl] 苹果" keeps both
// spaces and gives "apple / 苹果".
TEST_P(FormatLibraryLineTest, ConvertsARawLine) {
    EXPECT_EQ(FormatLibraryLine(GetParam().line), GetParam().expected);
}

// A "]" ahead of the first "[" is passed over, and any brackets after the first pair stay in the
// meaning. A line with no closing bracket after its "[" comes back unchanged. So does a line
// already in library form, with "/" ahead of its bracket.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormatLibraryLineTest,
    ::testing::Values(
        FormatCase{"SpacesAroundPronunciationKept", QStringLiteral("apple ['aepl] 苹果"),
                   QStringLiteral("apple / 苹果")},
        FormatCase{"PronunciationAtStartGivesEmptyWord", "[ei] letter a", "/ letter a"},
        FormatCase{"NothingAfterBracket", "word [w]", "word /"},
        FormatCase{"LaterBracketsStayInMeaning", "set [set] n. [math] set", "set / n. [math] set"},
        FormatCase{"CloseBeforeOpenIsSkipped", "a]b [p] c", "a]b / c"},
        FormatCase{"NoBrackets", "plain line", "plain line"}, FormatCase{"BlankLine", "", ""},
        FormatCase{"OpenWithoutClose", "word [pron meaning", "word [pron meaning"},
        FormatCase{"CloseOnlyBeforeOpen", "word ] x [", "word ] x ["},
        FormatCase{"LibraryFormUntouched", QStringLiteral("apple/苹果"),
                   QStringLiteral("apple/苹果")},
        FormatCase{"LibraryFormWithLabelUntouched", "CPU/[comp] unit", "CPU/[comp] unit"},
        // "ˈ", the IPA stress mark, is a character GBK lacks.
        FormatCase{"FourByteIpaPronunciationRemoved", QStringLiteral("apple [ˈpl] 苹果"),
                   QStringLiteral("apple / 苹果")}),
    test::RowName());

// In GBK the bytes of "[" (0x5B) and "]" (0x5D) are also second bytes of characters: 擺 is
// 94 5B, 註 is D4 5D, 覽 is D3 5B. Only a bracket that is a character of its own counts.
INSTANTIATE_TEST_SUITE_P(
    GbkTrailBytes, FormatLibraryLineTest,
    ::testing::Values(FormatCase{"LibraryLineWithBothTrailsUntouched", QStringLiteral("擺註/note"),
                                 QStringLiteral("擺註/note")},
                      FormatCase{"TrailOpenInWordSkipped", QStringLiteral("覽 [lan] see"),
                                 QStringLiteral("覽 / see")},
                      FormatCase{"TrailCloseInPronunciationSkipped", QStringLiteral("w [註x] m"),
                                 "w / m"},
                      FormatCase{"TrailCloseAfterOpenOnlyKeepsLine", QStringLiteral("w [註"),
                                 QStringLiteral("w [註")},
                      FormatCase{"TrailsInMeaningKept", QStringLiteral("w [p] 擺註"),
                                 QStringLiteral("w / 擺註")}),
    test::RowName());

// Builds a run of repeated characters, such as 600 copies of kPing, which take 1200 bytes in
// GB18030.
QString Repeat(const QString& text, int times) {
    return text.repeated(times);
}

// "苹" takes two bytes in GB18030; "ə", which GBK lacks, takes four.
const QString kPing = QStringLiteral("苹");
const QString kSchwa = QStringLiteral("ə");

// A run of ASCII 'm', one byte each, so the count given is also the byte length the cut sees.
QString Ms(int count) {
    return QString(count, u'm');
}

struct CutCase {
    const char* name;
    QString meaning;
    QString expected;
};

class MeaningCutTest : public ::testing::TestWithParam<CutCase> {};

// The meaning is joined directly after "w [p]", so the expected text follows "w /" with no space.
// The meaning is cut to at most 1000 GB18030 bytes and never inside a character. For example, 999
// 'm' plus "苹" would need 1001 bytes, so the character is dropped and 999 bytes remain. 600 "苹"
// take 1200 bytes and are cut to 500, which is exactly 1000 bytes. 996 'm' plus "ə" make 1000
// bytes, so only the trailing "x" goes.
TEST_P(MeaningCutTest, KeepsAtMostAThousandBytes) {
    EXPECT_EQ(FormatLibraryLine("w [p]" + GetParam().meaning), "w /" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Meanings, MeaningCutTest,
    ::testing::Values(CutCase{"Exactly1000", Ms(1000), Ms(1000)},
                      CutCase{"Over1000CutAfter1000th", Ms(1001), Ms(1000)},
                      CutCase{"ChineseEndingAt1000", Ms(998) + kPing + "x", Ms(998) + kPing},
                      CutCase{"ChineseAcrossTheCutDropped", Ms(999) + kPing, Ms(999)},
                      CutCase{"AllChinese", Repeat(kPing, 600), Repeat(kPing, 500)},
                      CutCase{"FourByteEndingAt1000", Ms(996) + kSchwa + "x", Ms(996) + kSchwa},
                      CutCase{"FourByteAcrossTheCutDropped", Ms(998) + kSchwa, Ms(998)}),
    test::RowName());

}  // namespace
}  // namespace glossimo

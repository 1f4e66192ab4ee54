#include "library/LibraryFormatter.h"

#include <gtest/gtest.h>

namespace glossimo {
namespace {

struct FormatCase {
    const char* name;
    std::string line;
    std::string expected;
};

class FormatLibraryLineTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLibraryLineTest, ConvertsARawLine) {
    EXPECT_EQ(FormatLibraryLine(GetParam().line), GetParam().expected);
}

// "\xC6\xBB\xB9\xFB" is a two-character GBK meaning.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormatLibraryLineTest,
    ::testing::Values(
        FormatCase{"SpacesAroundPronunciationKept", "apple ['aepl] \xC6\xBB\xB9\xFB",
                   "apple / \xC6\xBB\xB9\xFB"},
        FormatCase{"PronunciationAtStartGivesEmptyWord", "[ei] letter a", "/ letter a"},
        FormatCase{"NothingAfterBracket", "word [w]", "word /"},
        FormatCase{"LaterBracketsStayInMeaning", "set [set] n. [math] set", "set / n. [math] set"},
        FormatCase{"CloseBeforeOpenIsSkipped", "a]b [p] c", "a]b / c"},
        FormatCase{"NoBrackets", "plain line", "plain line"}, FormatCase{"BlankLine", "", ""},
        FormatCase{"OpenWithoutClose", "word [pron meaning", "word [pron meaning"},
        FormatCase{"CloseOnlyBeforeOpen", "word ] x [", "word ] x ["},
        FormatCase{"LibraryFormUntouched", "apple/\xC6\xBB\xB9\xFB", "apple/\xC6\xBB\xB9\xFB"},
        FormatCase{"LibraryFormWithLabelUntouched", "CPU/[comp] unit", "CPU/[comp] unit"},
        // "\x81\x30\xB7\x34" is the IPA stress mark, a four-byte character read from UTF-8.
        FormatCase{"FourByteIpaPronunciationRemoved", "apple [\x81\x30\xB7\x34pl] \xC6\xBB\xB9\xFB",
                   "apple / \xC6\xBB\xB9\xFB"}),
    [](const auto& info) { return info.param.name; });

// The bytes of "[" (0x5B) and "]" (0x5D) are also second bytes of GBK characters: 擺 is
// 94 5B, 註 is D4 5D, 覽 is D3 5B. Only a bracket that is a character of its own counts.
INSTANTIATE_TEST_SUITE_P(
    GbkTrailBytes, FormatLibraryLineTest,
    ::testing::Values(FormatCase{"LibraryLineWithBothTrailsUntouched", "\x94\x5B\xD4\x5D/note",
                                 "\x94\x5B\xD4\x5D/note"},
                      FormatCase{"TrailOpenInWordSkipped", "\xD3\x5B [lan] see", "\xD3\x5B / see"},
                      FormatCase{"TrailCloseInPronunciationSkipped", "w [\xD4\x5Dx] m", "w / m"},
                      FormatCase{"TrailCloseAfterOpenOnlyKeepsLine", "w [\xD4\x5D", "w [\xD4\x5D"},
                      FormatCase{"TrailsInMeaningKept", "w [p] \x94\x5B\xD4\x5D",
                                 "w / \x94\x5B\xD4\x5D"}),
    [](const auto& info) { return info.param.name; });

std::string Repeat(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// "ə", which GBK lacks, as the core holds it: four bytes.
const std::string kSchwa = "\x81\x30\xAC\x35";

struct CutCase {
    const char* name;
    std::string meaning;
    std::string expected;
};

class MeaningCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(MeaningCutTest, KeepsAtMostAThousandBytes) {
    EXPECT_EQ(FormatLibraryLine("w [p]" + GetParam().meaning), "w /" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Meanings, MeaningCutTest,
    ::testing::Values(CutCase{"Exactly1000", std::string(1000, 'm'), std::string(1000, 'm')},
                      CutCase{"Over1000CutAfter1000th", std::string(1001, 'm'),
                              std::string(1000, 'm')},
                      CutCase{"ChineseEndingAt1000", std::string(998, 'm') + "\xC6\xBB" + "x",
                              std::string(998, 'm') + "\xC6\xBB"},
                      CutCase{"ChineseAcrossTheCutDropped", std::string(999, 'm') + "\xC6\xBB",
                              std::string(999, 'm')},
                      CutCase{"AllChinese", Repeat("\xC6\xBB", 600), Repeat("\xC6\xBB", 500)},
                      CutCase{"FourByteEndingAt1000", std::string(996, 'm') + kSchwa + "x",
                              std::string(996, 'm') + kSchwa},
                      CutCase{"FourByteAcrossTheCutDropped", std::string(998, 'm') + kSchwa,
                              std::string(998, 'm')}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glossimo

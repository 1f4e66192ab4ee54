// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts/ImportReport.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

using Status = ImportOutcome::Status;

// Builds a successful import of the library "水果". The status is left at ImportOutcome's default,
// and every caller expects a success line.
ImportOutcome Imported(SourceLayout layout, int pairs, int headerLines,
                       std::vector<SkippedLine> skipped = {}, std::vector<int> otherEncoding = {}) {
    ImportOutcome outcome;
    outcome.library = QStringLiteral("水果");
    outcome.layout = layout;
    outcome.pairs = pairs;
    outcome.headerLines = headerLines;
    outcome.skipped = std::move(skipped);
    outcome.otherEncodingLines = std::move(otherEncoding);
    return outcome;
}

// The library name stays empty here, so the failure lines name the file: the last part of the path
// the test passes.
ImportOutcome Failed(Status status, std::optional<Refusal> refusal = {}, QString problem = {}) {
    ImportOutcome outcome;
    outcome.status = status;
    outcome.refusal = refusal;
    outcome.problem = std::move(problem);
    return outcome;
}

// The given name is the existing library that the file matched, shown beside the file name.
ImportOutcome AlreadyThere(const QString& library) {
    ImportOutcome outcome;
    outcome.status = Status::AlreadyThere;
    outcome.library = library;
    return outcome;
}

// Sets only the layout and the skipped lines, which decide whether the line adds the hint on how
// to write pairs.
ImportOutcome NoPairs(SourceLayout layout, std::vector<SkippedLine> skipped) {
    ImportOutcome outcome;
    outcome.status = Status::NoPairs;
    outcome.layout = layout;
    outcome.skipped = std::move(skipped);
    return outcome;
}

// One outcome and the exact report line it must produce.
struct ReportCase {
    const char* name;
    ImportOutcome outcome;
    // When true, the per-line reasons follow the summary in one more pair of brackets.
    bool withReasons;
    const char* line;  // UTF-8
};

// Each case becomes its own test, named through test::RowName.
class ImportReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ImportReportTest, NamesLayoutPairsHeaderAndSkippedLines) {
    // The path carries a directory, and the expected lines show only the file name.
    const QString line =
        ImportReportLine(GetParam().outcome, "/home/learner/水果.csv", GetParam().withReasons);
    EXPECT_EQ(line, QString::fromUtf8(GetParam().line));
}

// A library's name is the player's: a "%" in it is text, never a place for a number.
TEST(ImportReportNameTest, KeepsAPercentSignInTheName) {
    ImportOutcome outcome = Imported(SourceLayout::Kvtml, 2, 0, {{3, SkipReason::EmptyPair}});
    outcome.library = QStringLiteral("50%1%2");
    // %1 and %2 are QString::arg placeholders, yet the expected line keeps them exactly as the
    // name has them.
    EXPECT_EQ(ImportReportLine(outcome, "a.kvtml", false),
              QStringLiteral("《50%1%2》：导入2对，跳过1行，格式：KVTML"));
}

using L = SourceLayout;
using R = SkipReason;

// Header lines appear only when there are some, while the skipped count appears even at zero.
// Lines in another encoding are counted apart from skipped ones and are listed with the reasons in
// line order (2, then 3, 4). A NotFound layout always adds the how-to hint, and its reasons follow
// only with withReasons. A known layout with no pairs gives the bare line. NameFailed shows the
// system's problem text as given.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ImportReportTest,
    ::testing::Values(
        ReportCase{"Csv", Imported(L::CommaSeparated, 3, 0), false,
                   "《水果》：导入3对，跳过0行，格式：CSV（逗号分隔）"},
        ReportCase{"HeaderAlwaysShown", Imported(L::SemicolonSeparated, 3, 1), false,
                   "《水果》：导入3对，跳过0行，表头1行，格式：CSV（分号分隔）"},
        ReportCase{"ReasonsAndOtherEncoding",
                   Imported(L::LibraryLines, 2, 0, {{3, R::Undecodable}, {4, R::MissingWord}}, {2}),
                   true,
                   "《水果》：导入2对，跳过2行，另一编码1行，格式：词库行（单词/释义）"
                   "（第2行：另一编码；第3行：无法解码；第4行：缺少单词）"},
        ReportCase{"Tab", Imported(L::TabSeparated, 1, 3), false,
                   "《水果》：导入1对，跳过0行，表头3行，格式：制表符分隔"},
        ReportCase{"Kvtml", Imported(L::Kvtml, 1, 0), false,
                   "《水果》：导入1对，跳过0行，格式：KVTML"},
        ReportCase{"Deck", Imported(L::Deck, 2, 0), false,
                   "《水果》：导入2对，跳过0行，格式：卡片包（.apkg/.colpkg）"},
        ReportCase{"DamagedDeck", Failed(Status::Refused, Refusal::DamagedDeck), false,
                   "无法导入：水果.csv（卡片包已损坏，无法读取其中的笔记）"},
        ReportCase{"Archive", Failed(Status::Refused, Refusal::Archive), false,
                   "无法导入：水果.csv（压缩包，不是文本词表）"},
        ReportCase{"Binary", Failed(Status::Refused, Refusal::Binary), false,
                   "无法导入：水果.csv（二进制文件，不是文本词表）"},
        ReportCase{"Nul", Failed(Status::Refused, Refusal::NulBytes), false,
                   "无法导入：水果.csv（含有空字节，不是文本词表）"},
        ReportCase{"Undecodable", Failed(Status::Refused, Refusal::Undecodable), false,
                   "无法导入：水果.csv（无法识别文字编码）"},
        ReportCase{"TooLarge", Failed(Status::Refused, Refusal::TooLarge), false,
                   "无法导入：水果.csv（文件超过50 MB的上限）"},
        ReportCase{"TooManyPairs", Failed(Status::Refused, Refusal::TooManyPairs), false,
                   "无法导入：水果.csv（词对超过200000对的上限）"},
        ReportCase{"SheetTooLarge", Failed(Status::Refused, Refusal::SheetTooLarge), false,
                   "无法导入：水果.csv（重复的行或列超出工作表的上限：1048576行，16384列）"},
        ReportCase{"UnpackedTooLarge", Failed(Status::Refused, Refusal::UnpackedTooLarge), false,
                   "无法导入：水果.csv（解压后超过64 MB的上限，或压缩比异常）"},
        ReportCase{"Stopped", Failed(Status::Refused, Refusal::Stopped), false,
                   "无法导入：水果.csv（读取已取消）"},
        ReportCase{"RowNamingAMissingSharedText", Imported(L::Xlsx, 1, 0, {{3, R::MissingText}}),
                   true,
                   "《水果》：导入1对，跳过1行，格式：Excel工作表（."
                   "xlsx）（第3行：引用的共享文本不存在）"},
        ReportCase{"SpaceSeparated", Imported(L::SpaceSeparated, 2, 0), false,
                   "《水果》：导入2对，跳过0行，格式：空格分隔"},
        ReportCase{"AlreadyThere", AlreadyThere(QStringLiteral("校园词汇")), false,
                   "与《校园词汇》相同，没有重复导入：水果.csv"},
        ReportCase{
            "NoLayoutFoundSaysHowToWriteTheLines", NoPairs(L::NotFound, {{1, R::SingleField}}),
            false,
            "文件中没有词对：水果.csv（每行一对：英文和中文之间用 Tab、逗号、/ 或空格分开）"},
        ReportCase{"NoLayoutFoundWithReasons", NoPairs(L::NotFound, {{1, R::SingleField}}), true,
                   "文件中没有词对：水果.csv（每行一对：英文和中文之间用 Tab、逗号、/ 或空格分开）"
                   "（第1行：没有分隔符）"},
        ReportCase{"NoPairsInAKnownLayout", NoPairs(L::LibraryLines, {{1, R::MissingMeaning}}),
                   false, "文件中没有词对：水果.csv"},
        ReportCase{
            "NameFailed",
            Failed(Status::NameFailed, {}, QStringLiteral("Too many levels of symbolic links")),
            false, "无法检查词库名：水果.csv（Too many levels of symbolic links）"}),
    test::RowName());

}  // namespace
}  // namespace glossimo

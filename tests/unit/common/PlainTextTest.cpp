// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PlainText.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "common/LineList.h"

namespace glossimo {
namespace {

struct LinesCase {
    const char* name;
    const char* text;  // UTF-8
    QStringList lines;
};

class SplitPlainLinesTest : public ::testing::TestWithParam<LinesCase> {};

// Text splits into the lines its bytes split into, so that a line number means the same line
// whichever form is read.
TEST_P(SplitPlainLinesTest, SplitsWhereTheBytesSplit) {
    const QStringList lines = SplitPlainLines(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(lines, GetParam().lines);
    QStringList fromBytes;
    for (const std::string& line : SplitLines(GetParam().text)) {
        fromBytes.append(QString::fromStdString(line));
    }
    EXPECT_EQ(lines, fromBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitPlainLinesTest,
    ::testing::Values(LinesCase{"CrLf", "a/甲\r\nb/乙\r\n", {"a/甲", "b/乙"}},
                      LinesCase{"LoneCrAndLf", "a\rb\nc", {"a", "b", "c"}},
                      LinesCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                      LinesCase{"BlankLinesKept", "a\n\n\nb\n", {"a", "", "", "b"}},
                      LinesCase{"NoBreakAtTheEnd", "ʃɪp", {"ʃɪp"}},
                      LinesCase{"OnlyABreak", "\r\n", {""}}, LinesCase{"Empty", "", {}}),
    test::RowName());

}  // namespace
}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RowName.h"
#include "game/media/SpokenText.h"

namespace glossimo {
namespace {

// Table checks of two steps on a word to be spoken. ExpandAbbreviations pads it with a space on
// each side and, case-sensitively, replaces sth and sb standing between spaces with something and
// somebody. SpokenWord also turns full stops into spaces, so sth. and sb. expand too, and trims
// the ends. Two abbreviations sharing one space expand only the first, as sth sth shows.
struct SpokenRow {
    const char* name;
    const char* word;
    const char* expanded;
    const char* spoken;
};

class SpokenTextTest : public testing::TestWithParam<SpokenRow> {};

TEST_P(SpokenTextTest, SpellsOutAbbreviations) {
    const SpokenRow& row = GetParam();
    EXPECT_EQ(ExpandAbbreviations(row.word), row.expanded);
    EXPECT_EQ(SpokenWord(row.word), row.spoken);
}

// In do sth. for sb. the two spaces stay where the full stop of sth. met the following space.
INSTANTIATE_TEST_SUITE_P(
    SpokenText, SpokenTextTest,
    testing::Values(SpokenRow{"PlainWord", "apple", " apple ", "apple"},
                    SpokenRow{"Empty", "", "  ", ""},
                    SpokenRow{"FullStopBecomesSpace", "look sth up.", " look something up. ",
                              "look something up"},
                    SpokenRow{"TwoSpacesStayInside", "do sth. for sb.", " do sth. for sb. ",
                              "do something  for somebody"},
                    SpokenRow{"AtTheStart", "sb else", " somebody else ", "somebody else"},
                    SpokenRow{"PossessiveUntouched", "sb's", " sb's ", "sb's"},
                    SpokenRow{"CaseSensitive", "Sth", " Sth ", "Sth"},
                    SpokenRow{"SharedSpaceOnlyFirst", "sth sth", " something sth ",
                              "something sth"},
                    SpokenRow{"BothAbbreviations", "tell sb sth", " tell somebody something ",
                              "tell somebody something"},
                    SpokenRow{"InsideAWordUntouched", "sthing", " sthing ", "sthing"}),
    test::RowName());

}  // namespace
}  // namespace glossimo

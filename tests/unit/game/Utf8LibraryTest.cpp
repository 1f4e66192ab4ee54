// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace glossimo::test {
namespace {

class Utf8LibraryTest : public GameFixture {};

// A UTF-8 catalogue naming a UTF-8 library whose words and meanings hold characters GBK
// lacks (IPA signs, traditional characters, accented letters): they show and pair as written.
TEST_F(Utf8LibraryTest, PlaysWithCharactersOutsideGbk) {
    WriteBytes(Root() / "Lib" / "词库列表.ini",
               "\xEF\xBB\xBF"
               "音標\r\n");
    std::string library = "\xEF\xBB\xBF";
    for (int n = 10; n < 28; ++n) {
        library += "ʃɪp" + std::to_string(n) + "/船 café 書" + std::to_string(n) + "\r\n";
    }
    WriteBytes(Root() / "Lib" / "音標.ini", library);
    StartGame();
    StartChallenge();
    EXPECT_EQ(ports.view.message, "《音標》总词汇量：18个");
    ASSERT_GE(CellOf("ʃɪp12"), 0);
    ClickPair("船 café 書12", "ʃɪp12");
    EXPECT_EQ(ports.view.message, "ʃɪp12 = 船 café 書12");
    EXPECT_EQ(CellOf("ʃɪp12"), -1);
}

}  // namespace
}  // namespace glossimo::test

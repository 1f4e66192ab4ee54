// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "WindowFixture.h"
#include "common/Gb18030.h"

namespace glossimo::test {
namespace {

// Builds one score line in the tagged format. For example RecordLine("x", "单关", "0:5:12.345",
// 361510, 3) gives "<LIB>x</LIB><LEV>单关</LEV><TMS>0:5:12.345</TMS><TMI>361510</TMI><ERR>3</ERR>".
std::string RecordLine(const char* library, const char* level, const char* time, int units,
                       int errors) {
    return "<LIB>" + std::string(library) + "</LIB><LEV>" + level + "</LEV><TMS>" + time +
           "</TMS><TMI>" + std::to_string(units) + "</TMI><ERR>" + std::to_string(errors) +
           "</ERR>";
}

class RecordPanel : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Two single-level records, one per library, plus a 5-level record for the first library.
        // The lines are CRLF-ended and written in GB18030 before Launch, so the window reads them
        // at start.
        const std::string lines = RecordLine(kLibrary, "单关", "0:5:12.345", 361510, 3) + "\r\n" +
                                  RecordLine(kSecondLibrary, "单关", "0:1:2.3", 71794, 0) + "\r\n" +
                                  RecordLine(kLibrary, "5关", "0:20:0.0", 1388889, 7) + "\r\n";
        WriteFile("ScoreList.ini", Utf8ToGb18030(lines));
        Launch();
    }

    // Focus first, so the Down key moves the list to its next item.
    void ChooseNext(QWidget* list) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }
};

TEST_F(RecordPanel, ShowsTheRecordOfTheChosenLibraryAndLevelCount) {
    // The panel shows the error count, "ERR/", the time and "(R)". The TMI value never appears in
    // it.
    EXPECT_EQ(PanelText("PanelRecord"), "3ERR/0:5:12.345(R)");
    ChooseNext(Controls().comboLib);
    EXPECT_EQ(PanelText("PanelRecord"), "0ERR/0:1:2.3(R)");
}

// In match mode the record follows the chosen level count: 5关 gives the 7-error record, and 10关,
// which has none, leaves the panel empty. Back in study mode the single-level record returns.
TEST_F(RecordPanel, FollowsTheLevelCountInMatchMode) {
    Click(Controls().rbMatch);
    EXPECT_EQ(PanelText("PanelRecord"), "3ERR/0:5:12.345(R)");
    ChooseNext(Controls().comboLevel);
    EXPECT_EQ(Controls().editLevel->text(), "5");
    EXPECT_EQ(PanelText("PanelRecord"), "7ERR/0:20:0.0(R)");
    ChooseNext(Controls().comboLevel);
    EXPECT_EQ(PanelText("PanelRecord"), "");
    Click(Controls().rbStudy);
    EXPECT_EQ(PanelText("PanelRecord"), "3ERR/0:5:12.345(R)");
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "WindowFixture.h"
#include "common/Gb18030.h"
#include "ui/background/BoardBackground.h"
#include "ui/panels/PanelButton.h"

namespace glossimo::test {
namespace {

// The fixture only launches; each test sets the mode or level count itself before starting.
class Challenge : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }

    // The texts are sorted, so two boards compare as collections whatever positions their cells
    // hold.
    std::vector<std::string> BoardTexts() const {
        std::vector<std::string> texts;
        for (int cell : VisibleCells()) texts.push_back(CellText(cell));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // True if any box shown so far had this kind and exactly this text, whatever the order of the
    // boxes.
    bool Shown(ShownBox::Kind kind, const std::string& text) const {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(), [&](const ShownBox& box) {
            return box.kind == kind && box.text == text;
        });
    }

    std::string ButtonCaption(PanelButton* button) const { return button->text().toStdString(); }
};

TEST_F(Challenge, TwoLevelsPlayedByClickingTheCells) {
    // btnAdd raises the level count from 1 to 2 before the start.
    Click(Controls().btnAdd);
    EXPECT_EQ(Controls().editLevel->text(), "2");
    Click(Controls().buttonStart);
    EXPECT_EQ(VisibleCells().size(), 36u);
    EXPECT_EQ(ButtonCaption(Controls().buttonStart), "退出挑战");
    EXPECT_FALSE(Controls().comboLib->isEnabled());
    EXPECT_FALSE(Controls().btnAdd->isEnabled());
    EXPECT_EQ(PanelText("PanelLevel"), "第1关");
    const std::vector<std::string> firstBoard = BoardTexts();

    // Clearing the first board announces the next level and starts a background fade; the second
    // board's cells appear only after EndFade.
    ClearBoard();
    EXPECT_TRUE(Shown(ShownBox::Kind::Info, "点击进入下一关!"));
    EXPECT_EQ(PanelText("PanelLevel"), "第2关");
    EXPECT_TRUE(Background().IsFading());
    EndFade();
    ASSERT_EQ(VisibleCells().size(), 36u);
    std::vector<std::string> both = firstBoard;
    const std::vector<std::string> secondBoard = BoardTexts();
    both.insert(both.end(), secondBoard.begin(), secondBoard.end());
    std::sort(both.begin(), both.end());
    // Both boards are sorted together; std::unique returns end only if no text repeats, so no pair
    // from level 1 is dealt again in level 2.
    EXPECT_EQ(std::unique(both.begin(), both.end()), both.end()) << "a pair was dealt twice";

    ClearBoard();
    EXPECT_TRUE(Shown(ShownBox::Kind::Info, "任务完成!"));
    ASSERT_FALSE(dialogs.shown.empty());
    // The last box asks about saving the remaining words, with "no" as its default.
    EXPECT_EQ(dialogs.shown.back().text, "是否将乘余单词保存到临时词库？");
    EXPECT_TRUE(dialogs.shown.back().defaultNo);
    EXPECT_EQ(ButtonCaption(Controls().buttonStart), "新的挑战");
    EXPECT_TRUE(Controls().comboLib->isEnabled());
    EXPECT_EQ(PanelText("PanelScore"), "消去:36对");
    EXPECT_EQ(PanelText("PanelError"), "错误:0个");
    EXPECT_EQ(PanelText("PanelRatio"), "准确率:100.00%");
    // The time panel must start with "0ERR/", a prefix test by rfind at position 0.
    EXPECT_EQ(PanelText("PanelTimeUse").rfind("0ERR/", 0), 0u) << PanelText("PanelTimeUse");
    EXPECT_EQ(MessageText(),
              "《测试词库》总词汇量：36个;\n本次 36 个词中一次答对 36 "
              "个，估计掌握约 36 个。");
    EndFade();
    // The fade after the final level is ended here, yet no new round is dealt.
    EXPECT_TRUE(VisibleCells().empty()) << "no round follows the last level";
    EXPECT_EQ(ReadFile("ScoreList.ini"), "") << "study mode keeps no record";
}

TEST_F(Challenge, MatchModeResultBecomesTheRecordInThePanelAndFile) {
    Click(Controls().rbMatch);
    // Match mode disables the level field; once started, it also disables the hint button.
    EXPECT_FALSE(Controls().editLevel->isEnabled());
    Click(Controls().buttonStart);
    EXPECT_FALSE(Controls().buttonHint->isEnabled());
    ClearBoard();
    EXPECT_TRUE(Shown(ShownBox::Kind::Info, "刷新纪录!"));
    EXPECT_EQ(PanelText("PanelRecord").rfind("0ERR/", 0), 0u) << PanelText("PanelRecord");
    // The score file holds GB18030 bytes, so the expected fragment is converted before searching
    // for it.
    EXPECT_NE(ReadFile("ScoreList.ini").find(Utf8ToGb18030("<LIB>测试词库</LIB><LEV>单关</LEV>")),
              std::string::npos);
}

TEST_F(Challenge, QuitOnlyWhenThePlayerAnswersYes) {
    Click(Controls().buttonStart);
    // dialogs.answers supplies the reply to the next confirmation box; "no" here leaves all 36
    // cells in play.
    dialogs.answers = {false};
    Click(Controls().buttonStart);
    EXPECT_EQ(dialogs.shown.back().text, "是否结束本次挑战？");
    EXPECT_FALSE(dialogs.shown.back().defaultNo);
    EXPECT_EQ(VisibleCells().size(), 36u);

    dialogs.answers = {true};
    Click(Controls().buttonStart);
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_EQ(MessageText(), "已退出本次挑战!");
    EXPECT_EQ(ButtonCaption(Controls().buttonStart), "新的挑战");
    EXPECT_TRUE(Controls().comboLib->isEnabled());
}

TEST_F(Challenge, StartButtonDoesNothingWhileTheBackgroundFades) {
    Click(Controls().buttonStart);
    ClearBoard();
    ASSERT_TRUE(Background().IsFading());
    // The box count before the click, so any box raised by the click would show up as growth.
    const std::size_t boxes = dialogs.shown.size();
    Click(Controls().buttonStart);
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_EQ(dialogs.shown.size(), boxes);
}

TEST_F(Challenge, RoundSummaryShowsThePairLinesOnTheBoard) {
    const QImage before = Find("ImageBack")->grab().toImage();
    Click(Controls().buttonStart);
    ClearBoard();
    const QImage summary = Find("ImageBack")->grab().toImage();
    EXPECT_NE(summary, before);
    // The corner pixel must stay as before the round, as the lines drawn on the board begin at x
    // 16.
    EXPECT_EQ(summary.pixelColor(0, 0), before.pixelColor(0, 0)) << "lines start at x 16";
}

}  // namespace
}  // namespace glossimo::test

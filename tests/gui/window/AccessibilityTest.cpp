// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QTest>

#include "RowName.h"
#include "WindowFixture.h"
#include "game/Game.h"
#include "ui/board/CellReading.h"

namespace glossimo::test {
namespace {

// name gives the instance its test name, cell is the cell read, and reading is the expected UTF-8
// reading.
struct ReadingCase {
    const char* name;
    BoardCell cell;
    const char* reading;
};

class CellReadings : public ::testing::TestWithParam<ReadingCase> {};

// A reading is the cell's text, then its kind, then a state where one applies, joined by "，". An
// empty cell that is gone reads as "空位" alone.
TEST_P(CellReadings, SayTextKindAndState) {
    EXPECT_EQ(CellReading(GetParam().cell), QString::fromUtf8(GetParam().reading));
}

// Builds a cell from UTF-8 text. The last field is set to true for every case.
BoardCell Cell(const char* utf8, CellRole kind, bool visible, CellFace face, Rgb colour) {
    return BoardCell{QString::fromUtf8(utf8), kind, visible, face, colour, true};
}

// The colour and face together choose the state: selection colour on a normal face reads selected,
// a highlight with the meaning colour reads hinted, and a highlight with the selection colour
// reads matched. A cell that is not visible reads as gone.
INSTANTIATE_TEST_SUITE_P(
    States, CellReadings,
    ::testing::Values(
        ReadingCase{"Word", Cell("water", CellRole::Word, true, CellFace::Normal, kWordColour),
                    "water，英文单词"},
        ReadingCase{"Meaning",
                    Cell("水", CellRole::Meaning, true, CellFace::Normal, kMeaningColour),
                    "水，中文释义"},
        ReadingCase{"Selected",
                    Cell("water", CellRole::Word, true, CellFace::Normal, kSelectionColour),
                    "water，英文单词，已选中"},
        ReadingCase{"Hinted",
                    Cell("水", CellRole::Meaning, true, CellFace::Highlight, kMeaningColour),
                    "水，中文释义，提示"},
        ReadingCase{"MatchedWaitingToVanish",
                    Cell("水", CellRole::Meaning, true, CellFace::Highlight, kSelectionColour),
                    "水，中文释义，已配对"},
        ReadingCase{"Gone", Cell("water", CellRole::Word, false, CellFace::Normal, kWordColour),
                    "water，英文单词，已消去"},
        ReadingCase{"EmptyPlace",
                    Cell("", CellRole::Meaning, false, CellFace::Normal, kMeaningColour), "空位"}),
    RowName());

// Launches the main window before every test.
class Accessibility : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }

    static QAccessibleInterface* Of(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }
    static std::string Name(QWidget* widget) {
        return Of(widget)->text(QAccessible::Name).toStdString();
    }
    // Returns the first visible cell whose game cell is a Word, or -1 if there is none.
    int FirstWord() {
        for (int cell : VisibleCells()) {
            if (Form().CurrentGame().Cell(cell).kind == CellRole::Word) return cell;
        }
        return -1;
    }
};

// Each entry gives an object name, the expected role and the expected accessible name.
TEST_F(Accessibility, EveryControlHasANameAndARole) {
    const std::tuple<const char*, QAccessible::Role, const char*> controls[] = {
        {"EditLevel", QAccessible::EditableText, "关数"},
        {"BtnAdd", QAccessible::Button, "增加关数"},
        {"BtnDel", QAccessible::Button, "减少关数"},
        {"ButtonStart", QAccessible::Button, "新的挑战"},
        {"ButtonHint", QAccessible::Button, "提示"},
        {"ButtonAbout", QAccessible::Button, "关于"},
        {"CheckDelay", QAccessible::CheckBox, "消去延迟"},
        {"CheckTTS", QAccessible::CheckBox, "TTS语音朗读"},
        {"RBStudy", QAccessible::RadioButton, "学习模式"},
        {"PanelScreen", QAccessible::Client, "游戏方块"},
        {"PanelMsg", QAccessible::Client, "消息"},
        {"Panel1", QAccessible::Button, "空位"},
    };
    // Streams the object name into each failure message so the failing control is identified.
    for (const auto& [name, role, accessibleName] : controls) {
        QAccessibleInterface* control = Of(Find(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->role(), role) << name;
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), accessibleName) << name;
    }
}

// On Linux a combo box reads its chosen item as its name; its purpose is its description.
TEST_F(Accessibility, ComboBoxesReadTheirChoiceAndPurpose) {
    // Each entry gives the combo box, its chosen item as the value, and its purpose as the
    // description.
    const std::tuple<const char*, const char*, const char*> lists[] = {
        {"ComboLib", "测试词库", "词库"},
        {"ComboLevel", "单关", "比赛关数"},
        {"ComboBlockStyle", "美玉", "方块外观"},
    };
    for (const auto& [name, value, purpose] : lists) {
        QAccessibleInterface* list = Of(Find(name));
        EXPECT_EQ(list->role(), QAccessible::ComboBox) << name;
        EXPECT_EQ(list->text(QAccessible::Value).toStdString(), value) << name;
        EXPECT_EQ(list->text(QAccessible::Description).toStdString(), purpose) << name;
    }
}

// The press action does not click at once. qWaitFor runs the event loop until the level edit reads
// "2", or until it times out.
TEST_F(Accessibility, PanelButtonIsPressedThroughItsAction) {
    QAccessibleActionInterface* actions = Of(Controls().btnAdd)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Qt's press shows the button down for a moment before it clicks.
    EXPECT_TRUE(Controls().btnAdd->isDown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Controls().editLevel->text() == "2"; }))
        << Controls().editLevel->text().toStdString();
    EXPECT_FALSE(Controls().btnAdd->isDown());
}

// Walks one word through selected, its partner through hinted, and the pair through matched and
// gone. The cells are read after each step.
TEST_F(Accessibility, CellsReadTheirTextKindAndState) {
    Click(Controls().buttonStart);
    const int word = FirstWord();
    ASSERT_GE(word, 0);
    CellPanel* wordCell = Controls().board->Cell(word);
    const std::string text = CellText(word);
    EXPECT_EQ(Name(wordCell), text + "，英文单词");
    // The cell's picture and label are not exposed as separate accessible children.
    EXPECT_TRUE(Of(wordCell)->childCount() == 0) << "the picture and label are parts of it";

    ClickCell(word);
    EXPECT_EQ(Name(wordCell), text + "，英文单词，已选中");
    EXPECT_TRUE(Of(wordCell)->state().selected);

    Click(Controls().buttonHint);
    const int meaning = CellShowing(PartnerOf(text));
    CellPanel* meaningCell = Controls().board->Cell(meaning);
    EXPECT_EQ(Name(meaningCell), PartnerOf(text) + "，中文释义，提示");

    // With the disappearance delay turned off in SetUp, the matched meaning reads as gone straight
    // away and is marked invisible.
    ClickCell(word);
    ClickCell(meaning);
    EXPECT_EQ(Name(meaningCell), PartnerOf(text) + "，中文释义，已消去");
    EXPECT_TRUE(Of(meaningCell)->state().invisible);
}

TEST_F(Accessibility, CellActionClicksAndTheFramedCellHasTheFocus) {
    // Key presses reach the window only once it is active. F2 frames the top-left cell and gives
    // it the focus; cell 0 must not have it.
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_F2);
    CellPanel* topLeft = Controls().board->Cell(BoardPanel::kTopLeftCell);
    EXPECT_TRUE(Of(topLeft)->state().focused);
    EXPECT_FALSE(Of(Controls().board->Cell(0))->state().focused);

    // The cell's press action acts as a click, which puts the cell's text in the message area.
    Of(topLeft)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(MessageText(), CellText(BoardPanel::kTopLeftCell));
}

// The offscreen platform has no accessibility bridge to deliver the change events to; the
// test under Xvfb hears them on the accessibility bus.
TEST_F(Accessibility, MessageAreaReadsItsCurrentText) {
    // After a word is selected, the message label's accessible name matches its visible text.
    QLabel* message = Controls().messageArea->Label();
    Click(Controls().buttonStart);
    ClickCell(FirstWord());
    EXPECT_EQ(Name(message), MessageText());
    EXPECT_EQ(Of(message)->role(), QAccessible::StaticText);
}

// Right after a start, the score panel reads 0 pairs and the level panel reads level 1.
TEST_F(Accessibility, PanelsReadTheirTexts) {
    Click(Controls().buttonStart);
    EXPECT_EQ(Name(Find("PanelScore")), "消去:0对");
    EXPECT_EQ(Name(Find("PanelLevel")), "第1关");
}

// "3ERR/0:0:34.073(R)": the tooltip and the description say what each part of it is.
TEST_F(Accessibility, ResultPanelsExplainEachPartOfTheirText) {
    // Each listed part must appear in both the panel's tooltip and its accessible description.
    const std::tuple<const char*, std::vector<const char*>> panels[] = {
        {"PanelRecord", {"最佳纪录", "ERR 前是错误个数", "用时（时:分:秒.毫秒）", "(R) 表示纪录"}},
        {"PanelTimeUse", {"本次结果", "ERR 前是错误个数", "用时（时:分:秒.毫秒）"}},
    };
    for (const auto& [name, parts] : panels) {
        const QString tip = Find(name)->toolTip();
        const QString description = Of(Find(name))->text(QAccessible::Description);
        for (const char* part : parts) {
            EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << name << ": " << part;
            EXPECT_TRUE(description.contains(QString::fromUtf8(part))) << name << ": " << part;
        }
    }
    // The record panel also invites a click, naming Ctrl+H in its tooltip and showing a
    // pointing-hand cursor.
    EXPECT_TRUE(Find("PanelRecord")->toolTip().contains("单击查看进度历史（Ctrl+H）"));
    EXPECT_EQ(Find("PanelRecord")->cursor().shape(), Qt::PointingHandCursor);
}

// The hint button's tooltip must warn that each hint counts as an error in study mode.
TEST_F(Accessibility, HintButtonSaysAHintCountsAsAnErrorInStudyMode) {
    EXPECT_TRUE(Controls().buttonHint->toolTip().contains("学习模式下每次提示算一个错误"))
        << Controls().buttonHint->toolTip().toStdString();
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "RowName.h"
#include "WindowFixture.h"

namespace glossimo::test {
namespace {

// Colours the layout cases compare against; each must match the palette entry exactly.
const QColor kBlue{0, 0, 255};
const QColor kBlack{0, 0, 0};
const QColor kMoneyGreen{192, 220, 192};
const QColor kGold{236, 209, 19};
const QColor kButtonFace{240, 240, 240};

// A font as the cases check it: family name, pixel size rather than point size, and weight.
struct Font {
    const char* family;
    int pixels;
    bool bold;
};

const Font kSong12Bold{"宋体", 12, true};
const Font kTimes12Bold{"Times New Roman", 12, true};

// One control as the layout places and styles it. The rectangle is in its parent.
struct ControlCase {
    const char* name;
    QRect rect;
    const char* caption = nullptr;  // checked when given
    // Each unset optional field skips its check, so a case names only the styling that matters for
    // its control.
    std::optional<Font> font{};
    std::optional<QColor> textColour{};
    std::optional<QColor> fill{};
    const char* tooltip = nullptr;  // checked when given
};

// gtest prints a parameter through this overload; printing only the name keeps failure messages
// short.
void PrintTo(const ControlCase& control, std::ostream* out) {
    *out << control.name;
}

// Reads the visible text of each kind of control the cases name; a combo box gives its current
// item, and any other widget gives an empty string.
QString CaptionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    return {};
}

class ControlLayout : public WindowFixture, public ::testing::WithParamInterface<ControlCase> {
  protected:
    // Unlike the keyboard fixture it does not wait for the window to become active, since geometry
    // and palettes need no focus.
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }
};

TEST_P(ControlLayout, SitsAtItsRectangleWithItsCaptionFontAndColours) {
    const ControlCase& expected = GetParam();
    const QWidget* control = Find(expected.name);
    ASSERT_NE(control, nullptr) << expected.name;
    // geometry() is relative to the parent widget, which is why the tables give nested controls
    // small offsets such as RBStudy at (8,2) inside PanelMode.
    EXPECT_EQ(control->geometry(), expected.rect);
    if (expected.caption) EXPECT_EQ(CaptionOf(control), QString::fromUtf8(expected.caption));
    if (expected.font) {
        EXPECT_EQ(control->font().family(), QString::fromUtf8(expected.font->family));
        EXPECT_EQ(control->font().pixelSize(), expected.font->pixels);
        EXPECT_EQ(control->font().bold(), expected.font->bold);
    }
    if (expected.textColour) {
        // Compares the active colour group of the control's own foreground role, so a label and a
        // button are each checked by the role they paint text with.
        EXPECT_EQ(control->palette().color(QPalette::Active, control->foregroundRole()),
                  *expected.textColour);
    }
    if (expected.fill) {
        // A fill colour counts only when the widget paints its background; without
        // autoFillBackground the palette colour would never be seen.
        EXPECT_TRUE(control->autoFillBackground());
        EXPECT_EQ(control->palette().color(control->backgroundRole()), *expected.fill);
    }
    if (expected.tooltip) EXPECT_EQ(control->toolTip(), QString::fromUtf8(expected.tooltip));
}

// The bevels carry only rectangles: their position and size are all that is checked.
const ControlCase kFrames[] = {
    {"BevelBK", {0, 0, 753, 521}},         {"BevelLogo", {8, 8, 129, 89}},
    {"BevelMode", {144, 8, 201, 25}},      {"BevelLevel", {144, 40, 97, 25}},
    {"BevelRatio", {144, 72, 97, 25}},     {"BevelHinter", {248, 40, 97, 25}},
    {"BevelScore", {248, 72, 97, 25}},     {"BevelRecord", {352, 8, 137, 25}},
    {"BevelTimeUsed", {352, 40, 137, 25}}, {"BevelError", {352, 72, 137, 25}},
    {"BevelMsg", {495, 8, 250, 89}},       {"Bevel1", {656, 102, 89, 53}},
    {"BevelSet", {8, 129, 641, 26}},       {"BevelScreen", {8, 160, 737, 353}},
};

// Status panels share one style; the empty caption is a non-null pointer, so each one is checked
// to show no text at launch.
ControlCase StatusPanel(const char* name, QRect rect) {
    return {name, rect, "", kTimes12Bold, kBlue, kMoneyGreen};
}

const ControlCase kHeader[] = {
    {"ImageLogo", {8, 8, 129, 89}},
    {"LabelLogo", {13, 75, 120, 15}, "Glossimo 工作室", kTimes12Bold, QColor(255, 255, 225)},
    {"PanelMode", {146, 10, 197, 21}, nullptr, {}, {}, kMoneyGreen},
    {"RBStudy", {8, 2, 81, 17}, "学习模式", kSong12Bold, kBlue},
    {"RBMatch", {112, 2, 81, 17}, "比赛模式", kSong12Bold, kBlue},
    StatusPanel("PanelRecord", {354, 10, 133, 21}),
    StatusPanel("PanelTimeUse", {354, 42, 133, 21}),
    StatusPanel("PanelError", {354, 74, 133, 21}),
    StatusPanel("PanelLevel", {146, 42, 93, 21}),
    StatusPanel("PanelRatio", {146, 74, 93, 21}),
    StatusPanel("PanelHinter", {250, 42, 93, 21}),
    StatusPanel("PanelScore", {250, 74, 93, 21}),
    {"PanelMsg", {497, 10, 246, 85}},
    {"ImageMsg", {0, 0, 246, 85}},
    {"LabelMsg",
     {3, 3, 239, 78},
     "当选择了一个单词方块后，若要取消选择，请用鼠标再次点击该方块或在背景画范围内任意处点鼠标"
     "右键取消选择。",
     Font{"正体", 14, true},
     QColor(128, 0, 255)},
    {"LabelSJ",
     {661, 111, 78, 37},
     "自制词库请看游戏指南",
     kSong12Bold,
     kBlue,
     {},
     "怎样自己制作词库：关闭游戏时打开的指南页“更多词库”里有详细说明"},
};

// One tooltip shared by all three combo boxes in the tables below.
const char* const kLibraryTip = "选项择词库";

const ControlCase kControlRow[] = {
    {"ComboLib", {8, 104, 177, 20}, "测试词库", kSong12Bold, kBlue, {}, kLibraryTip},
    {"ComboLevel", {192, 104, 81, 20}, "单关", kSong12Bold, kBlue, {}, kLibraryTip},
    {"EditLevel", {281, 104, 49, 20}, "1", Font{"宋体", 14, true}, kBlue},
    {"BtnAdd", {330, 104, 17, 10}, "+", kSong12Bold, kBlack, kButtonFace},
    {"BtnDel", {330, 114, 17, 10}, "-", kSong12Bold, kBlack, kButtonFace},
    {"LabelLevel", {354, 110, 39, 12}, "（关）", kSong12Bold, kBlue},
    {"ButtonStart", {416, 102, 73, 24}, "新的挑战", kSong12Bold, kBlue, kGold},
    {"ButtonHint", {496, 102, 73, 24}, "提示", kSong12Bold, kBlue, kGold},
    {"ButtonAbout", {576, 102, 73, 24}, "关于", kSong12Bold, kBlue, kGold},
};

const ControlCase kOptionsRow[] = {
    {"CheckDelay", {16, 134, 73, 17}, "消去延迟", kSong12Bold, kBlue},
    {"CheckBold", {96, 134, 98, 17}, "粗字体(原文)", kSong12Bold, kBlue},
    {"CheckBoldChn", {202, 134, 98, 17}, "粗字体(释文)", kSong12Bold, kBlue},
    {"CheckTTS", {309, 134, 90, 17}, "TTS语音朗读", kSong12Bold, kBlue},
    {"CheckMusic", {415, 134, 73, 17}, "背景音乐", kSong12Bold, kBlue},
    {"LabelBlock", {500, 136, 65, 12}, "方块外观：", kSong12Bold, kBlue},
    {"ComboBlockStyle", {568, 132, 73, 20}, "美玉", kSong12Bold, kBlue, {}, kLibraryTip},
};

// Cells are 120 by 56 and start at (6,6); Panel1 is at the top right and Panel36 at the bottom
// left, so numbering runs right to left, row by row.
const ControlCase kBoard[] = {
    {"PanelScreen", {10, 162, 733, 349}},
    {"ImageBack", {0, 0, 733, 349}},
    {"Panel1", {606, 6, 120, 56}, nullptr, {}, {}, kButtonFace},
    {"Panel6", {6, 6, 120, 56}},
    {"Panel7", {606, 62, 120, 56}},
    {"Panel16", {246, 118, 120, 56}},
    {"Panel31", {606, 286, 120, 56}},
    {"Panel36", {6, 286, 120, 56}},
    {"Image7", {1, 1, 118, 54}},
    {"Label7", {1, 1, 118, 54}, ""},
    {"ButtonFormat", {512, 16, 75, 25}, "处理词库", Font{"宋体", 12, false}},
};

// The five tables share the one test; RowName names each instance after its control.
INSTANTIATE_TEST_SUITE_P(Frames, ControlLayout, ::testing::ValuesIn(kFrames), RowName());
INSTANTIATE_TEST_SUITE_P(Header, ControlLayout, ::testing::ValuesIn(kHeader), RowName());
INSTANTIATE_TEST_SUITE_P(ControlRow, ControlLayout, ::testing::ValuesIn(kControlRow), RowName());
INSTANTIATE_TEST_SUITE_P(OptionsRow, ControlLayout, ::testing::ValuesIn(kOptionsRow), RowName());
INSTANTIATE_TEST_SUITE_P(Board, ControlLayout, ::testing::ValuesIn(kBoard), RowName());

}  // namespace
}  // namespace glossimo::test

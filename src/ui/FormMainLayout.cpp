// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/FormMainControls.h"
#include "ui/board/BoardPanel.h"
#include "ui/panels/BevelFrame.h"
#include "ui/panels/DropDownList.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/PanelButton.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {

namespace {

using look::kBlue;
using look::kMoneyGreen;

// AddDropDown gives this tooltip to every list it makes, the level and block-style lists included.
const QString kLibraryTip = QStringLiteral("选项择词库");
const QString kResultParts = QStringLiteral("ERR 前是错误个数，/ 后是用时（时:分:秒.毫秒）");
const QString kRecordMeaning =
    QStringLiteral("最佳纪录：") + kResultParts + QStringLiteral("，(R) 表示纪录");
// The record tip adds the hint about clicking for the history to the record meaning.
const QString kRecordTip = kRecordMeaning + QStringLiteral("；单击查看进度历史（Ctrl+H）");
const QString kResultMeaning = QStringLiteral("本次结果：") + kResultParts;

// Bold song face at a pixel size, 12 unless a size is given.
QFont SongBold(int pixels = 12) {
    return look::PixelFont(look::kSong, pixels, true);
}

void AddFrames(QWidget* form) {
    // Each frame sits 2 px outside what it frames, for example BevelRecord at 352,8, 137 by 25
    // around PanelRecord at 354,10, 133 by 21; BevelBK covers the whole client area.
    const std::pair<const char*, QRect> frames[] = {
        {"BevelBK", {0, 0, 753, 521}},         {"BevelLogo", {8, 8, 129, 89}},
        {"BevelMode", {144, 8, 201, 25}},      {"BevelLevel", {144, 40, 97, 25}},
        {"BevelRatio", {144, 72, 97, 25}},     {"BevelHinter", {248, 40, 97, 25}},
        {"BevelScore", {248, 72, 97, 25}},     {"BevelRecord", {352, 8, 137, 25}},
        {"BevelTimeUsed", {352, 40, 137, 25}}, {"BevelError", {352, 72, 137, 25}},
        {"BevelMsg", {495, 8, 250, 89}},       {"Bevel1", {656, 102, 89, 53}},
        {"BevelSet", {8, 129, 641, 26}},       {"BevelScreen", {8, 160, 737, 353}},
    };
    // Made before any control, so the later siblings are stacked above the frames.
    for (const auto& [name, rect] : frames) look::Place(new BevelFrame(form), name, rect);
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                 const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    look::Place(label, name, rect);
    look::Style(label, font, colour);
    // Text starts at the top-left corner unless a caller sets another alignment afterwards.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void AddLogo(QWidget* form, FormMainControls& controls) {
    auto* logo = new QLabel(form);
    // The logo fills the same rectangle as BevelLogo.
    look::Place(logo, "ImageLogo", {8, 8, 129, 89});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setAccessibleName(QStringLiteral("Glossimo"));
    controls.imageLogo = logo;
    // Made after the logo, so this caption is drawn over its lower part.
    QLabel* makers =
        AddLabel(form, "LabelLogo", {13, 75, 120, 15}, QStringLiteral("Glossimo 工作室"),
                 look::PixelFont(look::kTimes, 12, true), look::kTooltipBackground);
    makers->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

QRadioButton* AddModeButton(QWidget* modePanel, const QString& name, int left,
                            const QString& caption) {
    auto* button = new QRadioButton(caption, modePanel);
    // Places are relative to the mode panel, not to the form.
    look::Place(button, name, {left, 2, 81, 17});
    look::Style(button, SongBold(), kBlue);
    return button;
}

// Both radio buttons share this panel as parent, so Qt's auto-exclusive radio buttons let only one
// stay checked.
void AddModeSelector(QWidget* form, FormMainControls& controls) {
    auto* modePanel = new QWidget(form);
    look::Place(modePanel, "PanelMode", {146, 10, 197, 21});
    look::SetBackground(modePanel, kMoneyGreen);
    controls.rbStudy = AddModeButton(modePanel, "RBStudy", 8, QStringLiteral("学习模式"));
    controls.rbMatch = AddModeButton(modePanel, "RBMatch", 112, QStringLiteral("比赛模式"));
    // Checked while controls are still being built, before FormMain connects toggled to Game, so
    // no mode choice is reported.
    controls.rbStudy->setChecked(true);
}

void AddStatusPanels(QWidget* form, FormMainControls& controls) {
    // Each row gives the panel's slot, object name, place and accessible description.
    const std::tuple<StatusPanel, const char*, QRect, QString> panels[] = {
        {StatusPanel::Record, "PanelRecord", {354, 10, 133, 21}, kRecordTip},
        {StatusPanel::TimeUse, "PanelTimeUse", {354, 42, 133, 21}, kResultMeaning},
        {StatusPanel::Error, "PanelError", {354, 74, 133, 21}, QStringLiteral("错误")},
        {StatusPanel::Level, "PanelLevel", {146, 42, 93, 21}, QStringLiteral("关卡")},
        {StatusPanel::Ratio, "PanelRatio", {146, 74, 93, 21}, QStringLiteral("准确率")},
        {StatusPanel::Hinter, "PanelHinter", {250, 42, 93, 21}, QStringLiteral("提示次数")},
        {StatusPanel::Score, "PanelScore", {250, 74, 93, 21}, QStringLiteral("消去对数")},
    };
    for (const auto& [panel, name, rect, meaning] : panels) {
        QLabel* label =
            AddLabel(form, name, rect, QString(), look::PixelFont(look::kTimes, 12, true), kBlue);
        label->setAccessibleDescription(meaning);
        // Plain text, so a '<' in a text the game shows is drawn as it is and never read as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        look::SetBackground(label, kMoneyGreen);
        // Stored by enum value, so StatusPanelLabel finds the label whatever the order of the
        // table.
        controls.statusPanels[static_cast<int>(panel)] = label;
    }
    // Only the record and time panels show their meaning as a tooltip; the others keep it as
    // accessible description only.
    controls.StatusPanelLabel(StatusPanel::Record)->setToolTip(kRecordTip);
    // A click opens the progress history.
    controls.StatusPanelLabel(StatusPanel::Record)->setCursor(Qt::PointingHandCursor);
    controls.StatusPanelLabel(StatusPanel::TimeUse)->setToolTip(kResultMeaning);
}

void AddHeader(QWidget* form, FormMainControls& controls) {
    AddLogo(form, controls);
    AddModeSelector(form, controls);
    AddStatusPanels(form, controls);
    controls.messageArea = new MessageArea(form);
    controls.messageArea->setAccessibleName(QStringLiteral("消息"));
    // 2 px inside BevelMsg at 495,8, 250 by 89.
    look::Place(controls.messageArea, "PanelMsg", {497, 10, 246, 85});
    QLabel* guideNote = AddLabel(form, "LabelSJ", {661, 111, 78, 37},
                                 QStringLiteral("自制词库请看游戏指南"), SongBold(), kBlue);
    // Wrapping lets the note take two lines in its 78 px width.
    guideNote->setWordWrap(true);
    guideNote->setToolTip(
        QStringLiteral("怎样自己制作词库：关闭游戏时打开的指南页“更多词库”里有详细说明"));
}

DropDownList* AddDropDown(QWidget* form, const QString& name, const QRect& rect, int visibleItems) {
    auto* list = new DropDownList(visibleItems, form);
    look::Place(list, name, rect);
    look::Style(list, SongBold(), kBlue);
    // The list's surface is white while its text is blue.
    look::SetSurfaceColour(list, look::kWhite);
    list->setToolTip(kLibraryTip);
    return list;
}

PanelButton* AddPanelButton(QWidget* form, const QString& name, const QRect& rect,
                            const QString& caption, const QColor& face, const QColor& text) {
    auto* button = new PanelButton(caption, form);
    look::Place(button, name, rect);
    look::SetBackground(button, face);
    look::Style(button, SongBold(), text);
    return button;
}

PanelButton* AddGoldButton(QWidget* form, const QString& name, int left, const QString& caption) {
    // Every gold button sits in the row at y 102, 73 by 24, blue on gold.
    return AddPanelButton(form, name, {left, 102, 73, 24}, caption, look::kGold, kBlue);
}

void AddLevelBox(QWidget* form, FormMainControls& controls) {
    // Starts at 1 until ShowSetup writes another number.
    auto* edit = new QLineEdit(QStringLiteral("1"), form);
    look::Place(edit, "EditLevel", {281, 104, 49, 20});
    look::Style(edit, SongBold(14), kBlue);
    // No length limit: the box is read-only, and Qt cuts text set from code at the limit,
    // which would show 1000 for 10000 levels.
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    // Centred text with no margins leaves the most of the 49 px width for the number.
    edit->setTextMargins(0, 0, 0, 0);
    controls.editLevel = edit;
    edit->setAccessibleName(QStringLiteral("关数"));
    // The + and - buttons split the edit's 20 px height, 104 to 114 and 114 to 124, at x 330, just
    // right of the edit (281 + 49).
    controls.btnAdd = AddPanelButton(form, "BtnAdd", {330, 104, 17, 10}, QStringLiteral("+"),
                                     look::kButtonFace, look::kBlack);
    controls.btnAdd->setAccessibleName(QStringLiteral("增加关数"));
    controls.btnDel = AddPanelButton(form, "BtnDel", {330, 114, 17, 10}, QStringLiteral("-"),
                                     look::kButtonFace, look::kBlack);
    controls.btnDel->setAccessibleName(QStringLiteral("减少关数"));
    AddLabel(form, "LabelLevel", {354, 110, 39, 12}, QStringLiteral("（关）"), SongBold(), kBlue);
}

void AddControlRow(QWidget* form, FormMainControls& controls) {
    // The library list shows 12 items when open; the level and block-style lists show 8.
    controls.comboLib = AddDropDown(form, "ComboLib", {8, 104, 177, 20}, 12);
    controls.comboLib->setAccessibleDescription(QStringLiteral("词库"));
    controls.comboLevel = AddDropDown(form, "ComboLevel", {192, 104, 81, 20}, 8);
    controls.comboLevel->setAccessibleDescription(QStringLiteral("比赛关数"));
    controls.comboLevel->setEnabled(false);
    AddLevelBox(form, controls);
    // The three gold buttons start at 416, 496 and 576, 80 px apart, which leaves a 7 px gap after
    // each 73 px button.
    controls.buttonStart = AddGoldButton(form, "ButtonStart", 416, QStringLiteral("新的挑战"));
    controls.buttonStart->setToolTip(QStringLiteral("开始或退出挑战（F2 或 Ctrl+N）"));
    controls.buttonHint = AddGoldButton(form, "ButtonHint", 496, QStringLiteral("提示"));
    controls.buttonHint->setToolTip(
        QStringLiteral("提示所选方块的另一半（H）；学习模式下每次提示算一个错误"));
    controls.buttonAbout = AddGoldButton(form, "ButtonAbout", 576, QStringLiteral("关于"));
}

QCheckBox* AddOption(QWidget* form, const QString& name, int left, int width,
                     const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, form);
    // All option boxes share the row at y 134, each with its own left edge and width.
    look::Place(box, name, {left, 134, width, 17});
    look::Style(box, SongBold(), kBlue);
    box->setChecked(checked);
    return box;
}

void AddOptionsRow(QWidget* form, FormMainControls& controls) {
    // Every option starts checked except speech.
    controls.checkDelay = AddOption(form, "CheckDelay", 16, 73, QStringLiteral("消去延迟"), true);
    controls.checkBold = AddOption(form, "CheckBold", 96, 98, QStringLiteral("粗字体(原文)"), true);
    controls.checkBoldChn =
        AddOption(form, "CheckBoldChn", 202, 98, QStringLiteral("粗字体(释文)"), true);
    controls.checkTTS = AddOption(form, "CheckTTS", 309, 90, QStringLiteral("TTS语音朗读"), false);
    controls.checkMusic = AddOption(form, "CheckMusic", 415, 73, QStringLiteral("背景音乐"), true);
    AddLabel(form, "LabelBlock", {500, 136, 65, 12}, QStringLiteral("方块外观："), SongBold(),
             kBlue);
    controls.comboBlockStyle = AddDropDown(form, "ComboBlockStyle", {568, 132, 73, 20}, 8);
    controls.comboBlockStyle->setAccessibleDescription(QStringLiteral("方块外观"));
    // Three styles at indices 0 to 2; the first is chosen before any settings are loaded.
    controls.comboBlockStyle->addItems(
        {QStringLiteral("美玉"), QStringLiteral("红宝石"), QStringLiteral("花岗石")});
    controls.comboBlockStyle->setCurrentIndex(0);
}

// Created hidden, yet FormMain still connects its clicked to Game::FormatLibraryClicked.
void AddHiddenFormatButton(QWidget* form, FormMainControls& controls) {
    auto* button = new QPushButton(QStringLiteral("处理词库"), form);
    look::Place(button, "ButtonFormat", {512, 16, 75, 25});
    button->setFont(look::PixelFont(look::kSong, 12, false));
    button->hide();
    controls.buttonFormat = button;
}

void SetFocusOrder(const FormMainControls& controls) {
    // The board is in the order, so it must exist before this runs; BuildFormMainControls makes it
    // first.
    QWidget* const order[] = {controls.comboLib,   controls.comboLevel,      controls.checkDelay,
                              controls.checkBold,  controls.checkBoldChn,    controls.checkTTS,
                              controls.checkMusic, controls.comboBlockStyle, controls.rbStudy,
                              controls.rbMatch,    controls.editLevel,       controls.board,
                              controls.btnAdd,     controls.btnDel,          controls.buttonStart,
                              controls.buttonHint, controls.buttonAbout};
    // Chains neighbours in pairs, comboLib to comboLevel up to buttonHint to buttonAbout: 16 calls
    // for 17 widgets.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    // The window opens with the focus at the start of the order, not on whichever focusable
    // control happened to be created first.
    controls.comboLib->setFocus();
}

}  // namespace

// Frames come first so they lie beneath the controls, and the focus order comes last because it
// needs every control, the board included.
FormMainControls BuildFormMainControls(QWidget* form) {
    FormMainControls controls;
    AddFrames(form);
    AddHeader(form, controls);
    AddControlRow(form, controls);
    AddOptionsRow(form, controls);
    controls.board = new BoardPanel(form);
    // 2 px inside BevelScreen at 8,160; the board's size is BoardPanel's own.
    look::Place(controls.board, "PanelScreen", {10, 162, BoardPanel::kWidth, BoardPanel::kHeight});
    AddHiddenFormatButton(form, controls);
    SetFocusOrder(controls);
    return controls;
}

}  // namespace glossimo

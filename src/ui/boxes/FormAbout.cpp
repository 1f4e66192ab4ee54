// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/FormAbout.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "ui/Pictures.h"
#include "ui/links/Links.h"
#include "ui/panels/BevelFrame.h"
#include "ui/panels/ClickLabel.h"
#include "ui/panels/PanelButton.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {

namespace {

// This is the client area only. The window frame is added when the form is centred.
constexpr QSize kClientSize{309, 275};

QFont LabelFont(bool bold = false) {
    return look::PixelFont(look::kSong, 12, bold);
}

}  // namespace

FormAbout::FormAbout(const GuidePages& pages, Links& links, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      links_(links) {
    setObjectName("FormAbout");
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(kClientSize);
    look::SetBackground(this, look::kSkyBlue);
    setFont(LabelFont());
    // This bevel covers the whole client area and is made first, so every later child lies above
    // it.
    look::Place(new BevelFrame(this), "BevelBK", {{0, 0}, kClientSize});
    AddLogo();
    AddLinks(pages);
    AddFooter();
}

void FormAbout::showEvent(QShowEvent* event) {
    // The outer size counts in the centring, and the frame is only known once the window
    // exists on the screen.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen();
    }
    QWidget::showEvent(event);
}

void FormAbout::AddLogo() {
    auto* logo = new QLabel(this);
    look::Place(logo, "ImageLogo", {8, 8, 131, 121});
    logo->setPixmap(QPixmap::fromImage(pictures::Load("logo.jpg")));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bevel is made after the logo, so it is drawn above it. It reaches one pixel past the
    // logo on the left, the right and the bottom.
    look::Place(new BevelFrame(this), "BevelError", {7, 8, 133, 122});
    // The brand is created after the logo, so its text is drawn over the picture.
    QLabel* brand = AddLabel("LabelBrand", {16, 17, 113, 18}, QStringLiteral("Glossimo"));
    look::Style(brand, LabelFont(true), look::kWhite);
    brand->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel* makers = AddLabel("Label2", {16, 98, 113, 27}, QStringLiteral("Glossimo 工作室"));
    look::SetTextColour(makers, look::kWhite);
    makers->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    makers->setWordWrap(true);
}

// Each label is black and top-left aligned. It is returned so that callers can restyle it, as
// AddLogo() does.
QLabel* FormAbout::AddLabel(const QString& name, const QRect& rect, const QString& caption) {
    auto* label = new QLabel(caption, this);
    look::Place(label, name, rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::SetTextColour(label, look::kBlack);
    return label;
}

void FormAbout::AddLink(const QString& name, const QRect& rect, const QString& caption,
                        const QUrl& address) {
    auto* link = new ClickLabel(this);
    look::Place(link, name, rect);
    link->setText(caption);
    QFont font = LabelFont();
    font.setUnderline(true);
    look::Style(link, font, look::kBlue);
    link->setCursor(Qt::PointingHandCursor);
    // The address is captured by value. links_ is a reference, so the Links object must outlive
    // this form.
    connect(link, &ClickLabel::clicked, this, [this, address] { links_.Open(address); });
}

void FormAbout::AddLinks(const GuidePages& pages) {
    AddLabel("Label4", {146, 11, 39, 18}, QStringLiteral("主页："));
    AddLink("LabelWeb", {184, 10, 89, 16}, QStringLiteral("Glossimo 主页"), pages.home);
    AddLabel("Label7", {146, 40, 159, 14}, QStringLiteral("软件更新地址(不断更新中)："));
    AddLink("LabelWord", {152, 56, 145, 25}, QStringLiteral("版本更新记录（随游戏附带的指南）"),
            pages.updates);
    AddLabel("Label8", {148, 96, 141, 14}, QStringLiteral("本工作室的博客(刚建)："));
    AddLink("LabelBlog", {152, 112, 89, 17}, QStringLiteral("工作室动态"), pages.news);
    AddLabel("Label6", {10, 144, 63, 18}, QStringLiteral("其它产品："));
    AddLink("LabelYTM", {80, 144, 185, 17}, QStringLiteral("更多词库"), pages.libraries);
    AddLabel("Label5", {10, 168, 63, 18}, QStringLiteral("友情网店："));
    // This and the next link open the same libraries page as "更多词库".
    AddLink("LabelPJ", {80, 168, 81, 17}, QStringLiteral("词库制作指南"), pages.libraries);
    AddLink("LabelBaidu", {80, 192, 193, 17}, QStringLiteral("临时词库与词库整理工具"),
            pages.libraries);
}

void FormAbout::AddFooter() {
    AddLabel("Label3", {10, 215, 183, 14}, QStringLiteral("专注于英语词汇学习软件"));
    // A bevel frame only 2 pixels high serves as the dividing line above the footer.
    look::Place(new BevelFrame(this), "PanelLine", {9, 231, 288, 2});
    // Where the player finds the progress history, beside the button.
    AddLabel("LabelHistoryHelp", {10, 245, 200, 14},
             QStringLiteral("进度历史：单击纪录栏或按 Ctrl+H"));
    auto* confirm = new PanelButton(QStringLiteral("确定"), this);
    look::Place(confirm, "ButtonAbout", {215, 240, 73, 24});
    look::SetBackground(confirm, look::kGold);
    look::Style(confirm, LabelFont(true), look::kBlue);
    // close() is used rather than deleting the form.
    connect(confirm, &PanelButton::clicked, this, &QWidget::close);
}

void FormAbout::CentreOnScreen() {
    // Half the outer size is subtracted from the screen's centre. On a 1920×1080 screen at (0, 0),
    // an outer size of 317×304 gives (802, 388).
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(screenArea.x() + screenArea.width() / 2 - outer.width() / 2,
         screenArea.y() + screenArea.height() / 2 - outer.height() / 2);
}

}  // namespace glossimo

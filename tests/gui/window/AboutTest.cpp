// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScreen>

#include "RowName.h"
#include "WindowFixture.h"
#include "ui/boxes/FormAbout.h"
#include "ui/boxes/GuidePages.h"

namespace glossimo::test {
namespace {

// Launches the main window before every test.
class AboutWindow : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }

    // Counts only visible windows. A confirmed About window is hidden but stays a child of the
    // main window.
    std::vector<FormAbout*> OpenWindows() {
        std::vector<FormAbout*> open;
        for (FormAbout* about : Form().findChildren<FormAbout*>()) {
            if (about->isVisible()) open.push_back(about);
        }
        return open;
    }

    // Returns nullptr when the click left no window visible.
    FormAbout* OpenOne() {
        Click(Controls().buttonAbout);
        const auto open = OpenWindows();
        return open.empty() ? nullptr : open.back();
    }

    // The expected guide pages are worked out from the same working folder the window uses.
    GuidePages Guide() const { return GuidePages::In(WorkDir()); }
};

// Two clicks must give two windows at the same geometry. Each is centred, fixed at 309 by 275,
// titled "关于", kept on top, light blue and non-modal.
TEST_F(AboutWindow, EveryClickOpensAnotherCentredWindowOnTop) {
    Click(Controls().buttonAbout);
    Click(Controls().buttonAbout);
    const auto open = OpenWindows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->geometry(), open[1]->geometry());
    const QRect screen = open[0]->screen()->geometry();
    const QSize outer = open[0]->frameGeometry().size();
    // Centres on the frame size, decorations included: half the screen width less half the frame
    // width, and likewise for height.
    EXPECT_EQ(open[0]->pos(), QPoint(screen.width() / 2 - outer.width() / 2,
                                     screen.height() / 2 - outer.height() / 2));
    EXPECT_EQ(open[0]->size(), QSize(309, 275));
    EXPECT_EQ(open[0]->windowTitle(), "关于");
    EXPECT_TRUE(open[0]->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(open[0]->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_FALSE(open[0]->isModal());
}

// A right click on the confirm button leaves the window open. A left click hides only the window
// the button belongs to.
TEST_F(AboutWindow, ConfirmButtonHidesOnlyItsOwnWindowAndOnlyOnALeftClick) {
    FormAbout* first = OpenOne();
    FormAbout* second = OpenOne();
    auto* confirm = second->findChild<PanelButton*>("ButtonAbout");
    Click(confirm, Qt::RightButton);
    EXPECT_TRUE(second->isVisible());
    Click(confirm);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(first->isVisible());
}

// name is the clicked widget's object name. page is a pointer to the GuidePages member holding the
// expected URL.
struct LinkCase {
    const char* name;
    QUrl GuidePages::*page;
};

class AboutLink : public AboutWindow, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLink, OpensItsPageOfTheGuide) {
    FormAbout* about = OpenOne();
    Click(about->findChild<QWidget*>(GetParam().name));
    ASSERT_EQ(links.opened.size(), 1u);
    // `.*` applies the member pointer to a freshly computed GuidePages.
    EXPECT_EQ(links.opened.front(), Guide().*GetParam().page);
    EXPECT_TRUE(links.opened.front().isLocalFile());
}

// Three different labels all lead to the libraries page.
INSTANTIATE_TEST_SUITE_P(Links, AboutLink,
                         ::testing::Values(LinkCase{"LabelWeb", &GuidePages::home},
                                           LinkCase{"LabelWord", &GuidePages::updates},
                                           LinkCase{"LabelBlog", &GuidePages::news},
                                           LinkCase{"LabelYTM", &GuidePages::libraries},
                                           LinkCase{"LabelPJ", &GuidePages::libraries},
                                           LinkCase{"LabelBaidu", &GuidePages::libraries}),
                         RowName());

TEST_F(AboutWindow, SaysWhereTheProgressHistoryIs) {
    FormAbout* about = OpenOne();
    ASSERT_NE(about, nullptr);
    const auto* help = about->findChild<QLabel*>("LabelHistoryHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "进度历史：单击纪录栏或按 Ctrl+H");
    // The help label must lie wholly within the window, whose own rectangle starts at 0,0.
    EXPECT_TRUE(QRect(QPoint(), about->size()).contains(help->geometry()));
}

TEST_F(AboutWindow, GuidePagesLieInTheDataFolder) {
    const GuidePages pages = Guide();
    EXPECT_EQ(pages.home.toLocalFile().toStdString(),
              (WorkDir() / "guide" / "index.html").string());
    // Only the path suffix is checked for the libraries page.
    EXPECT_TRUE(pages.libraries.toLocalFile().endsWith("/guide/libraries.html"));
}

// Closing the main window opens the libraries page exactly once and hides the open About windows.
TEST_F(AboutWindow, ClosingTheMainWindowOpensTheLibrariesPageAndClosesTheAboutWindows) {
    FormAbout* about = OpenOne();
    Form().close();
    EXPECT_FALSE(about->isVisible());
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened.front(), Guide().libraries);
}

// Closing for session end hides every window but opens no page.
TEST_F(AboutWindow, EndOfSessionClosesTheWindowsWithoutOpeningAPage) {
    FormAbout* about = OpenOne();
    Form().CloseForSessionEnd();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(links.opened.empty());
}

// What the message area should say when the system cannot open the page.
std::string UnopenedPageText(const QUrl& page) {
    // The prefix is followed by the page's local file path on a new line.
    return "无法打开网页，请手动打开：\n" + page.toLocalFile().toStdString();
}

TEST_P(AboutLink, ThatTheSystemCannotOpenIsReportedWithThePagesPath) {
    // Setting opens to false makes the fake links report that the page could not be opened.
    links.opens = false;
    Click(OpenOne()->findChild<QWidget*>(GetParam().name));
    EXPECT_EQ(MessageText(), UnopenedPageText(Guide().*GetParam().page));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              MessageArea::kErrorColour);
}

// A page that opens successfully must not change the message area.
TEST_F(AboutWindow, OpenedLinksLeaveTheMessageAreaAlone) {
    const std::string before = MessageText();
    Click(OpenOne()->findChild<QWidget*>("LabelWeb"));
    EXPECT_EQ(MessageText(), before);
}

TEST_F(AboutWindow, PageThatCannotBeOpenedAtClosingIsReported) {
    links.opens = false;
    Form().close();
    EXPECT_EQ(MessageText(), UnopenedPageText(Guide().libraries));
}

// name is the widget's object name and rect its expected geometry. A null caption means the text
// is not checked.
struct AboutControlCase {
    const char* name;
    QRect rect;
    const char* caption;
};

class AboutControl : public AboutWindow, public ::testing::WithParamInterface<AboutControlCase> {};

TEST_P(AboutControl, SitsAtItsRectangleWithItsCaption) {
    const auto* control = OpenOne()->findChild<QWidget*>(GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().rect);
    if (GetParam().caption) {
        // The caption is compared with the label's text when the control is a QLabel, and
        // otherwise with the PanelButton's text.
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const PanelButton*>(control);
        EXPECT_EQ(label ? label->text() : button->text(), QString::fromUtf8(GetParam().caption));
    }
    // Every listed control uses 12-pixel 宋体.
    EXPECT_EQ(control->font().family(), "宋体");
    EXPECT_EQ(control->font().pixelSize(), 12);
}

// Each rectangle is given as x, y, width, height within the About window.
INSTANTIATE_TEST_SUITE_P(
    Layout, AboutControl,
    ::testing::Values(AboutControlCase{"ImageLogo", {8, 8, 131, 121}, nullptr},
                      AboutControlCase{"LabelBrand", {16, 17, 113, 18}, "Glossimo"},
                      AboutControlCase{"Label2", {16, 98, 113, 27}, nullptr},
                      AboutControlCase{"Label4", {146, 11, 39, 18}, "主页："},
                      AboutControlCase{"LabelWeb", {184, 10, 89, 16}, nullptr},
                      AboutControlCase{"Label7", {146, 40, 159, 14}, "软件更新地址(不断更新中)："},
                      AboutControlCase{"LabelWord", {152, 56, 145, 25}, nullptr},
                      AboutControlCase{"Label8", {148, 96, 141, 14}, "本工作室的博客(刚建)："},
                      AboutControlCase{"LabelBlog", {152, 112, 89, 17}, nullptr},
                      AboutControlCase{"Label6", {10, 144, 63, 18}, "其它产品："},
                      AboutControlCase{"LabelYTM", {80, 144, 185, 17}, nullptr},
                      AboutControlCase{"Label5", {10, 168, 63, 18}, "友情网店："},
                      AboutControlCase{"LabelPJ", {80, 168, 81, 17}, nullptr},
                      AboutControlCase{"LabelBaidu", {80, 192, 193, 17}, nullptr},
                      AboutControlCase{"Label3", {10, 215, 183, 14}, nullptr},
                      AboutControlCase{"PanelLine", {9, 231, 288, 2}, nullptr},
                      AboutControlCase{"ButtonAbout", {215, 240, 73, 24}, "确定"}),
    RowName());

}  // namespace
}  // namespace glossimo::test

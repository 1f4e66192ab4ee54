// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowFixture.h"
#include "common/Gb18030.h"
#include "game/Game.h"
#include "game/texts/Messages.h"
#include "ui/panels/DropDownList.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/PanelButton.h"

namespace glossimo::test {
namespace {

const QColor kBlue{0, 0, 255};

class MainWindow : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
    }

    // Activates the form so setFocus takes effect, then follows Tab from the named widget and
    // records each focused name until focus comes back to the start. The 20-step cap ends a cycle
    // that never returns.
    std::vector<QString> TabOrderFrom(const char* first) {
        QApplication::setActiveWindow(&Form());
        Find(first)->setFocus();
        std::vector<QString> order{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget()->objectName());
            if (order.back() == first) break;
        }
        return order;
    }

    static std::vector<QString> Items(const QComboBox* list) {
        std::vector<QString> items;
        for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i));
        return items;
    }
};

// Equal minimum and maximum sizes fix the window at 753×521. With no stored position it opens at
// (19, 7).
TEST_F(MainWindow, IsAFixedMoneyGreenWindowWithTheStoredCaptionAndPlace) {
    EXPECT_EQ(Form().objectName(), "FormMain");
    EXPECT_EQ(Form().minimumSize(), QSize(753, 521));
    EXPECT_EQ(Form().maximumSize(), QSize(753, 521));
    EXPECT_EQ(Form().palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(Form().font().family(), "宋体");
    EXPECT_EQ(Form().font().pixelSize(), 11);
    EXPECT_FALSE(Form().font().bold());
    EXPECT_EQ(Form().windowTitle(), Texts().caption);
    EXPECT_FALSE(Form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Form().pos(), QPoint(19, 7));
}

// In study mode the Tab cycle leaves out ComboLevel and RBMatch but includes EditLevel, BtnAdd and
// BtnDel.
TEST_F(MainWindow, StudyModeFocusOrderSkipsTheLevelListThenBoardAndPanelButtons) {
    const std::vector<QString> expected{
        "ComboLib",        "CheckDelay", "CheckBold",   "CheckBoldChn", "CheckTTS", "CheckMusic",
        "ComboBlockStyle", "RBStudy",    "EditLevel",   "PanelScreen",  "BtnAdd",   "BtnDel",
        "ButtonStart",     "ButtonHint", "ButtonAbout", "ComboLib"};
    EXPECT_EQ(TabOrderFrom("ComboLib"), expected);
}

// In match mode ComboLevel joins the cycle, while EditLevel, BtnAdd and BtnDel leave it.
TEST_F(MainWindow, MatchModeFocusOrderTakesTheLevelListAndSkipsTheLevelBox) {
    Click(Controls().rbMatch);
    const std::vector<QString> expected{
        "ComboLib",    "ComboLevel", "CheckDelay",      "CheckBold", "CheckBoldChn",
        "CheckTTS",    "CheckMusic", "ComboBlockStyle", "RBMatch",   "PanelScreen",
        "ButtonStart", "ButtonHint", "ButtonAbout",     "ComboLib"};
    EXPECT_EQ(TabOrderFrom("ComboLib"), expected);
}

// Panels and cell parts never take focus. Panel buttons take it only from Tab, and PanelScreen
// takes it from both Tab and clicks.
TEST_F(MainWindow, FocusGoesToTheBoardAndPanelButtonsButNeverToPanelsOrCellParts) {
    for (const char* name : {"PanelRecord", "ImageBack", "Panel1", "Label1", "PanelMsg"}) {
        EXPECT_EQ(Find(name)->focusPolicy(), Qt::NoFocus) << name;
    }
    // A mouse click leaves a panel button's look alone: only Tab gives it the focus.
    for (const char* name : {"ButtonStart", "BtnAdd"}) {
        EXPECT_EQ(Find(name)->focusPolicy(), Qt::TabFocus) << name;
    }
    EXPECT_EQ(Find("PanelScreen")->focusPolicy(), Qt::StrongFocus);
}

// Board parts share a 32×32 bitmap cursor with alpha and hot spot (9, 5). The message label
// ignores the mouse, so the hand cursor of the image beneath it applies.
TEST_F(MainWindow, BoardShowsTheGlassCursorAndTheMessageAreaTheHand) {
    for (const char* name : {"ImageBack", "Panel1", "Label1", "Panel36", "Label36"}) {
        const QCursor cursor = Find(name)->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(cursor.hotSpot(), QPoint(9, 5)) << name;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
        EXPECT_TRUE(cursor.pixmap().hasAlphaChannel()) << name;
    }
    EXPECT_EQ(Find("ImageMsg")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Find("LabelMsg")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Find("ButtonStart")->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindow, LevelBoxIsReadOnlyCentredAndShowsTheWholeCount) {
    const auto* edit = Find<QLineEdit>("EditLevel");
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Shows a changed copy of the game's setup, to check a five-digit level count is not cut.
    glossimo::Setup setup = Form().CurrentGame().CurrentSetup();
    setup.levelCount = 10000;
    Form().ShowSetup(setup);
    EXPECT_EQ(edit->text(), "10000");
}

TEST_F(MainWindow, ListsHoldTheirItemsAfterStartUp) {
    EXPECT_EQ(Items(Controls().comboLib), (std::vector<QString>{"测试词库", "第二词库"}));
    EXPECT_EQ(Items(Controls().comboLevel),
              (std::vector<QString>{"单关", "5关", "10关", "20关", "50关", "100关"}));
    EXPECT_EQ(Items(Controls().comboBlockStyle),
              (std::vector<QString>{"美玉", "红宝石", "花岗石"}));
    EXPECT_EQ(Controls().comboLib->maxVisibleItems(), 12);
    EXPECT_EQ(Controls().comboLevel->maxVisibleItems(), 8);
    EXPECT_EQ(Controls().comboBlockStyle->maxVisibleItems(), 8);
    EXPECT_FALSE(Controls().comboLib->isEditable());
}

TEST_F(MainWindow, StartsWithAHiddenBoardAndTheSetupEnabled) {
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_TRUE(Controls().comboLib->isEnabled());
    EXPECT_FALSE(Controls().comboLevel->isEnabled());
    EXPECT_TRUE(Controls().btnAdd->isEnabled());
    EXPECT_TRUE(Controls().rbStudy->isChecked());
    EXPECT_TRUE(Controls().checkDelay->isEnabled());
}

// Writes 30 libraries and relaunches so the catalogue is read again. The open list must show
// exactly 12 rows, open at or below the box's bottom edge, contain some blue, and stay white near
// its bottom-right corner.
TEST_F(MainWindow, ALongLibraryListOpensUnderItsBoxWithTwelveRowsInItsOwnColours) {
    QStringList names;
    for (int i = 1; i <= 30; ++i) names.append(QStringLiteral("词库%1").arg(i));
    WriteCatalogue(names);
    Close();
    Launch();
    DropDownList* list = Controls().comboLib;
    list->setCurrentIndex(0);
    list->showPopup();
    const QAbstractItemView* view = list->view();
    EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), 12);
    EXPECT_GE(view->window()->y(), list->mapToGlobal(list->rect().bottomLeft()).y());
    const QImage rows = view->viewport()->grab().toImage();
    list->hidePopup();
    int bluePixels = 0;
    for (int y = 0; y < rows.height(); ++y) {
        for (int x = 0; x < rows.width(); ++x) bluePixels += rows.pixelColor(x, y) == kBlue;
    }
    EXPECT_GT(bluePixels, 0);
    EXPECT_EQ(rows.pixelColor(rows.width() - 2, rows.height() - 2), QColor(255, 255, 255));
}

// Each list's opening must play the Hu sound exactly once. The sounds are cleared before each list
// so one list's sound does not count for the next.
TEST_F(MainWindow, OpeningAnyListIsReportedToTheRules) {
    for (DropDownList* list :
         {Controls().comboLib, Controls().comboLevel, Controls().comboBlockStyle}) {
        sounds.played.clear();
        list->showPopup();
        list->hidePopup();
        EXPECT_EQ(sounds.played, std::vector<SoundSlot>{SoundSlot::Hu})
            << list->objectName().toStdString();
    }
}

// The file keeps its encoding: a GBK raw list becomes a GBK library, a UTF-8 one with IPA
// signs (which GBK lacks) a UTF-8 library.
TEST_F(MainWindow, HiddenFormatButtonConvertsTheSelectedRawList) {
    // The GB18030 row uses plain brackets; the UTF-8 row has IPA signs. Both must come out as
    // "word / meaning" with the bracketed part gone, in the encoding they came in.
    const struct {
        std::string rawList;
        std::string library;
    } cases[] = {{Utf8ToGb18030("apple [ae-pl] 苹果\r\n"), Utf8ToGb18030("apple / 苹果\r\n")},
                 {"apple [ˈæpəl] 苹果\r\n", "apple / 苹果\r\n"}};
    const auto file = std::filesystem::path("Lib") / std::filesystem::path(u8"原始.ini");
    WriteCatalogue({"原始"});
    settings.wordLib = 0;
    WriteSettings(settings);
    // Each row relaunches, so the window reads the freshly written raw list before the hidden
    // button is clicked from code.
    for (const auto& [rawList, library] : cases) {
        SCOPED_TRACE(rawList);
        WriteFile(file, rawList);
        Close();
        Launch();
        auto* button = Find<QPushButton>("ButtonFormat");
        EXPECT_FALSE(button->isVisible());
        button->click();
        EXPECT_EQ(ReadFile(file), library);
    }
}

// ShowSetup only mirrors a setup onto the controls. No sound plays, and the game's own setup stays
// in study mode.
TEST_F(MainWindow, MirroredSetupIsShownWithoutBeingReportedBack) {
    glossimo::Setup shown = Form().CurrentGame().CurrentSetup();
    shown.mode = Mode::Match;
    shown.levelChoiceIndex = 3;
    shown.levelCount = 20;
    shown.setupEnabled = false;
    shown.hintEnabled = false;
    sounds.played.clear();
    Form().ShowSetup(shown);
    EXPECT_TRUE(Controls().rbMatch->isChecked());
    EXPECT_EQ(Controls().comboLevel->currentText(), "20关");
    EXPECT_EQ(Controls().editLevel->text(), "20");
    EXPECT_FALSE(Controls().comboLib->isEnabled());
    EXPECT_FALSE(Controls().comboLevel->isEnabled());
    EXPECT_FALSE(Controls().buttonHint->isEnabled());
    // With the setup disabled, the start button offers to leave the challenge instead.
    EXPECT_EQ(Controls().buttonStart->text(), "退出挑战");
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(Form().CurrentGame().CurrentSetup().mode, Mode::Study);
}

TEST_F(MainWindow, MessagesShowInTheirColoursWithLineBreaks) {
    const QLabel* label = Controls().messageArea->Label();
    // Error messages are red and info messages purple. A CRLF pair becomes a single newline, and
    // an empty message clears the label.
    Form().ShowMessage(QStringLiteral("匹配不正确，不能消除!"), MessageColour::Error);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->text(), "匹配不正确，不能消除!");
    Form().ShowMessage(QStringLiteral("第一行;\r\n第二行"), MessageColour::Info);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 0, 255));
    EXPECT_EQ(label->text(), "第一行;\n第二行");
    Form().ShowMessage(QString(), MessageColour::Info);
    EXPECT_TRUE(label->text().isEmpty());
}

}  // namespace
}  // namespace glossimo::test

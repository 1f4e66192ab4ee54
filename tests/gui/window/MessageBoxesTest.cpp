// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "RowName.h"
#include "ui/boxes/MessageBoxes.h"

namespace glossimo {
namespace {

// Runs `act` on the next message box as soon as it is shown; it must be the modal window.
void OnNextBox(std::function<void(QMessageBox*)> act) {
    // The zero-delay timer fires only once an event loop runs, which here is the modal loop the
    // box call under test starts. So this must be scheduled before that call, which blocks until
    // the box closes.
    QTimer::singleShot(0, [act] {
        // qobject_cast yields null when the modal widget is not a QMessageBox, and the assertion
        // then stops the callback.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

// One row per MessageBoxes call: how to show the box, and the caption, icon, buttons and default
// button it must have.
struct BoxCase {
    const char* name;
    std::function<void(MessageBoxes&)> show;
    const char* caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    // Whether the box's parent is the widget handed to SetOwner. Only the Plain row expects no
    // such parent.
    bool ownedByTheWindow;
};

// Lets gtest name the row in failure output instead of dumping the struct's bytes.
void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.name;
}

class BoxLook : public ::testing::TestWithParam<BoxCase> {
  protected:
    // Each box shown through this fixture has the owner widget available. Members are destroyed in
    // reverse order, so boxes goes before owner.
    BoxLook() { boxes.SetOwner(&owner); }
    QWidget owner;
    MessageBoxes boxes;
};

TEST_P(BoxLook, HasItsCaptionIconButtonsAndDefaultAndStaysOnTop) {
    const BoxCase& expected = GetParam();
    bool seen = false;
    // seen proves the callback really ran. If no box appeared, the checks inside would never fail.
    OnNextBox([&](QMessageBox* box) {
        seen = true;
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(box->text(), "点击进入下一关!");
        EXPECT_EQ(box->icon(), expected.icon);
        EXPECT_EQ(box->standardButtons(), expected.buttons);
        // defaultButton gives the push button; standardButton maps it back to the enum so it can
        // be compared with the row.
        EXPECT_EQ(box->standardButton(box->defaultButton()), expected.defaultButton);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(box->parentWidget() == &owner, expected.ownedByTheWindow);
        // Ends the box's modal loop, so expected.show returns and the test goes on.
        box->done(QMessageBox::Ok);
    });
    // Blocks inside the box's exec until the callback above closes it.
    expected.show(boxes);
    EXPECT_TRUE(seen);
}

const QString kText = QStringLiteral("点击进入下一关!");

// AskYesNo's second argument makes No the default when true. So QuestionDefaultNo passes true and
// expects No as the default button.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxLook,
    ::testing::Values(
        BoxCase{"Info", [](MessageBoxes& b) { b.InfoBox(kText); }, "游戏信息",
                QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"Error", [](MessageBoxes& b) { b.ErrorBox(kText); }, "错误", QMessageBox::Critical,
                QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"QuestionDefaultYes", [](MessageBoxes& b) { b.AskYesNo(kText, false); }, "游戏信息",
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, true},
        BoxCase{"QuestionDefaultNo", [](MessageBoxes& b) { b.AskYesNo(kText, true); }, "游戏信息",
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, true},
        BoxCase{"Plain", [](MessageBoxes& b) { b.PlainMessage(kText); }, "Glossimo",
                QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, false}),
    test::RowName());

// defaultNo is passed to AskYesNo, answer acts on the box as a player would, and yes is the result
// AskYesNo must return.
struct AnswerCase {
    const char* name;
    bool defaultNo;
    std::function<void(QMessageBox*)> answer;
    bool yes;
};

void PrintTo(const AnswerCase& answer, std::ostream* out) {
    *out << answer.name;
}

class QuestionAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Return presses whichever button is the default. Escape and closing the window must both read as
// No, as does Return when No is the default.
TEST_P(QuestionAnswer, OnlyYesCountsAsYes) {
    // No owner is set here, so the box is shown without the window as parent.
    MessageBoxes boxes;
    OnNextBox(GetParam().answer);
    EXPECT_EQ(boxes.AskYesNo(QStringLiteral("是否结束本次挑战？"), GetParam().defaultNo),
              GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionAnswer,
    ::testing::Values(
        AnswerCase{"EnterOnDefaultYes", false,
                   [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, true},
        AnswerCase{"EnterOnDefaultNo", true,
                   [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        AnswerCase{"ClickOnYes", true,
                   [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, true},
        AnswerCase{"Escape", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
                   false},
        AnswerCase{"ClosedWindow", false, [](QMessageBox* box) { box->close(); }, false}),
    test::RowName());

// FailureBox uses the program's title as caption with a critical icon. accept closes it so the
// call returns.
TEST(FailureBox, ShowsTheFailureUnderTheProgramsTitle) {
    MessageBoxes boxes;
    bool seen = false;
    OnNextBox([&](QMessageBox* box) {
        seen = true;
        EXPECT_EQ(box->windowTitle(), "Glossimo");
        EXPECT_EQ(box->text(), "无法读取文件");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    boxes.FailureBox(QStringLiteral("无法读取文件"));
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace glossimo

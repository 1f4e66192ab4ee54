// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/QtTranslation.h"

namespace glossimo {
namespace {

TEST(QtTranslation, StandardButtonsOfMessageBoxesReadChinese) {
    QTranslator* translator = InstallQtTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    QMessageBox box(QMessageBox::Question, "游戏信息", "?",
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "确定");
    // Yes and No keep their keyboard accelerators, shown as 是(Y) and 否(N).
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "是(&Y)");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "否(&N)");
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
}  // namespace glossimo

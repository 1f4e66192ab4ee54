// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QTest>
#include <stdexcept>

#include "WindowFixture.h"
#include "ui/GameApplication.h"

namespace glossimo::test {
namespace {

// Checks that GameApplication passes failures to its failure report. RunGuarded catches whatever a
// step throws, and an error raised from a queued click appears in an error box while the game
// keeps running. App() reaches the application object made in the test main by casting
// QCoreApplication::instance(). SetUp installs a report that collects texts, and TearDown removes
// it so later tests are unaffected.
GameApplication& App() {
    return *static_cast<GameApplication*>(QCoreApplication::instance());
}

class FailureReport : public ::testing::Test {
  protected:
    void SetUp() override {
        App().SetFailureReport([this](const QString& text) { reports.push_back(text); });
    }
    void TearDown() override { App().SetFailureReport({}); }

    std::vector<QString> reports;
};

TEST_F(FailureReport, GuardedStepReportsItsFailure) {
    bool after = false;
    App().RunGuarded([] { throw std::runtime_error("start-up failed"); });
    App().RunGuarded([&after] { after = true; });
    EXPECT_EQ(reports, std::vector<QString>{"start-up failed"});
    EXPECT_TRUE(after);
}

TEST_F(FailureReport, FailureOfUnknownKindIsStillReported) {
    // A thrown value that is not an exception still yields a report, with a fixed message.
    App().RunGuarded([] { throw 42; });
    EXPECT_EQ(reports, std::vector<QString>{"未知错误"});
}

class FormattingFailure : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The catalogue names a library that has no file, so formatting cannot read it.
        WriteCatalogue({"不存在的词库"});
        Launch();
    }
};

TEST_F(FormattingFailure, IsShownInAnErrorBoxAndTheGameRunsOn) {
    log.Clear();
    // The click is queued so it runs from the event loop, through the path whose failures the
    // application reports.
    QMetaObject::invokeMethod(Controls().buttonFormat, "click", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.All(), std::vector<std::string>{"box:error:无法读取所选词库文件!"});
    Click(Controls().btnAdd);
    EXPECT_EQ(Controls().editLevel->text(), "2");
}

}  // namespace
}  // namespace glossimo::test

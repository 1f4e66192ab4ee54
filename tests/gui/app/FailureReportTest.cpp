#include <QCoreApplication>
#include <QTest>
#include <stdexcept>

#include "WindowFixture.h"
#include "game/texts/Messages.h"
#include "ui/GameApplication.h"

namespace glossimo::test {
namespace {

GameApplication& App() {
    return *static_cast<GameApplication*>(QCoreApplication::instance());
}

class FailureReport : public ::testing::Test {
  protected:
    void SetUp() override {
        App().SetFailureReport([this](const QString& text) { reports.push_back(text); });
    }
    void TearDown() override { App().SetFailureReport({}); }

    void ClickThrowing(const std::function<void()>& failing) {
        PanelButton button(QStringLiteral("关于"), nullptr);
        button.resize(73, 24);
        QObject::connect(&button, &PanelButton::clicked, failing);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    std::vector<QString> reports;
};

TEST_F(FailureReport, FailureInAClickHandlerIsShownAndTheNextClickWorks) {
    ClickThrowing([] { throw std::runtime_error("文件坏了"); });
    EXPECT_EQ(reports, (std::vector<QString>{"文件坏了", "文件坏了"}));
}

// The rules throw their own texts as the formatting tool does.
TEST_F(FailureReport, RulesTextIsShownReadably) {
    ClickThrowing([] { throw std::runtime_error(Texts().formatReadFailed.toStdString()); });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), "无法读取所选词库文件!");
}

TEST_F(FailureReport, FailureOfUnknownKindIsStillReported) {
    ClickThrowing([] { throw 42; });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), "未知错误");
}

TEST_F(FailureReport, GuardedStepReportsItsFailure) {
    bool after = false;
    App().RunGuarded([] { throw std::runtime_error("start-up failed"); });
    App().RunGuarded([&after] { after = true; });
    EXPECT_EQ(reports, std::vector<QString>{"start-up failed"});
    EXPECT_TRUE(after);
}

class FormattingFailure : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        App().SetFailureReport([this](const QString& text) { reports.push_back(text); });
        WriteCatalogue({"不存在的词库"});
        Launch();
    }
    void TearDown() override {
        App().SetFailureReport({});
        WindowFixture::TearDown();
    }

    std::vector<QString> reports;
};

TEST_F(FormattingFailure, IsReportedAndTheGameRunsOn) {
    QMetaObject::invokeMethod(Controls().buttonFormat, "click", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports.front().isEmpty());
    Click(Controls().btnAdd);
    EXPECT_EQ(Controls().editLevel->text(), "2");
}

}  // namespace
}  // namespace glossimo::test

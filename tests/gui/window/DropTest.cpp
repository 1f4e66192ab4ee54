#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "WindowFixture.h"

namespace glossimo::test {
namespace {

class DropTest : public WindowFixture {
  protected:
    // Drags the URLs over the window and drops them; whether the window took the drag.
    bool Drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = Form().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &drop);
        return drop.isAccepted();
    }

    QUrl Source(const char* name, const std::string& utf8) const {
        WriteFile(name, utf8);
        return QUrl::fromLocalFile(QString::fromStdString((WorkDir() / name).string()));
    }

    QString Message() const { return Controls().messageArea->Label()->text(); }
};

TEST_F(DropTest, ADroppedFileBecomesTheChosenLibraryAndPlaysWithItsIpa) {
    Launch();
    std::string csv = "中文,English\n";
    for (int n = 10; n < 28; ++n)
        csv += "船" + std::to_string(n) + ",ʃɪp" + std::to_string(n) + "\n";
    ASSERT_TRUE(Drop({Source("音標.csv", csv)}));
    EXPECT_EQ(Message(),
              QString::fromUtf8("《音標》：导入18对，跳过0行，表头1行，格式：CSV（逗号分隔）"));
    EXPECT_EQ(Controls().comboLib->currentText(), QString::fromUtf8("音標"));

    Click(Controls().buttonStart);
    EXPECT_GE(CellShowing("ʃɪp12"), 0);
    EXPECT_GE(CellShowing("船12"), 0);
}

TEST_F(DropTest, ADropDuringAChallengeIsRefused) {
    Launch();
    Click(Controls().buttonStart);
    EXPECT_TRUE(Drop({Source("words.txt", "a/甲\n")}));
    EXPECT_EQ(Message(), QString::fromUtf8("挑战进行中，不能导入词库!"));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              MessageArea::kErrorColour);
    EXPECT_EQ(Controls().comboLib->count(), 2);
}

TEST_F(DropTest, LinksThatAreNoLocalFilesAreNotTaken) {
    Launch();
    EXPECT_FALSE(Drop({QUrl("https://example.org/words.csv")}));
    EXPECT_EQ(Controls().comboLib->count(), 2);
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <map>

#include "WindowFixture.h"

namespace glossimo::test {
namespace {

class DropTest : public WindowFixture {
  protected:
    // Drags the URLs over the window and drops them; whether the window took the drag.
    bool Drop(const QList<QUrl>& urls) {
        // The URLs travel as MIME data, and the same object is used for both events, as in one
        // real drag.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = Form().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &enter);
        // A window that refuses the drag-enter never gets the drop, so this returns false without
        // sending it.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &drop);
        return drop.isAccepted();
    }

    QUrl Source(const char* name, const std::string& utf8) const {
        WriteFile(name, utf8);
        // The file is written into the work folder and returned as a local-file URL, the kind a
        // file manager drags.
        return QUrl::fromLocalFile(QString::fromStdString((WorkDir() / name).string()));
    }

    QString Message() const { return Controls().messageArea->Label()->text(); }

    // Every file under Lib with its bytes.
    std::map<QString, QByteArray> LibFolder() const {
        // Keyed by full path; a snapshot taken before a drop and compared after it shows that no
        // library was added, removed or changed.
        std::map<QString, QByteArray> files;
        const QString lib = QString::fromStdString((WorkDir() / "Lib").string());
        for (QDirIterator it(lib, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile file(it.next());
            // EXPECT rather than ASSERT: a file that fails to open is still listed, with empty
            // bytes, and the walk goes on.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[file.fileName()] = file.readAll();
        }
        return files;
    }

    // A pipe dropped as a word list: its reading waits until FeedSlowSource writes into it,
    // so the import is as slow as the test wishes.
    QUrl SlowSource(const char* name) {
        // mkfifo makes a named pipe readable and writable by the owner only; a reader of it blocks
        // until data or end-of-file arrives. The path is kept for FeedSlowSource.
        slowSource_ = WorkDir() / name;
        EXPECT_EQ(mkfifo(slowSource_.c_str(), 0600), 0);
        return QUrl::fromLocalFile(QString::fromStdString(slowSource_.string()));
    }
    void FeedSlowSource(const QByteArray& bytes) const {
        // Opening a FIFO for writing blocks until a reader has it open; when QFile closes at the
        // end of this scope, the reader sees end-of-file after the bytes.
        QFile pipe(QString::fromStdString(slowSource_.string()));
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write(bytes);
    }

    // Runs `answer` on the progress box once it shows, during the drop's import, then lets
    // the slow source end. The source ends anyway after a while, so that a box that never
    // shows fails the test instead of hanging it.
    void WhenProgressShows(std::function<void(QProgressDialog&)> answer) {
        // The counter and the function live in shared pointers so every rescheduled copy of the
        // poll shares them; the poll captures its own pointer so that it can queue itself again.
        auto waited = std::make_shared<int>(0);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, answer, waited, poll] {
            QProgressDialog* box = Form().findChild<QProgressDialog*>("ProgressBox");
            // Once the box is visible, its title is recorded and `answer` runs, then one line is
            // fed and the pipe closed, which lets the import finish.
            if (box != nullptr && box->isVisible()) {
                shownTitle = box->windowTitle();
                answer(*box);
                FeedSlowSource("apple/苹果\n");
            } else if (++*waited > 300) {
                FeedSlowSource("apple/苹果\n");
            } else {
                QTimer::singleShot(20, *poll);
            }
        };
        // The first poll runs from the event loop, so the box can be answered only if events are
        // processed while the drop's import is running.
        QTimer::singleShot(20, *poll);
    }

    // Title of the progress box as the poll saw it; empty if it never showed.
    QString shownTitle;

  private:
    std::filesystem::path slowSource_;
};

TEST_F(DropTest, ADroppedFileBecomesTheChosenLibraryAndPlaysWithItsIpa) {
    Launch();
    std::string csv = "中文,English\n";
    // n runs from 10 to 27, giving the 18 pairs in the expected message; the first line is the one
    // header row it counts.
    for (int n = 10; n < 28; ++n)
        csv += "船" + std::to_string(n) + ",ʃɪp" + std::to_string(n) + "\n";
    ASSERT_TRUE(Drop({Source("音標.csv", csv)}));
    EXPECT_EQ(Message(),
              QString::fromUtf8("《音標》：导入18对，跳过0行，表头1行，格式：CSV（逗号分隔）"));
    EXPECT_EQ(Controls().comboLib->currentText(), QString::fromUtf8("音標"));

    Click(Controls().buttonStart);
    // CellShowing returns a non-negative cell when some cell shows the text, here for both the IPA
    // side and the Chinese side.
    EXPECT_GE(CellShowing("ʃɪp12"), 0);
    EXPECT_GE(CellShowing("船12"), 0);
}

TEST_F(DropTest, ASlowImportShowsItsProgressAndEnds) {
    Launch();
    WhenProgressShows([](QProgressDialog&) {});
    // The single line fed after the empty answer becomes the one imported pair, and the library
    // takes its name from the file.
    ASSERT_TRUE(Drop({SlowSource("slow.txt")}));
    EXPECT_EQ(shownTitle, QString::fromUtf8("正在导入词库"));
    EXPECT_EQ(Message(),
              QString::fromUtf8("《slow》：导入1对，跳过0行，格式：词库行（单词/释义）"));
    EXPECT_EQ(Controls().comboLib->currentText(), QString::fromUtf8("slow"));
    // The progress box is gone as a child of the form once the import is over.
    EXPECT_EQ(Form().findChild<QProgressDialog*>("ProgressBox"), nullptr);
}

TEST_F(DropTest, ACancelledImportLeavesTheLibraryFolderAsItWas) {
    Launch();
    const std::map<QString, QByteArray> before = LibFolder();
    WhenProgressShows([](QProgressDialog& box) {
        // The cancel button is found as the box's push button and clicked while the pipe is still
        // open.
        QPushButton* cancel = box.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    ASSERT_TRUE(Drop({SlowSource("slow.txt")}));
    EXPECT_EQ(shownTitle, QString::fromUtf8("正在导入词库"));
    EXPECT_EQ(Message(), QString::fromUtf8("导入已取消，没有写入任何词库。"));
    EXPECT_EQ(LibFolder(), before);
    // Two libraries are listed at launch; after the cancel there is still no third.
    EXPECT_EQ(Controls().comboLib->count(), 2);
}

// Logging out or `kill` during an import stops it: the game closes without waiting for the
// whole file, and writes no library.
TEST_F(DropTest, AStopSignalDuringAnImportStopsItAndWritesNothing) {
    Launch();
    const std::map<QString, QByteArray> before = LibFolder();
    // The session-end close is requested from inside the import, while the pipe is still unfed.
    WhenProgressShows([this](QProgressDialog&) { Form().CloseForSessionEnd(); });
    ASSERT_TRUE(Drop({SlowSource("slow.txt")}));
    EXPECT_TRUE(Form().ClosedForSessionEnd());
    EXPECT_EQ(LibFolder(), before);
}

TEST_F(DropTest, AListDroppedAgainKeepsTheLibraryFolderAndTheInformationColour) {
    Launch();
    ASSERT_TRUE(Drop({Source("words.txt", "give up  放弃\napple 苹果\n")}));
    EXPECT_EQ(Message(), QString::fromUtf8("《words》：导入2对，跳过0行，格式：空格分隔"));
    const std::map<QString, QByteArray> before = LibFolder();
    // The same name and the same lines are dropped again: the message names the existing library,
    // stays in the information colour, and nothing is rewritten.
    ASSERT_TRUE(Drop({Source("words.txt", "give up  放弃\napple 苹果\n")}));
    EXPECT_EQ(Message(), QString::fromUtf8("与《words》相同，没有重复导入：words.txt"));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              MessageArea::kInfoColour);
    EXPECT_EQ(LibFolder(), before);
    // Two libraries at launch plus the one added by the first drop.
    EXPECT_EQ(Controls().comboLib->count(), 3);
}

// The imported file's line stays in the information colour; the failed file's line is in a box.
TEST_F(DropTest, AFailedFileOfADropIsShownInAnErrorBox) {
    Launch();
    // Nothing is written at this path, so reading it fails while the other file of the same drop
    // still imports.
    const QUrl missing =
        QUrl::fromLocalFile(QString::fromStdString((WorkDir() / "missing.csv").string()));
    ASSERT_TRUE(Drop({Source("words.txt", "a/甲\n"), missing}));
    EXPECT_EQ(Message(),
              QString::fromUtf8("《words》：导入1对，跳过0行，格式：词库行（单词/释义）"));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              MessageArea::kInfoColour);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().kind, ShownBox::Kind::Error);
    EXPECT_EQ(dialogs.shown.back().text, "无法读取文件：missing.csv");
}

TEST_F(DropTest, ADropDuringAChallengeIsRefused) {
    Launch();
    Click(Controls().buttonStart);
    // The window still takes the drop (true), but answers it with an error in the message area and
    // adds no library.
    EXPECT_TRUE(Drop({Source("words.txt", "a/甲\n")}));
    EXPECT_EQ(Message(), QString::fromUtf8("挑战进行中，不能导入词库!"));
    EXPECT_EQ(Controls().messageArea->Label()->palette().color(QPalette::WindowText),
              MessageArea::kErrorColour);
    EXPECT_EQ(Controls().comboLib->count(), 2);
}

TEST_F(DropTest, LinksThatAreNoLocalFilesAreNotTaken) {
    Launch();
    // A web URL is not a local file, so Drop returns false and the library list stays as it was.
    EXPECT_FALSE(Drop({QUrl("https://example.org/words.csv")}));
    EXPECT_EQ(Controls().comboLib->count(), 2);
}

}  // namespace
}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>

#include "RowName.h"
#include "app/SingleInstance.h"

namespace glossimo {
namespace {

// Each test uses its own temporary folder as the game folder, so locks never meet across tests.
class SingleInstanceTest : public ::testing::Test {
  protected:
    std::filesystem::path Folder() const { return folder_.path().toStdString(); }

  private:
    QTemporaryDir folder_;
};

TEST_F(SingleInstanceTest, TheFirstGameHoldsTheFolderAndALaterOneFindsItHeld) {
    SingleInstance first(Folder());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Ours);
    SingleInstance second(Folder());
    // While first lives, a second claim on the same folder fails, even from the same process.
    EXPECT_EQ(second.ClaimFolder(), SingleInstance::Claim::HeldByAnother);

    QTemporaryDir otherFolder;
    SingleInstance elsewhere(otherFolder.path().toStdString());
    // A claim on a different folder does not depend on the claim held here.
    EXPECT_EQ(elsewhere.ClaimFolder(), SingleInstance::Claim::Ours) << "one game per folder";
}

TEST_F(SingleInstanceTest, TheFolderIsFreeAgainOnceItsGameHasEnded) {
    { SingleInstance(Folder()).ClaimFolder(); }
    SingleInstance next(Folder());
    EXPECT_EQ(next.ClaimFolder(), SingleInstance::Claim::Ours);
}

// A game that crashed left its lock behind: the process it names is gone.
TEST_F(SingleInstanceTest, ALockLeftByAGameThatDiedIsTakenOver) {
    // The process is started and waited out so its pid is known and names no running process.
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // The lock written here holds the pid, a program name and the host name, one per line. The
    // claim must see the pid's process is gone and take the lock.
    std::ofstream(Folder() / ".glossimo.lock") << pid << "\nglossimo\n"
                                               << QSysInfo::machineHostName().toStdString() << "\n";
    SingleInstance next(Folder());
    EXPECT_EQ(next.ClaimFolder(), SingleInstance::Claim::Ours);
}

// A game that closed its window but hangs on its way out still runs and holds its lock, but no
// longer listens: the next start takes the folder over.
TEST_F(SingleInstanceTest, ALockWhoseGameNoLongerListensIsTakenOver) {
    // The sleeping process is alive and named in the lock, but it answers no requests.
    QProcess stuck;
    stuck.start("sleep", {"30"});
    ASSERT_TRUE(stuck.waitForStarted());
    std::ofstream(Folder() / ".glossimo.lock") << stuck.processId() << "\nsleep\n"
                                               << QSysInfo::machineHostName().toStdString() << "\n";
    SingleInstance next(Folder());
    // Although the named process still runs, the folder is claimed because nobody answers.
    EXPECT_EQ(next.ClaimFolder(), SingleInstance::Claim::Ours);
    // The request reaches next, the new holder, which shows that taking over also starts
    // listening.
    EXPECT_TRUE(SingleInstance::Tell(Folder(), SingleInstance::Request::Raise));
    // Killing and waiting keeps the sleep from outliving the test.
    stuck.kill();
    stuck.waitForFinished();
}

TEST_F(SingleInstanceTest, AFolderWithoutRoomForALockLeavesTheGameRunningUnlocked) {
    // No lock can be written under folders that do not exist. The claim reports Unavailable, which
    // the test name reads as running without a lock.
    SingleInstance game(Folder() / "not" / "there");
    EXPECT_EQ(game.ClaimFolder(), SingleInstance::Claim::Unavailable);
}

// Pairs a request with the signal it must raise in the game that holds the folder.
struct RequestCase {
    const char* name;
    SingleInstance::Request request;
    // A pointer to the signal member, which QSignalSpy takes directly.
    void (SingleInstance::*signal)();
};

class RequestTest : public SingleInstanceTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTest, ReachesTheGameThatHoldsTheFolder) {
    SingleInstance game(Folder());
    ASSERT_EQ(game.ClaimFolder(), SingleInstance::Claim::Ours);
    // One spy follows the expected signal. Two more count both signals so a wrong or extra one
    // shows.
    QSignalSpy asked(&game, GetParam().signal);
    QSignalSpy raise(&game, &SingleInstance::raiseRequested);
    QSignalSpy reload(&game, &SingleInstance::reloadCatalogueRequested);
    ASSERT_TRUE(SingleInstance::Tell(Folder(), GetParam().request));
    ASSERT_TRUE(asked.wait(2000));
    // Handles any events still pending, so a second signal emitted later would also be counted.
    QCoreApplication::processEvents();
    // Across both signals exactly one is seen, so each request raises only its own signal.
    EXPECT_EQ(raise.size() + reload.size(), 1) << "one request, one signal";
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTest,
                         ::testing::Values(RequestCase{"Raise", SingleInstance::Request::Raise,
                                                       &SingleInstance::raiseRequested},
                                           RequestCase{"ReloadCatalogue",
                                                       SingleInstance::Request::ReloadCatalogue,
                                                       &SingleInstance::reloadCatalogueRequested}),
                         test::RowName());

// An import run from a terminal with a TMPDIR of its own still finds the running game.
TEST_F(SingleInstanceTest, RequestsReachTheGameWhateverTheTemporaryFolder) {
    // Saves TMPDIR, or notes it was unset, so it can be restored afterwards.
    const std::optional<QByteArray> savedTmpDir =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    QTemporaryDir gameTemp;
    QTemporaryDir importTemp;
    // The game claims with one TMPDIR and Tell runs with another, so the two must meet without
    // depending on TMPDIR.
    qputenv("TMPDIR", gameTemp.path().toUtf8());
    SingleInstance game(Folder());
    ASSERT_EQ(game.ClaimFolder(), SingleInstance::Claim::Ours);
    qputenv("TMPDIR", importTemp.path().toUtf8());
    QSignalSpy reload(&game, &SingleInstance::reloadCatalogueRequested);
    const bool told = SingleInstance::Tell(Folder(), SingleInstance::Request::ReloadCatalogue);
    // TMPDIR is restored before the assertions, since a failed ASSERT returns at once and would
    // leave it changed.
    savedTmpDir ? qputenv("TMPDIR", *savedTmpDir) : qunsetenv("TMPDIR");
    ASSERT_TRUE(told);
    EXPECT_TRUE(reload.wait(2000));
}

TEST_F(SingleInstanceTest, NobodyAnswersWhenNoGameRuns) {
    // With no claim on the folder, Tell finds nobody and returns false.
    EXPECT_FALSE(SingleInstance::Tell(Folder(), SingleInstance::Request::ReloadCatalogue));
}

}  // namespace
}  // namespace glossimo

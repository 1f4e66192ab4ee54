// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "app/ShutdownSignals.h"

namespace glossimo {
namespace {

// Each test runs once for SIGTERM and once for SIGINT, named Term and Int.
class ShutdownSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(ShutdownSignalsTest, SignalArrivesThroughTheEventLoop) {
    ShutdownSignals watcher;
    ASSERT_TRUE(watcher.Watching());
    QSignalSpy received(&watcher, &ShutdownSignals::received);
    // The raised signal must come out as the Qt signal received. The spy sees it only while wait
    // runs the event loop, and the signal number is its first argument.
    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_TRUE(received.wait(2000));
    EXPECT_EQ(received.takeFirst().at(0).toInt(), GetParam());
}

TEST_P(ShutdownSignalsTest, PreviousHandlingReturnsWhenTheWatcherEnds) {
    // Ignoring the signal first lets the check tell whether destroying the watcher put this
    // disposition back.
    std::signal(GetParam(), SIG_IGN);
    { ShutdownSignals watcher; }
    struct sigaction restored {};
    ::sigaction(GetParam(), nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, SIG_IGN);
    // Puts back the default so later tests start from the usual handling.
    std::signal(GetParam(), SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

}  // namespace
}  // namespace glossimo

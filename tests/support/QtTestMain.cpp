// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "audio/ProcessEnd.h"

int main(int argc, char** argv) {
    // Test discovery runs the program at build time, where no display is guaranteed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    // The tests that played sounds would otherwise risk hanging in Qt Multimedia's teardown.
    glossimo::EndProcessSkippingStaticTeardown(status);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/GameApplication.h"

// The game's own application object, so that failures leaving event handlers reach its report.
int main(int argc, char** argv) {
    // Test discovery runs the program at build time, where no display is guaranteed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    glossimo::GameApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

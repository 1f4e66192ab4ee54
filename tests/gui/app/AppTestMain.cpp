#include <gtest/gtest.h>

#include "ui/GameApplication.h"

// The game's own application object, so that failures leaving event handlers reach its report.
int main(int argc, char** argv) {
    glossimo::GameApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

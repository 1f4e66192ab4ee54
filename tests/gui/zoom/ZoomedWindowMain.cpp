/*
 * Runs the zoomed-window tests in a process where a stored zoom of 150% is applied before the
 * GameApplication is built.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/StartupZoom.h"
#include "settings/Settings.h"
#include "ui/GameApplication.h"

// A player folder whose settings ask for 150%, applied before the application object exists.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Clears any scale factor inherited from the environment before the stored zoom is applied.
    qunsetenv("QT_SCALE_FACTOR");
    {
        QTemporaryDir player;
        const std::filesystem::path folder = player.path().toStdString();
        glossimo::SaveSettingsFile(folder / glossimo::kSettingsFileName,
                                   glossimo::SettingsStore({"Left=19", "Top=7", "Zoom=150"}));
        glossimo::ApplyStoredZoom(folder);
    }
    glossimo::GameApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

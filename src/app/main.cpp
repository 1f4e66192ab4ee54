// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <QDir>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/ImportCommand.h"
#include "app/QtTranslation.h"
#include "app/ShutdownSignals.h"
#include "app/SingleInstance.h"
#include "app/StandardRandom.h"
#include "app/SystemClock.h"
#include "audio/DeferredSounds.h"
#include "audio/MediaMusicPlayer.h"
#include "audio/ProcessEnd.h"
#include "audio/QtSpeechEngine.h"
#include "audio/SoundBank.h"
#include "common/Release.h"
#include "ui/FirstPaintWatch.h"
#include "ui/FontSubstitutes.h"
#include "ui/FormMain.h"
#include "ui/GameApplication.h"
#include "ui/WindowTitle.h"
#include "ui/boxes/MessageBoxes.h"
#include "ui/links/DesktopLinks.h"
#include "ui/screen/Screens.h"

namespace {

// The game reads and writes its files in the player's own folder, which starts as a copy of
// the shipped data, so the player's settings and records never land in the installation.
std::filesystem::path PrepareWorkingFolder() {
    const std::filesystem::path player = glossimo::PlayerDataFolder();
    const std::filesystem::path executableDir =
        QCoreApplication::applicationDirPath().toStdString();
    if (const auto shipped = glossimo::ShippedDataFolder(executableDir)) {
        glossimo::SeedDataFolder(*shipped, player);
    }
    std::error_code error;
    std::filesystem::create_directories(player, error);
    QDir::setCurrent(QString::fromStdString(player.string()));
    return player;
}

// The game in its window, from the application object to the end of its event loop; every
// file is saved and closed when it returns. The exit status.
int RunGame(int argc, char** argv) {
    // Qt's other media backend crashes on this platform's audio stack; GStreamer plays music
    // reliably with or without a sound device, so an outside choice is overridden.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    glossimo::GameApplication app(argc, argv);
    QCoreApplication::setApplicationName(glossimo::kWindowTitle);
    QGuiApplication::setDesktopFileName(
        QString::fromLatin1(glossimo::kAppId.data(), glossimo::kAppId.size()));
    glossimo::InstallQtTranslation(app);
    glossimo::RegisterFontSubstitutes();
    const std::filesystem::path workDir = PrepareWorkingFolder();
    glossimo::SingleInstance instance(workDir);
    if (instance.ClaimFolder() == glossimo::SingleInstance::Claim::HeldByAnother) {
        return glossimo::HandOverToRunningGame(workDir, std::cerr);
    }

    glossimo::MessageBoxes boxes;
    app.SetFailureReport([&boxes](const QString& text) { boxes.FailureBox(text); });
    // The effects load the audio stack, which the window's first frame does not need.
    glossimo::DeferredSounds sounds([] { return std::make_unique<glossimo::SoundBank>(); });
    glossimo::QtSpeechEngine speech;
    glossimo::MediaMusicPlayer music;
    glossimo::SystemClock clock;
    glossimo::StandardRandom random;
    glossimo::DesktopLinks links;
    glossimo::DesktopScreens screens;
    glossimo::FormMain form({{boxes, sounds, speech, music, clock, random}, links, screens},
                            workDir);
    boxes.SetOwner(&form);
    const glossimo::FirstPaintWatch firstPaint(form);
    // The sounds and the memory of cards are ready after the first frame, which needs neither.
    QObject::connect(&firstPaint, &glossimo::FirstPaintWatch::painted, &form, [&sounds, &form] {
        sounds.MakeReady();
        form.OpenMemory();
    });
    QObject::connect(&music, &glossimo::MediaMusicPlayer::notified, &form,
                     &glossimo::FormMain::MusicNotified);
    // Logging out, `kill` and Ctrl+C close the game as its close button does, minus the web page.
    glossimo::ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &glossimo::ShutdownSignals::received, &form,
                     &glossimo::FormMain::CloseForSessionEnd);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     &glossimo::FormMain::CloseForSessionEnd);
    QObject::connect(&instance, &glossimo::SingleInstance::raiseRequested, &form,
                     &glossimo::FormMain::BringToFront);
    QObject::connect(&instance, &glossimo::SingleInstance::reloadCatalogueRequested, &form,
                     &glossimo::FormMain::CatalogueChanged);
    app.RunGuarded([&form] { form.Start(); });
    // A stop during a start-up box has closed the game already; the window stays unshown.
    if (form.ClosedForSessionEnd()) return 0;
    form.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before, and instead of, any window, and before the working
    // folder moves, so that relative file names mean what the player typed.
    if (const auto command = glossimo::ReadCommandLine(glossimo::ArgumentList(argc, argv),
                                                       std::filesystem::current_path())) {
        const QCoreApplication app(argc, argv);
        if (command->action != glossimo::CommandLine::Action::Import) {
            return glossimo::PrintCommandLineText(*command, std::cout, std::cerr);
        }
        const std::filesystem::path workDir = PrepareWorkingFolder();
        // Progress only where a person watches it: scripts read the same lines as ever.
        std::ostream* terminal = isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr;
        const int status =
            glossimo::RunImportCommand(command->import, workDir, std::cout, std::cerr, terminal);
        glossimo::SingleInstance::Tell(workDir, glossimo::SingleInstance::Request::ReloadCatalogue);
        return status;
    }
    glossimo::EndProcessSkippingStaticTeardown(RunGame(argc, argv));
}

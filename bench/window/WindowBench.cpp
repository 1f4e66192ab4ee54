// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "PlayerFolder.h"
#include "audio/DeferredSounds.h"
#include "audio/MediaMusicPlayer.h"
#include "audio/QtSpeechEngine.h"
#include "audio/SoundBank.h"
#include "fakes/IdleMusic.h"
#include "fakes/ListeningSpeech.h"
#include "fakes/RecordingLinks.h"
#include "fakes/RecordingSounds.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/SteppingClock.h"
#include "fakes/SteppingRandom.h"
#include "records/ScoreBook.h"
#include "settings/Settings.h"
#include "ui/FirstPaintWatch.h"
#include "ui/FontSubstitutes.h"
#include "ui/FormMain.h"
#include "ui/panels/PanelButton.h"
#include "ui/screen/Screens.h"

namespace glossimo {
namespace {

// A working folder as a returning player has it: one 18-pair library, selected by the
// settings, and an empty record file.
class BenchFolder {
  public:
    BenchFolder() {
        const test::PlayerFolder player(Path());
        player.WriteCatalogue({"测试词库"});
        player.WriteLibrary("测试词库", test::PlayerFolder::NumberedLines(18, 10));
        Settings settings;
        settings.music = false;
        settings.wordLib = 0;
        player.WriteSettings(settings);
        player.WriteFile(kScoreFileName, "");
    }
    std::filesystem::path Path() const { return folder_.path().toStdString(); }

  private:
    QTemporaryDir folder_;
};

struct BenchPorts {
    test::EventLog log;
    test::ScriptedDialogs dialogs{log};
    test::RecordingSounds sounds{log};
    test::ListeningSpeech speech;
    test::IdleMusic music;
    test::SteppingClock clock;
    test::SteppingRandom random;
    test::RecordingLinks links;
    DesktopScreens screens;
    FormMainPorts Ports() {
        return {{dialogs, sounds, speech, music, clock, random}, links, screens};
    }
};

// The time to paint a window that has never been painted, built anew for every iteration.
template <typename MakeWindow>
void FirstPaint(benchmark::State& state, MakeWindow make) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> window = make();
        state.ResumeTiming();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_BareWidgetFirstPaint(benchmark::State& state) {
    FirstPaint(state, [] {
        auto widget = std::make_unique<QWidget>();
        widget->setFixedSize(753, 521);
        return widget;
    });
}
BENCHMARK(BM_BareWidgetFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FormMainFirstPaint(benchmark::State& state) {
    const bool dealt = state.range(0) != 0;
    BenchFolder folder;
    BenchPorts ports;
    FirstPaint(state, [&]() -> std::unique_ptr<QWidget> {
        auto form = std::make_unique<FormMain>(ports.Ports(), folder.Path());
        form->Start();
        if (dealt) emit form->Controls().buttonStart->clicked();
        return form;
    });
    state.SetLabel(dealt ? "a dealt board" : "after start-up");
}
BENCHMARK(BM_FormMainFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A program's start up to the first frame of its window: the application object, fonts,
// pictures and, for the game, its files. The child process is this program itself, run with
// "--first-paint=<mode>" and the working folder; it says "painted" once the frame is drawn,
// and the time until then is what counts (not its shut-down). Seconds; negative on failure.
double SecondsToFirstPaint(const QString& mode, const QString& workDir) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {"--first-paint=" + mode, workDir});
    const bool painted = child.waitForReadyRead(10'000);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    child.waitForFinished();
    return painted && child.exitCode() == 0 ? seconds : -1;
}

void BM_StartToFirstPaint(benchmark::State& state) {
    const QString mode = state.range(0) != 0 ? "form" : "bare";
    const BenchFolder folder;
    const QString workDir = QString::fromStdString(folder.Path().string());
    for (auto _ : state) {
        const double seconds = SecondsToFirstPaint(mode, workDir);
        if (seconds < 0) state.SkipWithError("the child program failed");
        state.SetIterationTime(seconds);
    }
    state.SetLabel(mode == "form" ? "the game's window" : "a bare widget");
}
BENCHMARK(BM_StartToFirstPaint)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// The game as it starts for a player, with its real sound, speech and music engines, against
// a bare widget of the window's size, run in turns so that both meet the same machine load.
// The counters give the mean of each in milliseconds and their ratio.
void BM_GameStartAgainstBareWidget(benchmark::State& state) {
    const BenchFolder folder;
    const QString workDir = QString::fromStdString(folder.Path().string());
    double bare = 0;
    double game = 0;
    for (auto _ : state) {
        const double bareSeconds = SecondsToFirstPaint("bare", workDir);
        const double gameSeconds = SecondsToFirstPaint("game", workDir);
        if (bareSeconds < 0 || gameSeconds < 0) state.SkipWithError("a child program failed");
        bare += bareSeconds;
        game += gameSeconds;
        state.SetIterationTime(gameSeconds);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / runs * 1000;
    state.counters["game_ms"] = game / runs * 1000;
    state.counters["ratio"] = game / bare;
    std::printf("start to first paint: game %.1f ms, bare widget %.1f ms, ratio %.2fx\n",
                game / runs * 1000, bare / runs * 1000, game / bare);
}
BENCHMARK(BM_GameStartAgainstBareWidget)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// Says so and quits once the watched window has painted its first frame.
class FirstFrameWatch : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

int ShowUntilFirstPaint(int argc, char** argv, const QString& mode,
                        const std::filesystem::path& workDir) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");  // as the game does
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    BenchPorts ports;
    // The engines the game itself makes, in its order: before the window, which uses them
    // until it is gone.
    std::unique_ptr<DeferredSounds> sounds;
    std::unique_ptr<QtSpeechEngine> speech;
    std::unique_ptr<MediaMusicPlayer> music;
    std::unique_ptr<QWidget> window;
    if (mode == "game") {
        sounds = std::make_unique<DeferredSounds>([] { return std::make_unique<SoundBank>(); });
        speech = std::make_unique<QtSpeechEngine>();
        music = std::make_unique<MediaMusicPlayer>();
        auto form = std::make_unique<FormMain>(
            FormMainPorts{{ports.dialogs, *sounds, *speech, *music, ports.clock, ports.random},
                          ports.links,
                          ports.screens},
            workDir);
        form->Start();
        auto* firstPaint = new FirstPaintWatch(*form, form.get());
        QObject::connect(firstPaint, &FirstPaintWatch::painted, [&sounds] { sounds->MakeReady(); });
        window = std::move(form);
    } else if (mode == "form") {
        auto form = std::make_unique<FormMain>(ports.Ports(), workDir);
        form->Start();
        window = std::move(form);
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(753, 521);
    }
    FirstFrameWatch watch;
    window->installEventFilter(&watch);
    window->show();
    return app.exec();
}

}  // namespace
}  // namespace glossimo

int main(int argc, char** argv) {
    const QString firstPaint = QStringLiteral("--first-paint=");
    if (argc == 3 && QString::fromLocal8Bit(argv[1]).startsWith(firstPaint)) {
        return glossimo::ShowUntilFirstPaint(
            argc, argv, QString::fromLocal8Bit(argv[1]).mid(firstPaint.size()), argv[2]);
    }
    QApplication app(argc, argv);
    glossimo::RegisterFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

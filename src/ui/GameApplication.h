// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>

namespace glossimo {

// The application object. The rules report their failures through the game's boxes; a step
// run guarded (the start-up) has a failure that escapes it reported with its text instead.
class GameApplication : public QApplication {
    Q_OBJECT

  public:
    using FailureReport = std::function<void(const QString& text)>;

    GameApplication(int& argc, char** argv);

    // Until a report is set, failures go to the standard error stream.
    void SetFailureReport(FailureReport report) { report_ = std::move(report); }

    // Runs `step`; a failure inside it is reported instead of passed on.
    void RunGuarded(const std::function<void()>& step);

  private:
    void Report(const QString& text);

    FailureReport report_;
};

}  // namespace glossimo

#pragma once

#include <QApplication>
#include <functional>

namespace glossimo {

// The application object. A failure (an exception) that leaves an event handler is reported
// with its text and the game runs on; no failure ends the program.
class GameApplication : public QApplication {
    Q_OBJECT

  public:
    using FailureReport = std::function<void(const QString& text)>;

    GameApplication(int& argc, char** argv);

    // Until a report is set, failures go to the standard error stream.
    void SetFailureReport(FailureReport report) { report_ = std::move(report); }

    // Runs `step`; a failure inside it is reported instead of passed on.
    void RunGuarded(const std::function<void()>& step);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void Report(const QString& text);

    FailureReport report_;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/ProgressBox.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>

namespace glossimo {
namespace {
// Every 100 ms the timer copies the worker's last step into the box.
constexpr int kRefreshMs = 100;

// What the worker last told, kept until the window's thread shows it.
class SharedProgress : public WorkProgress {
  public:
    // Called on the worker thread. The mutex makes done, total and text change together against
    // ShowOn, which reads them on the window's thread.
    void Step(int done, int total, const QString& what) override {
        const std::lock_guard lock(mutex_);
        done_ = done;
        total_ = total;
        what_ = what;
    }
    // The flag is atomic, so the worker can poll it often without taking the mutex.
    bool Cancelled() const override { return cancelled_; }
    void Cancel() { cancelled_ = true; }

    void ShowOn(QProgressDialog& box) const {
        const std::lock_guard lock(mutex_);
        box.setMaximum(total_);
        box.setValue(done_);
        box.setLabelText(what_);
    }

  private:
    mutable std::mutex mutex_;
    int done_ = 0;
    int total_ = 0;
    QString what_;
    std::atomic<bool> cancelled_ = false;
};
}  // namespace

bool ProgressBox::Run(const QString& title, const std::function<void(WorkProgress&)>& work) {
    SharedProgress progress;
    QProgressDialog box(window_);
    box.setObjectName("ProgressBox");
    box.setWindowTitle(title);
    box.setCancelButtonText(QString::fromUtf8("取消"));
    box.setWindowModality(Qt::WindowModal);
    // Without these two calls the box would reset or close itself when done reaches total. Here
    // only the end of the thread ends the wait.
    box.setAutoReset(false);
    box.setAutoClose(false);
    box.setMinimumDuration(kShowAfterMs);
    // Captures the local progress and box by reference, so it is cleared at the end of Run, before
    // they go. A CancelRunning call after that does nothing.
    cancelRunning_ = [&] {
        progress.Cancel();
        box.hide();
    };
    QObject::connect(&box, &QProgressDialog::canceled, &box, cancelRunning_);

    QTimer refresh;
    refresh.setInterval(kRefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, &box, [&] {
        // Once cancelled, the hidden box is no longer fed, so setValue cannot bring it back.
        if (!progress.Cancelled()) progress.ShowOn(box);
    });

    const std::unique_ptr<QThread> worker(QThread::create([&] { work(progress); }));
    // Wakes the loop below when the work is over.
    QObject::connect(worker.get(), &QThread::finished, &box, [] {});
    worker->start();
    refresh.start();
    while (!worker->isFinished()) {
        // While the box is hidden (before it first shows, or after a cancel), user input is left
        // unprocessed, so the window cannot be used during the work.
        const QEventLoop::ProcessEventsFlags input =
            box.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        // WaitForMoreEvents sleeps until an event arrives. The refresh timer and the finished
        // connection above supply such events.
        QEventLoop().processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    // Joins the thread before the unique_ptr destroys it.
    worker->wait();
    cancelRunning_ = nullptr;
    return !progress.Cancelled();
}

void ProgressBox::CancelRunning() {
    if (cancelRunning_) cancelRunning_();
}

}  // namespace glossimo

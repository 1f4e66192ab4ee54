// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace glossimo {

// Turns SIGTERM and SIGINT (the end of a session, Ctrl+C in a terminal, `kill`) into the Qt
// signal `received`, delivered by the event loop of the thread that created the object, so the
// game can close in order instead of dying. The handlers are installed by the constructor and
// the previous ones restored by the destructor. Only one may exist at a time: the operating
// system's handler reaches it through one process-wide pipe.
class ShutdownSignals : public QObject {
    Q_OBJECT

  public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

    // False when the pipe could not be made; the signals then keep their previous handling.
    bool Watching() const { return notifier_ != nullptr; }

  signals:
    void received(int signalNumber);

  private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShutdownSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace glossimo {

namespace {

// A signal handler may only do async-signal-safe work: it writes the signal's number into this
// pipe, and the event loop reads it on the other end.
int signalPipe[2] = {-1, -1};

void WriteToPipe(int signalNumber) {
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void Install(int signalNumber, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, previous);
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(signalPipe[0] < 0);
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::Drain);
    Install(SIGTERM, &previousTerm_);
    Install(SIGINT, &previousInt_);
}

ShutdownSignals::~ShutdownSignals() {
    if (!notifier_) return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    delete notifier_;
    for (int& end : signalPipe) {
        ::close(end);
        end = -1;
    }
}

void ShutdownSignals::Drain() {
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) emit received(byte);
}

}  // namespace glossimo

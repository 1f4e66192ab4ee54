// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

namespace glossimo {

// The steps of one file's import, as progress names them.
enum class ImportPhase { Reading, Decoding, Writing };

// Who follows the reading of one file, and may stop it; called on the thread that reads. Every
// member may be left empty. The readers ask `stopRequested` every megabyte read or unpacked and
// between their passes over the decoded text, so that a stop ends the reading well within a
// second. A read that the system itself holds up (a pipe nobody writes to) is not interrupted.
struct ImportWatch {
    // A phase starts: Reading (the file's bytes), then Decoding (their words).
    std::function<void(ImportPhase)> phaseStarted;
    // `done` of `total` bytes of the current phase are over: the file's bytes while reading, a
    // package's unpacked bytes of the entry being read while decoding (total 0 when unknown).
    std::function<void(qint64 done, qint64 total)> progressed;
    // True once the reading should end: it then gives Refusal::Stopped.
    std::function<bool()> stopRequested;

    void Started(ImportPhase phase) const {
        if (phaseStarted) phaseStarted(phase);
    }
    void Progressed(qint64 done, qint64 total) const {
        if (progressed) progressed(done, total);
    }
    bool Stopped() const { return stopRequested && stopRequested(); }
};

}  // namespace glossimo

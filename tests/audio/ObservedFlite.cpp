// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObservedFlite.h"

#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>

namespace glossimo::test {

bool FliteRecord::SpokeToTheEnd() const {
    // Gives up after 20000 ms.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const std::size_t seen = states.size();
        // An ending is the last two states being Speaking then Ready, in that order.
        const bool ended = seen >= 2 && states[seen - 2] == TtsEngine::State::Speaking &&
                           states[seen - 1] == TtsEngine::State::Ready;
        // On an apparent ending, waits 300 ms and requires that no new state arrived. A retry that
        // starts the text again would otherwise pass as the end. Without an ending, polls every 20
        // ms.
        QTest::qWait(ended ? 300 : 20);
        if (ended && states.size() == seen) return true;
    }
    return false;
}

long FliteRecord::Errors() const {
    return std::count(states.begin(), states.end(), TtsEngine::State::Error);
}

ObservedFlite::ObservedFlite(FliteRecord& record) : record_(record) {
    // The state is recorded before it is re-emitted, so anyone listening to this wrapper already
    // finds it in the record. The connection is tied to this object and ends with it.
    connect(&flite_, &TtsEngine::stateChanged, this, [this](State state) {
        record_.states.push_back(state);
        emit stateChanged(state);
    });
}

void ObservedFlite::Say(const QString& text, double rate) {
    // Noted before handing over, so every try, retries included, appears in texts.
    record_.texts.push_back(text);
    flite_.Say(text, rate);
}

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFakes.h"

#include <QDate>
#include <algorithm>

namespace glossimo::test {

// Records each text in `spoken`; SpeakAtOnce ends up here as well.
bool ListeningSpeech::Speak(const QString& text) {
    spoken.append(text);
    return true;
}

VoiceChoice ListeningSpeech::Voices() {
    if (installedVoices.isEmpty()) return {};
    // A voice that is unset or not installed falls back to the first installed one; with none
    // installed, the choice is empty.
    return {installedVoices, installedVoices.contains(voice) ? voice : installedVoices.front()};
}

bool IdleMusic::Open(const std::filesystem::path& file) {
    opened.push_back(file);
    // Each opened file starts paused until Play() is called.
    playing_ = false;
    return true;
}

int SteppingClock::Next() const {
    now_ = (now_ + stepMs) % 86'400'000;
    return now_;
}

QString SteppingClock::LocalDateTime() const {
    const QDate day = QDate(2026, 1, 1).addDays(datesRead_++);
    return day.toString(Qt::ISODate) + QStringLiteral("T10:00:00");
}

int SteppingRandom::Below(int bound) {
    next_ += 7;
    return static_cast<int>(next_ % static_cast<std::uint32_t>(bound));
}

void FixedScreens::UseOneScreen(QSize size, int panel) {
    // The bottom `panel` pixels are cut off: 2560×1440 with 40 leaves 2560×1400, used as the one
    // screen and as the whole area.
    const QRect free(QPoint(0, 0), QSize(size.width(), size.height() - panel));
    areas = {{free}, free};
}

}  // namespace glossimo::test

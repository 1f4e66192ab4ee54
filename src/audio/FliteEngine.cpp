// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/FliteEngine.h"

namespace glossimo {

// Asks for the engine by its plugin name "flite"; each state change is translated through FromQt
// and re-emitted.
FliteEngine::FliteEngine() : speech_(QStringLiteral("flite")) {
    connect(&speech_, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { emit stateChanged(FromQt(state)); });
    // An empty name matches no voice, so this selects kDefaultVoice when it is an installed
    // English voice.
    UseVoice(QString());
}

TtsEngine::State FliteEngine::CurrentState() const {
    return FromQt(speech_.state());
}

void FliteEngine::Say(const QString& text, double rate) {
    // The rate goes to the engine before each text; QTextToSpeech takes it in the range -1 to 1.
    speech_.setRate(rate);
    speech_.say(text);
}

void FliteEngine::Stop() {
    speech_.stop();
}

QStringList FliteEngine::EnglishVoices() const {
    QStringList names;
    // Filters by language only, so English voices of every country are all listed.
    for (const QVoice& voice : speech_.availableVoices()) {
        if (voice.locale().language() == QLocale::English) names.append(voice.name());
    }
    return names;
}

QString FliteEngine::UseVoice(const QString& name) {
    const std::optional<QVoice> chosen = EnglishVoice(name);
    // An unknown or non-English name falls back to the default voice; with neither found, the
    // voice stays as it was.
    const std::optional<QVoice> voice =
        chosen ? chosen : EnglishVoice(QString::fromLatin1(kDefaultVoice));
    if (voice) speech_.setVoice(*voice);
    return speech_.voice().name();
}

std::optional<QVoice> FliteEngine::EnglishVoice(const QString& name) const {
    for (const QVoice& voice : speech_.availableVoices()) {
        if (voice.name() == name && voice.locale().language() == QLocale::English) return voice;
    }
    return std::nullopt;
}

// A paused engine still holds its text, so it counts as speaking.
TtsEngine::State FliteEngine::FromQt(QTextToSpeech::State state) {
    switch (state) {
        case QTextToSpeech::Ready:
            return State::Ready;
        case QTextToSpeech::Error:
            return State::Error;
        case QTextToSpeech::Speaking:
        case QTextToSpeech::Paused:
            break;
    }
    return State::Speaking;
}

}  // namespace glossimo

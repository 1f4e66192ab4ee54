#include "audio/FliteEngine.h"

namespace glossimo {

FliteEngine::FliteEngine() : speech_(QStringLiteral("flite")) {
    connect(&speech_, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { emit stateChanged(FromQt(state)); });
}

TtsEngine::State FliteEngine::CurrentState() const {
    return FromQt(speech_.state());
}

void FliteEngine::Say(const QString& text, double rate) {
    speech_.setRate(rate);
    speech_.say(text);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/QtSpeechEngine.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>
#include <array>

#include "audio/FliteEngine.h"
#include "audio/SpeechRate.h"

namespace glossimo {
namespace {

// Rate offsets tried in turn after a failure. Whether a text fails depends on the exact rate
// in no regular way; some texts fail at every step of 0.01 around a rate but play at offsets
// between those steps, hence the mix.
constexpr std::array kNudges{0.01,  -0.01,  0.02,  -0.02,  0.004, -0.004,
                             0.013, -0.013, 0.007, -0.007, 0.017, -0.017};

}  // namespace

QtSpeechEngine::QtSpeechEngine(EngineFactory makeEngine, std::chrono::milliseconds settleTime)
    : makeEngine_(std::move(makeEngine)) {
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(settleTime);
    connect(&settleTimer_, &QTimer::timeout, this, &QtSpeechEngine::Settle);
    // A retry starts from the event loop, not inside the engine's own signal: the engine may
    // still be winding down the failed text.
    retryTimer_.setSingleShot(true);
    retryTimer_.setInterval(0);
    connect(&retryTimer_, &QTimer::timeout, this, &QtSpeechEngine::Retry);
}

QtSpeechEngine::~QtSpeechEngine() = default;

QtSpeechEngine::EngineFactory QtSpeechEngine::DefaultFactory() {
    return [] { return std::make_unique<FliteEngine>(); };
}

bool QtSpeechEngine::HasOutputDevice() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool QtSpeechEngine::Open() {
    Close();
    engine_ = makeEngine_();
    if (engine_ == nullptr || engine_->CurrentState() == TtsEngine::State::Error) {
        engine_.reset();
        return false;
    }
    engine_->UseVoice(voice_);
    connect(engine_.get(), &TtsEngine::stateChanged, this, &QtSpeechEngine::EngineStateChanged);
    return true;
}

void QtSpeechEngine::Close() {
    settleTimer_.stop();
    retryTimer_.stop();
    pending_.reset();
    engine_.reset();
}

bool QtSpeechEngine::SetSpeed(int speed) {
    if (engine_ == nullptr || engine_->CurrentState() == TtsEngine::State::Error) return false;
    if (!IsBusy()) rate_ = SpeedToRate(speed);
    return true;
}

bool QtSpeechEngine::Speak(const QString& text) {
    if (engine_ == nullptr) return false;
    if (IsBusy()) return true;
    return Start(text, /*afterCut=*/false);
}

bool QtSpeechEngine::SpeakAtOnce(const QString& text) {
    if (engine_ == nullptr) return false;
    return Start(text, StopSpeaking());
}

bool QtSpeechEngine::Start(const QString& text, bool afterCut) {
    if (engine_->CurrentState() == TtsEngine::State::Error) return false;
    if (text.trimmed().isEmpty()) return true;  // flite fails on a text with nothing to say
    pending_ = PendingText{text};
    pending_->afterCut = afterCut;
    SayPending(rate_);
    return true;
}

// Forgets the text in progress and stops the engine, also when it has not yet reported that
// it speaks the text; true when it still reports speaking afterwards, that is, it will report
// the stop later.
bool QtSpeechEngine::StopSpeaking() {
    const bool handedOver = pending_.has_value();
    settleTimer_.stop();
    retryTimer_.stop();
    pending_.reset();
    if (!handedOver && engine_->CurrentState() != TtsEngine::State::Speaking) return false;
    engine_->Stop();
    return engine_->CurrentState() == TtsEngine::State::Speaking;
}

void QtSpeechEngine::UseVoice(const QString& name) {
    voice_ = name;
    if (engine_ != nullptr) engine_->UseVoice(voice_);
}

// Without an open engine, one is made only to be asked.
VoiceChoice QtSpeechEngine::Voices() {
    std::unique_ptr<TtsEngine> asked;
    TtsEngine* engine = engine_.get();
    if (engine == nullptr) {
        asked = makeEngine_();
        engine = asked.get();
    }
    if (engine == nullptr) return {};
    VoiceChoice choice;
    choice.inUse = engine->UseVoice(voice_);
    choice.installed = engine->EnglishVoices();
    return choice;
}

// The engine reports that it speaks only a moment after Say, so a text handed over counts as
// being spoken until the engine has finished with it.
bool QtSpeechEngine::IsBusy() const {
    return pending_.has_value() || engine_->CurrentState() == TtsEngine::State::Speaking;
}

void QtSpeechEngine::SayPending(double rate) {
    pending_->started = false;
    pending_->failed = false;
    settleTimer_.start();
    engine_->Say(pending_->text, std::clamp(rate, -1.0, 1.0));
}

void QtSpeechEngine::EngineStateChanged(TtsEngine::State state) {
    if (!pending_) return;
    switch (state) {
        case TtsEngine::State::Speaking:
            pending_->started = true;
            settleTimer_.stop();
            break;
        case TtsEngine::State::Error:
            pending_->failed = true;
            settleTimer_.start();
            break;
        case TtsEngine::State::Ready:
            if (pending_->afterCut && !pending_->started) {
                pending_->afterCut = false;
                break;
            }
            Settle();
            break;
    }
}

// The engine is done with the text, or has stopped answering about it. Only the streaming
// fault is worth a retry: the engine had started and then failed. A text it could not start on
// would fail again.
void QtSpeechEngine::Settle() {
    settleTimer_.stop();
    if (pending_ && pending_->started && pending_->failed &&
        pending_->nudgesTried < kNudges.size()) {
        retryTimer_.start();
        return;
    }
    pending_.reset();
}

void QtSpeechEngine::Retry() {
    if (!pending_ || engine_ == nullptr) return;
    SayPending(rate_ + kNudges[pending_->nudgesTried++]);
}

}  // namespace glossimo

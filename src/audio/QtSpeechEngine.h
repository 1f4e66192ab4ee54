// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "audio/TtsEngine.h"
#include "game/ports/SpeechEngine.h"

namespace glossimo {

// The read-aloud engine over Qt TextToSpeech's flite voice.
//
// A text is handed over only while the engine is idle; one that arrives while it speaks is
// dropped. Flite in Qt 6.4 fails on some texts at some rates ("Audio streaming error."): the
// sound is cut before it starts and the engine goes back to ready. The same text then usually
// plays at a rate a hair faster or slower, so after such a failure the text is said again with
// the rate nudged, a few values in turn, each try started from the event loop. A text that
// fails at every nudge is not spoken. A text said at once is the exception to the rule of
// dropping: it cuts off the one being spoken.
class QtSpeechEngine : public QObject, public SpeechEngine {
  public:
    using EngineFactory = std::function<std::unique_ptr<TtsEngine>()>;

    // `settleTime`: how long to wait for the engine to confirm a text (start speaking, or come
    // back after a failure) before taking it as finished, so that an engine that never
    // answers cannot silence the game for good.
    // Makes the flite engine.
    static EngineFactory DefaultFactory();

    explicit QtSpeechEngine(EngineFactory makeEngine = DefaultFactory(),
                            std::chrono::milliseconds settleTime = std::chrono::seconds(2));
    ~QtSpeechEngine() override;

    bool HasOutputDevice() const override;
    bool Open() override;
    void Close() override;
    bool SetSpeed(int speed) override;
    bool Speak(const QString& text) override;
    bool SpeakAtOnce(const QString& text) override;
    void UseVoice(const QString& name) override;
    VoiceChoice Voices() override;

  private:
    struct PendingText {
        QString text;
        std::size_t nudgesTried = 0;
        bool started = false;  // the engine began to speak it
        bool failed = false;   // and then reported an error
        // The text it cut off was still winding down: the engine's report that it stopped
        // comes before it starts on this one.
        bool afterCut = false;
    };

    bool IsBusy() const;
    bool Start(const QString& text, bool afterCut);
    bool StopSpeaking();
    void SayPending(double rate);
    void EngineStateChanged(TtsEngine::State state);
    void Settle();
    void Retry();

    EngineFactory makeEngine_;
    std::unique_ptr<TtsEngine> engine_;
    double rate_ = 0.0;
    QString voice_;  // as the player chose it; the engine falls back when it lacks it
    std::optional<PendingText> pending_;
    QTimer settleTimer_;
    QTimer retryTimer_;
};

}  // namespace glossimo

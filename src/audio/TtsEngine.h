#pragma once

#include <QObject>
#include <QString>

namespace glossimo {

// The few things the speech wrapper needs of a text-to-speech engine, so that a scripted engine
// can stand in for the real one in tests. States change asynchronously after Say.
class TtsEngine : public QObject {
    Q_OBJECT

  public:
    enum class State { Ready, Speaking, Error };
    Q_ENUM(State)

    using QObject::QObject;

    virtual State CurrentState() const = 0;
    // Speaks at the given rate: -1 slowest, 0 the voice's own pace, 1 fastest.
    virtual void Say(const QString& text, double rate) = 0;

  signals:
    void stateChanged(glossimo::TtsEngine::State state);
};

}  // namespace glossimo

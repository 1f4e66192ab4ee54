// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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
    // Cuts off the text being spoken; the engine then reports Ready.
    virtual void Stop() = 0;
    // The English voices installed, by name.
    virtual QStringList EnglishVoices() const = 0;
    // Speaks from now on with the named voice, or with the engine's default voice when no
    // English voice has that name; returns the name of the voice in use.
    virtual QString UseVoice(const QString& name) = 0;

  signals:
    void stateChanged(glossimo::TtsEngine::State state);
};

}  // namespace glossimo

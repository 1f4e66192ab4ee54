// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <chrono>
#include <filesystem>
#include <memory>

#include "game/ports/MusicPlayer.h"

namespace glossimo {

// The background-music player over QMediaPlayer (GStreamer backend) and the default output.
// The player and its output are made at the first call that needs them: loading the media
// stack is slow, and the game's window should not wait for it.
//
// `notified` is emitted when a play runs to its end and when one is cut short (paused, or
// replaced by opening another file); it is always posted to the event loop, never emitted
// from inside a call. Position and length are in milliseconds and equal after a play has run
// to its end.
class MediaMusicPlayer : public QObject, public MusicPlayer {
    Q_OBJECT

  public:
    // The share of full volume the music plays at, linear. Music sits under the speech and
    // the effects: recorded from the sound server, the shipped tracks at full volume came out
    // 2.6 dB louder (RMS) than words read aloud; at this volume the words stand 7.7 dB above
    // the loudest track.
    static constexpr float kVolume = 0.3F;

    // `loadTimeout`: how long Open waits for the media layer to accept or reject a file.
    explicit MediaMusicPlayer(std::chrono::milliseconds loadTimeout = std::chrono::seconds(5));
    ~MediaMusicPlayer() override;

    // Waits, running the event loop without user input, until the file is loaded or refused.
    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Pause() override;
    bool IsPlaying() const override;
    long long Position() const override;
    long long Length() const override;
    // What the output is set to, 0..1.
    float Volume() const { return output_ ? output_->volume() : kVolume; }

  signals:
    void notified();

  private:
    QMediaPlayer& Player();
    bool WaitUntilLoaded();
    void MediaStatusChanged(QMediaPlayer::MediaStatus status);
    void PostNotification();
    void Deliver();

    std::chrono::milliseconds loadTimeout_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool atEnd_ = false;
    bool loading_ = false;
    bool heldBack_ = false;  // a notification that came due while a file was loading
};

}  // namespace glossimo

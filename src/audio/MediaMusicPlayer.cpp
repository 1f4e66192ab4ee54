// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/MediaMusicPlayer.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace glossimo {
namespace {

// Settled means the backend has reached a verdict on the source: anything but still loading or
// empty.
bool IsSettled(QMediaPlayer::MediaStatus status) {
    return status != QMediaPlayer::LoadingMedia && status != QMediaPlayer::NoMedia;
}

// InvalidMedia, StalledMedia and EndOfMedia are settled but count as not playable.
bool IsPlayable(QMediaPlayer::MediaStatus status) {
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::BufferedMedia;
}

}  // namespace

MediaMusicPlayer::MediaMusicPlayer(std::chrono::milliseconds loadTimeout)
    : loadTimeout_(loadTimeout) {}

MediaMusicPlayer::~MediaMusicPlayer() = default;

QMediaPlayer& MediaMusicPlayer::Player() {
    // The output and player are created on first use and kept for the object's life.
    if (player_ != nullptr) return *player_;
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(kVolume);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            &MediaMusicPlayer::MediaStatusChanged);
    return *player_;
}

bool MediaMusicPlayer::Open(const std::filesystem::path& file) {
    if (IsPlaying()) PostNotification();
    // Stopping and clearing the source first leaves no old track behind when the new file is
    // refused.
    Player().stop();
    player_->setSource(QUrl());
    atEnd_ = false;
    const QFileInfo info(file);
    // A missing or unreadable file is refused before the backend sees it, leaving the player
    // empty.
    if (!info.isFile() || !info.isReadable()) return false;
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (WaitUntilLoaded()) return true;
    player_->setSource(QUrl());
    return false;
}

// Meanwhile the player's own notifications are held back: the player is between two files,
// and the game would read a length of 0 as a play that has run to its end.
bool MediaMusicPlayer::WaitUntilLoaded() {
    loading_ = true;
    // A status already settled skips the loop; otherwise the nested loop quits on a settled status
    // or after loadTimeout_, whichever comes first.
    if (!IsSettled(player_->mediaStatus())) {
        QEventLoop loop;
        connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop,
                [&loop](QMediaPlayer::MediaStatus status) {
                    if (IsSettled(status)) loop.quit();
                });
        QTimer::singleShot(loadTimeout_, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    loading_ = false;
    // A notification that came due during the wait is posted again now, so it is delayed, not
    // lost.
    if (heldBack_) {
        heldBack_ = false;
        PostNotification();
    }
    return IsPlayable(player_->mediaStatus());
}

void MediaMusicPlayer::Play() {
    atEnd_ = false;
    Player().play();
}

void MediaMusicPlayer::Pause() {
    if (!IsPlaying()) return;
    player_->pause();
    PostNotification();
}

bool MediaMusicPlayer::IsPlaying() const {
    return player_ != nullptr && player_->playbackState() == QMediaPlayer::PlayingState;
}

// The backend may stop its clock a few milliseconds short of the duration.
long long MediaMusicPlayer::Position() const {
    if (player_ == nullptr) return 0;
    // After EndOfMedia the length is reported, so position equals length at the end.
    return atEnd_ ? Length() : player_->position();
}

long long MediaMusicPlayer::Length() const {
    return player_ != nullptr ? player_->duration() : 0;
}

void MediaMusicPlayer::MediaStatusChanged(QMediaPlayer::MediaStatus status) {
    if (status != QMediaPlayer::EndOfMedia) return;
    atEnd_ = true;
    PostNotification();
}

void MediaMusicPlayer::PostNotification() {
    // Queued, so Deliver runs from the event loop after the current call returns.
    QMetaObject::invokeMethod(this, &MediaMusicPlayer::Deliver, Qt::QueuedConnection);
}

void MediaMusicPlayer::Deliver() {
    // Deliver may run inside the nested loop of WaitUntilLoaded; it is then deferred through
    // heldBack_.
    if (loading_) {
        heldBack_ = true;
        return;
    }
    emit notified();
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <array>

#include "game/ports/Background.h"
#include "ui/background/BlendBuffers.h"

namespace glossimo {

// The picture behind the board cells: five backgrounds in turn, the pair lines of a round
// written unseen onto the current one, and the software cross-fade to the next background.
// The window shows BoardPicture() and repaints on boardPictureChanged(); on fadeFinished()
// it tells the rules, which deal the next round while a challenge runs.
class BoardBackground : public QObject, public Background {
    Q_OBJECT

  public:
    static constexpr int kSourceCount = 5;
    static constexpr QSize kBoardSize{733, 349};
    static constexpr int kTickMilliseconds = 30;

    // Sources of another size or format are brought to the board's size and 24-bit format,
    // and a missing one becomes black, so the blend always works on three equal pictures.
    explicit BoardBackground(const std::array<QImage, kSourceCount>& sources,
                             QObject* parent = nullptr);

    const QImage& BoardPicture() const { return boardPicture_; }
    const BlendBuffers& Buffers() const { return buffers_; }
    int BackgroundCounter() const { return backgroundCounter_; }

    void WritePairLine(int row, const QString& line) override;
    void ShowRoundSummary() override;
    void ShowNextBackground() override;
    void DropPairLines() override;
    bool IsFading() const override;

  public slots:
    // One step of the fade; TimerBlend calls it every 30 ms, tests call it directly.
    void Tick();

  signals:
    void boardPictureChanged();
    void fadeFinished();

  private:
    static QImage FitToBoard(const QImage& source);
    void DrawFrame();
    void FinishFade();

    std::array<QImage, kSourceCount> sources_;
    BlendBuffers buffers_;
    QImage boardPicture_;
    int backgroundCounter_ = 0;
    QTimer timerBlend_;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/background/BoardBackground.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRgb>
#include <cstring>

namespace glossimo {

namespace {

// Each tick raises the blend level by 2, so ticks 0 to 128 draw levels 0, 2, ... 256, which is 129
// frames. Ticks 129 to 159 draw nothing and only hold the finished picture. On tick 159 the level
// reaches 320 and the fade ends, so a fade lasts 160 ticks, 4.8 s at 30 ms. Tick() compares with
// ==, so 320 must stay a multiple of the step.
constexpr int kLevelStep = 2;
constexpr int kLastDrawnLevel = 256;
constexpr int kFadeEndLevel = 320;

constexpr int kPairLineLeft = 16;
constexpr int kPairLineTop = 10;
constexpr int kPairLineSpacing = 18;

QFont PairLineFont() {
    QFont font(QStringLiteral("Georgia"));
    font.setBold(true);
    font.setPixelSize(14);
    return font;
}

constexpr QRgb kPairLineColour = qRgb(255, 255, 0);

// Row by row, because the destination may carry a different row padding than the source.
void CopyPixels(const QImage& from, QImage& to) {
    // Three bytes a pixel in Format_RGB888. A 733-pixel row is 2199 bytes, while QImage pads each
    // line to a multiple of 4, so only the pixel bytes are copied and the padding is skipped.
    const auto rowBytes = static_cast<std::size_t>(from.width()) * 3;
    for (int row = 0; row < from.height(); ++row) {
        // scanLine() on the destination detaches it once if its data is shared, for example after
        // ShowRoundSummary() assigned it.
        std::memcpy(to.scanLine(row), from.constScanLine(row), rowBytes);
    }
}

}  // namespace

BoardBackground::BoardBackground(const std::array<QImage, kSourceCount>& sources, QObject* parent)
    : QObject(parent), timerBlend_(this) {
    for (int i = 0; i < kSourceCount; ++i) {
        // Every stored source is now of board size and RGB888, so the blend never meets mismatched
        // rows.
        sources_[i] = FitToBoard(sources[i]);
    }
    // Counter 0 stands for source 0, so the first ShowNextBackground() moves on to source 1.
    boardPicture_ = sources_[0];
    buffers_.SetBlendSize(kBoardSize.width(), kBoardSize.height());
    // Current starts sharing the board picture's data, and the first painting on it detaches it.
    buffers_.Current = boardPicture_;
    timerBlend_.setObjectName(QStringLiteral("TimerBlend"));
    timerBlend_.setInterval(kTickMilliseconds);
    connect(&timerBlend_, &QTimer::timeout, this, &BoardBackground::Tick);
}

QImage BoardBackground::FitToBoard(const QImage& source) {
    if (source.isNull()) {
        QImage black(kBoardSize, QImage::Format_RGB888);
        black.fill(Qt::black);
        return black;
    }
    // A source already of board size is kept as it is, and any other is stretched without keeping
    // its aspect ratio.
    const QImage sized =
        source.size() == kBoardSize
            ? source
            : source.scaled(kBoardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sized.convertToFormat(QImage::Format_RGB888);
}

void BoardBackground::WritePairLine(int row, const QString& line) {
    // Painting goes into Current, not the shown picture, so pair lines stay unseen until
    // ShowRoundSummary().
    QPainter painter(&buffers_.Current);
    painter.setFont(PairLineFont());
    painter.setPen(QColor(kPairLineColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QPoint topLeft(kPairLineLeft, kPairLineSpacing * row + kPairLineTop);
    // drawText takes the baseline, so the font's ascent is added to the top. For row 2 the top is
    // 18 × 2 + 10 = 46.
    const int baseline = topLeft.y() + painter.fontMetrics().ascent();
    painter.drawText(QPoint(topLeft.x(), baseline), line);
}

void BoardBackground::ShowRoundSummary() {
    boardPicture_ = buffers_.Current;
    emit boardPictureChanged();
}

void BoardBackground::ShowNextBackground() {
    ++backgroundCounter_;
    // Counter 1 picks source 1, and counter 5 wraps back to source 0.
    buffers_.Next = sources_[backgroundCounter_ % kSourceCount];
    buffers_.BlendLevel = 0;
    // start() restarts the timer if it is already running, so a new fade begins again from level
    // 0.
    timerBlend_.start();
}

void BoardBackground::DropPairLines() {
    buffers_.Current = boardPicture_;
}

bool BoardBackground::IsFading() const {
    return timerBlend_.isActive();
}

void BoardBackground::Tick() {
    if (!IsFading()) {
        // Tests call Tick() directly, so a call while no fade runs does nothing.
        return;
    }
    if (buffers_.BlendLevel <= kLastDrawnLevel) {
        DrawFrame();
    }
    buffers_.BlendLevel += kLevelStep;
    if (buffers_.BlendLevel == kFadeEndLevel) {
        FinishFade();
    }
}

void BoardBackground::DrawFrame() {
    buffers_.BlendFrame();
    // Copied, never assigned: sharing Output with the board picture would make the next frame
    // detach one of them, a full copy of the board every 30 ms.
    CopyPixels(buffers_.Output, boardPicture_);
    emit boardPictureChanged();
}

void BoardBackground::FinishFade() {
    timerBlend_.stop();
    // At level 256 the blend gives next × 256 >> 8, which is exactly Next, so the shown picture
    // already equals the new Current. Later pair lines are written onto the new background.
    buffers_.Current = buffers_.Next;
    emit fadeFinished();
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <vector>

#include "BackgroundTestSupport.h"
#include "ui/background/BoardBackground.h"

namespace glossimo {
namespace {

// 129 drawn frames plus 31 waiting ticks.
constexpr int kTicksPerFade = 160;
// Levels 0, 2, … 256 make 256 / 2 + 1 = 129 frames.
constexpr int kFramesPerFade = 129;

struct Frame {
    int level;
    QRgb boardColour;
};

class FadeTest : public testing::Test {
  protected:
    // Records every frame the board shows, with the level it was drawn at.
    void RecordFrames() {
        // Reads the level and colour when each frame is announced, so every frame is stored with
        // the level it was drawn at.
        QObject::connect(&background, &BoardBackground::boardPictureChanged, [this] {
            frames.push_back(
                {background.Buffers().BlendLevel, background.BoardPicture().pixel(0, 0)});
        });
    }

    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            background.Tick();
        }
    }

    BoardBackground background{test::PlainSources()};
    std::vector<Frame> frames;
};

TEST_F(FadeTest, TimerBlendRunsEveryThirtyMillisecondsOnlyDuringAFade) {
    // The timer is found by its object name, so renaming it would break this lookup.
    const auto* timer = background.findChild<QTimer*>(QStringLiteral("TimerBlend"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 30);
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(background.IsFading());

    background.ShowNextBackground();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(background.IsFading());
    // Starting a fade sets the level back to 0 before any tick.
    EXPECT_EQ(background.Buffers().BlendLevel, 0);
}

TEST_F(FadeTest, TheTimerDrivesTheFrames) {
    QSignalSpy frameSpy(&background, &BoardBackground::boardPictureChanged);
    background.ShowNextBackground();
    // No ticks are run by hand here; the running timer must draw a frame within a second.
    EXPECT_TRUE(frameSpy.wait(1000));
}

TEST_F(FadeTest, DrawsLevelsZeroToFullInStepsOfTwo) {
    RecordFrames();
    background.ShowNextBackground();
    Tick(kTicksPerFade);

    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kFramesPerFade));
    const QRgb from = test::SourceColour(0);
    const QRgb to = test::SourceColour(1);
    for (int i = 0; i < kFramesPerFade; ++i) {
        // Frame i is drawn at level 2i, so frame 128 is at level 256.
        const int level = 2 * i;
        EXPECT_EQ(frames[i].level, level);
        // Each channel is blended on its own with the reference formula.
        EXPECT_EQ(frames[i].boardColour, qRgb(test::ReferenceBlend(qRed(from), qRed(to), level),
                                              test::ReferenceBlend(qGreen(from), qGreen(to), level),
                                              test::ReferenceBlend(qBlue(from), qBlue(to), level)))
            << "frame at level " << level;
    }
}

TEST_F(FadeTest, DrawsEveryFrameIntoTheSamePictures) {
    background.ShowNextBackground();
    // One tick is run before the pointers are taken, so the first frame can set up the pictures it
    // then keeps using.
    background.Tick();
    const uchar* output = background.Buffers().Output.constBits();
    const uchar* board = background.BoardPicture().constBits();
    int framesElsewhere = 0;
    QObject::connect(&background, &BoardBackground::boardPictureChanged, [&] {
        // The bool adds 0 or 1 for each frame drawn into another buffer.
        framesElsewhere += background.Buffers().Output.constBits() != output ||
                           background.BoardPicture().constBits() != board;
    });
    // The remaining 159 ticks finish the fade.
    Tick(kTicksPerFade - 1);
    EXPECT_EQ(framesElsewhere, 0);
}

TEST_F(FadeTest, WaitsThirtyOneTicksAfterTheLastFrameBeforeItEnds) {
    RecordFrames();
    QSignalSpy finishedSpy(&background, &BoardBackground::fadeFinished);
    background.ShowNextBackground();

    // After 129 ticks every frame has been drawn.
    Tick(kFramesPerFade);
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(kFramesPerFade));
    // 30 more ticks draw nothing and do not end the fade.
    Tick(kTicksPerFade - kFramesPerFade - 1);
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(kFramesPerFade));
    EXPECT_EQ(finishedSpy.count(), 0);
    EXPECT_TRUE(background.IsFading());

    // The 160th tick ends the fade.
    Tick(1);
    EXPECT_EQ(finishedSpy.count(), 1);
    EXPECT_FALSE(background.IsFading());
    // The level keeps rising by 2 for each tick through the wait: 160 ticks · 2 = 320.
    EXPECT_EQ(background.Buffers().BlendLevel, 320);
}

TEST_F(FadeTest, EndsStoppedWithTheNewBackgroundAsCurrent) {
    bool fadingAtEnd = true;
    bool currentIsNextAtEnd = false;
    // Reads the state at the moment fadeFinished is emitted, not after the ticks return.
    QObject::connect(&background, &BoardBackground::fadeFinished, [&] {
        fadingAtEnd = background.IsFading();
        currentIsNextAtEnd = background.Buffers().Current == background.Buffers().Next;
    });
    background.ShowNextBackground();
    Tick(kTicksPerFade);

    EXPECT_FALSE(fadingAtEnd);
    EXPECT_TRUE(currentIsNextAtEnd);
    EXPECT_TRUE(background.BoardPicture() == background.Buffers().Next);
}

// The parameter says whether a whole fade has run before the tick.
class TickOutsideFadeTest : public FadeTest, public testing::WithParamInterface<bool> {};

TEST_P(TickOutsideFadeTest, ChangesNothing) {
    const bool afterAFade = GetParam();
    if (afterAFade) {
        background.ShowNextBackground();
        test::TickToEndOfFade(background);
    }
    const int level = background.Buffers().BlendLevel;
    QSignalSpy frameSpy(&background, &BoardBackground::boardPictureChanged);
    QSignalSpy finishedSpy(&background, &BoardBackground::fadeFinished);

    background.Tick();

    EXPECT_EQ(background.Buffers().BlendLevel, level);
    EXPECT_EQ(frameSpy.count(), 0);
    EXPECT_EQ(finishedSpy.count(), 0);
}

// A tick before any fade and a tick after a finished fade must both change nothing.
INSTANTIATE_TEST_SUITE_P(When, TickOutsideFadeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterAFade" : "BeforeAnyFade";
                         });

}  // namespace
}  // namespace glossimo

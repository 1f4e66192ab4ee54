#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "WindowFixture.h"

namespace glossimo::test {
namespace {

class ZoomedWindow : public WindowFixture {};

// The whole fixed layout grows by one factor: its logical geometry is the same as at 100%,
// and every logical pixel takes 1.5 device pixels. With GLOSSIMO_SCREENSHOT_DIR set the
// picture is also written there, to be looked at.
TEST_F(ZoomedWindow, KeepsItsLayoutAndDrawsItOneAndAHalfTimesLarger) {
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    Launch();
    Click(Controls().buttonStart);
    EXPECT_EQ(Form().size(), QSize(753, 521));
    EXPECT_EQ(Find("PanelMsg")->geometry(), QRect(497, 10, 246, 85));
    EXPECT_DOUBLE_EQ(Form().devicePixelRatioF(), 1.5);

    const QImage picture = Form().grab().toImage();
    EXPECT_NEAR(picture.width(), 753 * 1.5, 1);
    EXPECT_NEAR(picture.height(), 521 * 1.5, 1);
    const QString folder = qEnvironmentVariable("GLOSSIMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(folder + "/zoom-150.png"));
    }
}

}  // namespace
}  // namespace glossimo::test

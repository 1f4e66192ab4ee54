// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPictures.h"

#include "ui/Pictures.h"

namespace glossimo {

// Each picture comes from pictures::Load. A missing file leaves a null image in its slot rather
// than failing the load.
WindowPictures WindowPictures::Load() {
    WindowPictures loaded;
    // Backgrounds are numbered from 1: i = 0 loads background1.jpg, and so on up to
    // background5.jpg.
    for (int i = 0; i < kBackgroundCount; ++i) {
        // The fade blends 24-bit pictures; converting here spares the window's thread.
        loaded.backgrounds[i] = pictures::Load(QStringLiteral("background%1.jpg").arg(i + 1))
                                    .convertToFormat(QImage::Format_RGB888);
    }
    loaded.skins = {pictures::Load("skin-jade.bmp"), pictures::Load("skin-ruby.bmp"),
                    pictures::Load("skin-granite.bmp")};
    loaded.highlight = pictures::Load("skin-highlight.bmp");
    loaded.logo = pictures::Load("logo.jpg");
    loaded.messageBackdrop = pictures::Load("message-backdrop.jpg");
    loaded.cursor = pictures::Load("cursor-glass.png");
    loaded.icon = pictures::Load("icon.png");
    return loaded;
}

// Starts Load at once on a thread of its own. get() on the future waits only if decoding has not
// finished yet.
std::future<WindowPictures> WindowPictures::LoadMeanwhile() {
    return std::async(std::launch::async, &WindowPictures::Load);
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/GuidePages.h"

#include <QString>

namespace glossimo {

namespace {

QUrl Page(const std::filesystem::path& dataFolder, const char* fileName) {
    // A relative data folder is resolved against the current working directory at the time of the
    // call.
    const std::filesystem::path file = std::filesystem::absolute(dataFolder / "guide" / fileName);
    // lexically_normal() drops "." and ".." segments, so "data/../data/guide/index.html" becomes
    // "data/guide/index.html" before it turns into a file URL.
    return QUrl::fromLocalFile(QString::fromStdString(file.lexically_normal().string()));
}

}  // namespace

GuidePages GuidePages::In(const std::filesystem::path& dataFolder) {
    return {Page(dataFolder, "index.html"), Page(dataFolder, "updates.html"),
            Page(dataFolder, "news.html"), Page(dataFolder, "libraries.html")};
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

// The picture resources are compiled into this static library; nothing references them by
// symbol, so the linker would drop them unless they are registered explicitly.
static void RegisterPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace glossimo::pictures {

QImage Load(const QString& fileName) {
    static const bool registered = (RegisterPictureResources(), true);
    Q_UNUSED(registered);
    // Naming the format keeps the reader from loading every image plugin installed to ask it
    // whether it knows the picture, which costs more than reading all our pictures.
    QImageReader reader(QStringLiteral(":/pictures/") + fileName,
                        QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QCursor GlassCursor(const QImage& picture) {
    return QCursor(QPixmap::fromImage(picture), 9, 5);
}

}  // namespace glossimo::pictures

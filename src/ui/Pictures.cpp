#include "ui/Pictures.h"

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
    return QImage(QStringLiteral(":/pictures/") + fileName);
}

QCursor GlassCursor() {
    return QCursor(QPixmap::fromImage(Load("cursor-glass.png")), 9, 5);
}

}  // namespace glossimo::pictures

#include "ui/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace glossimo {

void RegisterFontSubstitutes() {
    const QStringList songFaces{"AR PL UMing CN", "Noto Serif CJK SC", "WenQuanYi Zen Hei"};
    QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("正体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {"Liberation Serif"});
    QFont::insertSubstitutions(QStringLiteral("Georgia"), {"Liberation Serif", "DejaVu Serif"});
}

}  // namespace glossimo

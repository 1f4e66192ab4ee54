#include "ui/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace glossimo {

void RegisterFontSubstitutes() {
    // Latin letters come first from a face in which l, 1 and I, and O and 0, are plainly told
    // apart, and whose widths match the Latin face of the original layout; the Chinese faces'
    // own Latin letters are a thin typewriter design ("tell" reads "te11"). Characters the
    // Latin face lacks, the Chinese ones among them, fall through to the Chinese faces.
    const QStringList songFaces{"Liberation Serif", "AR PL UMing CN", "Noto Serif CJK SC",
                                "WenQuanYi Zen Hei"};
    QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("正体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {"Liberation Serif"});
    QFont::insertSubstitutions(QStringLiteral("Georgia"), {"Liberation Serif", "DejaVu Serif"});
}

}  // namespace glossimo

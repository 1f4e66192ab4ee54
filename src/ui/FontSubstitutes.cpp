// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace glossimo {

void RegisterFontSubstitutes() {
    const QStringList songFaces{"AR PL UMing CN", "Noto Serif CJK SC", "WenQuanYi Zen Hei"};
    QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
    // "正体" draws the words on the board and in the message area. Their Latin letters come
    // from a face in which l, 1 and I, and O and 0, are plainly told apart and whose widths
    // match the Latin face of the original layout; the Chinese faces' own Latin letters are a
    // thin typewriter design ("tell" reads "te11"). Characters the Latin face lacks, the
    // Chinese ones among them, fall through to the Chinese faces. The controls' "宋体" keeps
    // the Chinese face throughout: their fixed rectangles are measured for its lines.
    QFont::insertSubstitutions(QStringLiteral("正体"), QStringList{"Liberation Serif"} + songFaces);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {"Liberation Serif"});
    QFont::insertSubstitutions(QStringLiteral("Georgia"), {"Liberation Serif", "DejaVu Serif"});
}

}  // namespace glossimo

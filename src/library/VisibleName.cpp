// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/VisibleName.h"

#include <QChar>
#include <QList>

namespace glossimo {

bool IsInvisibleInName(char32_t c) {
    // Chosen by general category: a tab (Cc) or a zero-width space (Cf) is removed, while ordinary
    // and ideographic spaces (Zs) are not and are left to the trimming.
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

QString VisibleName(const QString& name) {
    // Code points, not UTF-16 units, so a character beyond U+FFFF is judged whole.
    const QList<uint> all = name.toUcs4();  // UTF-32 code points
    QList<uint> kept;
    kept.reserve(all.size());
    for (const uint c : all) {
        if (!IsInvisibleInName(c)) kept.push_back(c);
    }
    // Trimming follows removal, so spaces behind a leading zero-width character go too.
    qsizetype begin = 0;
    qsizetype end = kept.size();
    while (begin < end && QChar::isSpace(kept[begin])) ++begin;
    while (end > begin && QChar::isSpace(kept[end - 1])) --end;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()) + begin,
                             end - begin);
}

}  // namespace glossimo

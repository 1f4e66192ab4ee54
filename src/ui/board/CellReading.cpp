// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/CellReading.h"

namespace glossimo {

namespace {

// The rules mark a cell only through its colour and face: the selection colour alone is a
// selection, together with the highlight face it is a matched pair waiting to vanish, and
// the highlight face alone is a hint.
QString StateWords(const BoardCell& cell) {
    if (!cell.visible) return QStringLiteral("已消去");
    const bool selectionColour = cell.colour == kSelectionColour;
    const bool highlighted = cell.face == CellFace::Highlight;
    if (selectionColour && highlighted) return QStringLiteral("已配对");
    if (selectionColour) return QStringLiteral("已选中");
    if (highlighted) return QStringLiteral("提示");
    return QString();
}

}  // namespace

QString CellReading(const BoardCell& cell) {
    if (cell.text.isEmpty()) return QStringLiteral("空位");
    QString reading =
        cell.text + QStringLiteral("，") +
        (cell.kind == CellRole::Word ? QStringLiteral("英文单词") : QStringLiteral("中文释义"));
    const QString state = StateWords(cell);
    if (!state.isEmpty()) reading += QStringLiteral("，") + state;
    return reading;
}

}  // namespace glossimo

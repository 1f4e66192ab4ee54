// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/CellFaces.h"

namespace glossimo {

CellFaces::CellFaces(const std::array<QImage, kSkinCount>& skins, const QImage& highlight)
    : highlight_(QPixmap::fromImage(highlight)) {
    // The pixmaps are converted once here, and UseSkin() only copies them.
    for (int i = 0; i < kSkinCount; ++i) skins_[i] = QPixmap::fromImage(skins[i]);
}

void CellFaces::UseSkin(int skin) {
    const bool known = skin >= 0 && skin < kSkinCount;
    // An unknown skin, for example -1 or 3, gives null pixmaps for both faces.
    normalFace_ = known ? skins_[skin] : QPixmap();
    highlightFace_ = known ? highlight_ : QPixmap();
}

const QPixmap& CellFaces::Face(CellFace face) const {
    // Every face other than Highlight gets the skin's block.
    return face == CellFace::Highlight ? highlightFace_ : normalFace_;
}

}  // namespace glossimo

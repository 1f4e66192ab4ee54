// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <array>

#include "game/board/BoardCell.h"

namespace glossimo {

// The pictures under the cell texts: the block of the chosen skin and the highlight face.
class CellFaces {
  public:
    static constexpr int kSkinCount = 3;

    CellFaces() = default;
    CellFaces(const std::array<QImage, kSkinCount>& skins, const QImage& highlight);

    // Skin 0 "美玉", 1 "红宝石", 2 "花岗石"; any other value leaves both faces empty, so the
    // cell panel's own surface shows behind the text.
    void UseSkin(int skin);
    const QPixmap& Face(CellFace face) const;

  private:
    std::array<QPixmap, kSkinCount> skins_;
    QPixmap highlight_;
    QPixmap normalFace_;
    QPixmap highlightFace_;
};

}  // namespace glossimo

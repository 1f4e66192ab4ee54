/*
 * Loads the three cell skins and the highlight picture once, at construction. Face hands out the
 * pixmaps that UseSkin last chose, so it returns null pixmaps until UseSkin gets a known index.
 */
#include "ui/CellFaces.h"

#include "ui/Pictures.h"

namespace glossimo {

CellFaces::CellFaces()
    : skins_{QPixmap::fromImage(pictures::Load("skin-jade.bmp")),
             QPixmap::fromImage(pictures::Load("skin-ruby.bmp")),
             QPixmap::fromImage(pictures::Load("skin-granite.bmp"))},
      highlight_(QPixmap::fromImage(pictures::Load("skin-highlight.bmp"))) {}

void CellFaces::UseSkin(int skin) {
    // An index outside 0 to kSkinCount-1, such as -1, clears both faces to null pixmaps rather
    // than reading past skins_.
    const bool known = skin >= 0 && skin < kSkinCount;
    normalFace_ = known ? skins_[skin] : QPixmap();
    highlightFace_ = known ? highlight_ : QPixmap();
}

const QPixmap& CellFaces::Face(CellFace face) const {
    return face == CellFace::Highlight ? highlightFace_ : normalFace_;
}

}  // namespace glossimo

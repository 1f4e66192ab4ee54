// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace glossimo {

// The three 24-bit pictures of the cross-fade and the blend between them. Current carries the
// pair lines of the running round; Next is the background being faded in; Output receives
// each frame.
class BlendBuffers {
  public:
    // Sizes Next to width x height, fixes RowBytes and RowCount from it, then gives Current
    // and Output the same size. Called once, when the board is set up.
    void SetBlendSize(int width, int height);

    // Output = (Current x (256 - BlendLevel) + Next x BlendLevel) >> 8, byte by byte, for
    // BlendLevel 0..256. Does nothing when a picture no longer has the size and format fixed
    // by SetBlendSize, so that a stray picture can never make it read past a row.
    void BlendFrame();

    QImage Next;
    QImage Current;
    QImage Output;
    int RowBytes = 0;
    int RowCount = 0;
    int BlendLevel = 0;

  private:
    bool Fits(const QImage& picture) const;
};

}  // namespace glossimo

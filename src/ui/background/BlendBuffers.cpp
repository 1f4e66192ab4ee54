// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/background/BlendBuffers.h"

#include "ui/background/BlendRow.h"

namespace glossimo {

namespace {

constexpr QImage::Format kBlendFormat = QImage::Format_RGB888;

}  // namespace

void BlendBuffers::SetBlendSize(int width, int height) {
    Next = QImage(width, height, kBlendFormat);
    RowBytes = Next.width() * 3;
    RowCount = Next.height();
    Current = QImage(Next.size(), kBlendFormat);
    Output = QImage(Next.size(), kBlendFormat);
}

void BlendBuffers::BlendFrame() {
    if (BlendLevel < 0 || BlendLevel > 256 || !Fits(Next) || !Fits(Current) || !Fits(Output)) {
        return;
    }
    // Reading through constScanLine leaves Next and Current shared with whoever else holds
    // them; Output is only ever copied out byte by byte, so scanLine has nothing to detach.
    for (int row = 0; row < RowCount; ++row) {
        BlendRow(Current.constScanLine(row), Next.constScanLine(row), Output.scanLine(row),
                 RowBytes, BlendLevel);
    }
}

bool BlendBuffers::Fits(const QImage& picture) const {
    return picture.format() == kBlendFormat && picture.width() * 3 == RowBytes &&
           picture.height() == RowCount;
}

}  // namespace glossimo

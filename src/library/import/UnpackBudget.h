// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include "library/import/ImportLimits.h"

namespace glossimo {

// What is left of the bytes one package may unpack to (kUnpackedBytesLimit): every byte unpacked
// from any of its entries is spent from it, and so is the text its cells take from shared
// strings, since a thousand cells may name one long string. Once overspent, it stays so.
class UnpackBudget {
  public:
    explicit UnpackBudget(qint64 bytes = kUnpackedBytesLimit) : left_(bytes) {}

    // False, and overspent for good, when `bytes` is more than is left.
    bool Spend(qint64 bytes) {
        if (overspent_ || bytes > left_) {
            overspent_ = true;
            return false;
        }
        left_ -= bytes;
        return true;
    }
    // For a package found to be a bomb before it unpacks that far (see kPackingRatioLimit).
    void Overspend() { overspent_ = true; }

    qint64 Left() const { return overspent_ ? 0 : left_; }
    bool Overspent() const { return overspent_; }

  private:
    qint64 left_;
    bool overspent_ = false;
};

}  // namespace glossimo

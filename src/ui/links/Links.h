// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace glossimo {

// Opens an address in the system's browser. Tests record the addresses.
class Links {
  public:
    virtual ~Links() = default;
    // False when the system could not hand the address to a browser (no launcher, say).
    virtual bool Open(const QUrl& address) = 0;
};

}  // namespace glossimo

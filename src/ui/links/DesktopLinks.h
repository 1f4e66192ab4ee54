// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/links/Links.h"

namespace glossimo {

// The Links that hands addresses to the desktop's default handler.
class DesktopLinks : public Links {
  public:
    bool Open(const QUrl& address) override;
};

}  // namespace glossimo

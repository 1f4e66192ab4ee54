// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/links/Links.h"

namespace glossimo {

class MessageArea;

// Opens pages through another Links; when the system cannot open one, the message area says
// so and shows where the page lies (its file path, for a page of the guide), so that the
// player can open it by hand.
class ReportingLinks : public Links {
  public:
    ReportingLinks(Links& links, MessageArea& area) : links_(links), area_(area) {}

    bool Open(const QUrl& address) override;

  private:
    Links& links_;
    MessageArea& area_;
};

}  // namespace glossimo

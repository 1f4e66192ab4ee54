#pragma once

#include "ui/links/Links.h"

namespace glossimo {

class DesktopLinks : public Links {
  public:
    bool Open(const QUrl& address) override;
};

}  // namespace glossimo

#pragma once

#include "ui/Links.h"

namespace glossimo {

class DesktopLinks : public Links {
  public:
    bool Open(const QUrl& address) override;
};

}  // namespace glossimo

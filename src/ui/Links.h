#pragma once

#include <QUrl>

namespace glossimo {

// Opens an address in the system's browser. The result is ignored: a page that cannot be
// shown is not reported. Tests record the addresses.
class Links {
  public:
    virtual ~Links() = default;
    virtual void Open(const QUrl& address) = 0;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/links/DesktopLinks.h"

#include <QDesktopServices>

namespace glossimo {

// Returns QDesktopServices' own result, which is false when no handler accepted the address.
bool DesktopLinks::Open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

}  // namespace glossimo

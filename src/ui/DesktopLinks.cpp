/*
 * Opens an address with the desktop's default handler through QDesktopServices.
 */
#include "ui/DesktopLinks.h"

#include <QDesktopServices>

namespace glossimo {

void DesktopLinks::Open(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

}  // namespace glossimo

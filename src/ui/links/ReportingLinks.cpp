// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/links/ReportingLinks.h"

#include <QDir>

#include "ui/panels/MessageArea.h"

namespace glossimo {

namespace {

// A local file is shown as a path with the platform's own separators, which can be pasted straight
// into a file manager; any other address is shown as its full URL.
QString WhereItLies(const QUrl& address) {
    return address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile())
                                 : address.toString();
}

}  // namespace

bool ReportingLinks::Open(const QUrl& address) {
    // A success passes straight through; only a failure reaches the message area.
    if (links_.Open(address)) return true;
    area_.Show(QStringLiteral("无法打开网页，请手动打开：\n") + WhereItLies(address),
               MessageArea::kErrorColour);
    return false;
}

}  // namespace glossimo

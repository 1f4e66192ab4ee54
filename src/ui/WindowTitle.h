// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// The program's title: the application name, and the caption of its plain dialogs.
inline const QString kWindowTitle = QStringLiteral("Glossimo");

}  // namespace glossimo

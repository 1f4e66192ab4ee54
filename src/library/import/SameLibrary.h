// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "library/Catalogue.h"

namespace glossimo {

// The first library of the catalogue, in its order, that holds exactly the library lines
// `lines`, in any order; blank lines of the library file aside. Nothing when none does. A
// library whose file is missing or unreadable holds nothing alike. Reads the library files, never
// writes them.
std::optional<QString> LibraryWithSameLines(const Catalogue& catalogue, QStringList lines);

}  // namespace glossimo

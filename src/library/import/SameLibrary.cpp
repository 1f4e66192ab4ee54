// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/SameLibrary.h"

#include "common/PlainText.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
bool HoldsSameLines(const Catalogue& catalogue, const QString& name, const QStringList& sorted) {
    std::optional<QStringList> lines = LoadWordLibrary(catalogue.LibraryFolder(), name);
    if (!lines) return false;
    // Blank lines in the file never count against a match.
    lines->removeIf([](const QString& line) { return TrimPlain(line).isEmpty(); });
    // A library of a different line count is rejected before it is sorted.
    if (lines->size() != sorted.size()) return false;
    lines->sort();
    return *lines == sorted;
}
}  // namespace

std::optional<QString> LibraryWithSameLines(const Catalogue& catalogue, QStringList lines) {
    // The given lines are sorted once, for comparison against every library.
    lines.sort();
    for (const QString& name : catalogue.Names()) {
        // Blank names are passed over without loading a file.
        if (!TrimPlain(name).isEmpty() && HoldsSameLines(catalogue, name, lines)) return name;
    }
    return std::nullopt;
}

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/LineList.h"

namespace glossimo {

// The name=value lines of the settings file. Names compare without regard to ASCII case;
// the first line with a name wins; lines with other names, or without "=", are kept in place.
class SettingsStore {
  public:
    SettingsStore() = default;
    explicit SettingsStore(LineList lines) : lines_(std::move(lines)) {}

    // The value after the first "=", untrimmed; empty when no line has the name.
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Rewrites the first line with the name in place, or appends name=value.
    void Set(std::string_view name, std::string_view value);

    const LineList& Lines() const { return lines_; }

  private:
    LineList lines_;
};

}  // namespace glossimo

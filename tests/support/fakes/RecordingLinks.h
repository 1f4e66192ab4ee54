// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <vector>

#include "ui/links/Links.h"

namespace glossimo::test {

// Records the addresses; with `opens` false the system fails to open them, as one without
// a URL launcher does.
class RecordingLinks : public Links {
  public:
    bool Open(const QUrl& address) override {
        opened.push_back(address);
        return opens;
    }
    std::vector<QUrl> opened;
    bool opens = true;
};

}  // namespace glossimo::test

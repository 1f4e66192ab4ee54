// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "audio/Effect.h"

namespace glossimo::test {

// Effects that write "load:<file>", "play:<file>" and "stop:<file>" (the file name without its
// folder) to one shared log.
class RecordingEffect : public Effect {
  public:
    RecordingEffect(const QUrl& source, std::vector<std::string>& log)
        : name_(source.fileName().toStdString()), log_(log) {
        log_.push_back("load:" + name_);
    }

    void Play() override { log_.push_back("play:" + name_); }
    void Stop() override { log_.push_back("stop:" + name_); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace glossimo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventLog.h"
#include "game/ports/Background.h"

namespace glossimo::test {

// Logs "line:<row>:<text>", "summary", "fade", "drop". A fade lasts until the test ends it.
class RecordingBackground : public Background {
  public:
    explicit RecordingBackground(EventLog& log) : log_(log) {}

    void WritePairLine(int row, const QString& line) override {
        log_.Add("line:" + std::to_string(row) + ":" + line.toStdString());
    }
    void ShowRoundSummary() override { log_.Add("summary"); }
    void ShowNextBackground() override {
        fading = true;
        log_.Add("fade");
    }
    void DropPairLines() override { log_.Add("drop"); }
    bool IsFading() const override { return fading; }

    bool fading = false;

  private:
    EventLog& log_;
};

}  // namespace glossimo::test

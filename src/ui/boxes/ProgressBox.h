// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "game/ports/LongWork.h"

class QWidget;

namespace glossimo {

// Long work on a thread of its own, waited for in a local event loop so that the window keeps
// painting. Work that lasts longer than kShowAfterMs shows a progress box, modal to the window,
// whose cancel button tells the work to stop; until the box shows, and after a cancel, the
// window takes no input.
class ProgressBox : public LongWork {
  public:
    static constexpr int kShowAfterMs = 500;

    explicit ProgressBox(QWidget* window) : window_(window) {}

    bool Run(const QString& title, const std::function<void(WorkProgress&)>& work) override;

    // Tells the work that runs, if any, to stop, as its cancel button does: for a game that
    // closes while it imports.
    void CancelRunning();

  private:
    QWidget* window_;
    std::function<void()> cancelRunning_;  // set while Run waits
};

}  // namespace glossimo

#pragma once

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

  private:
    QWidget* window_;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace glossimo {

// What long work tells, and is told, while it runs; called from the thread that runs it.
class WorkProgress {
  public:
    virtual ~WorkProgress() = default;

    // `done` of `total` steps are over; `what` is being done now.
    virtual void Step(int done, int total, const QString& what) = 0;
    // True once the player has asked to stop: the work should return soon.
    virtual bool Cancelled() const = 0;
};

// Work that may take long, such as reading large files, run off the window's thread behind a
// progress box the player can cancel, while the window stays responsive. The work runs on
// another thread: it must neither touch the game's state nor write any file.
class LongWork {
  public:
    virtual ~LongWork() = default;

    // Returns once `work` has returned: true when it ran to its end, false when the player
    // cancelled it. `title` captions the progress box.
    virtual bool Run(const QString& title, const std::function<void(WorkProgress&)>& work) = 0;
};

}  // namespace glossimo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "game/ports/LongWork.h"

namespace glossimo::test {

// Runs the work at once on the caller's thread and keeps every step it tells, as
// "done/total what" in UTF-8. The player cancels once `cancelAtStep` steps have been told.
class FakeLongWork : public LongWork, public WorkProgress {
  public:
    bool Run(const QString& title, const std::function<void(WorkProgress&)>& work) override {
        titles.push_back(title.toStdString());
        work(*this);
        return !Cancelled();
    }
    void Step(int done, int total, const QString& what) override {
        steps.push_back(std::to_string(done) + "/" + std::to_string(total) + " " +
                        what.toStdString());
    }
    bool Cancelled() const override {
        return cancelAtStep >= 0 && steps.size() >= static_cast<std::size_t>(cancelAtStep);
    }

    int cancelAtStep = -1;  // never when negative
    std::vector<std::string> titles;
    std::vector<std::string> steps;
};

}  // namespace glossimo::test

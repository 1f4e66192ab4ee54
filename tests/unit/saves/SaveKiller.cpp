// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveKiller.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace glossimo::test {
namespace {
// The child tells the parent through a pipe that it has begun: the pause before the kill then
// falls inside the work, however long the system took to schedule the child.
[[noreturn]] void RunChild(int readyPipe, const std::function<void()>& work) {
    const char begun = 1;
    if (write(readyPipe, &begun, 1) != 1) _exit(1);
    work();
    _exit(0);
}
}  // namespace

bool SaveKiller::KillDuring(const std::function<void()>& work, std::chrono::microseconds maxPause) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        RunChild(ready[1], work);
    }
    close(ready[1]);
    char begun = 0;
    const bool started = child > 0 && read(ready[0], &begun, 1) == 1;
    close(ready[0]);
    if (child < 0) return false;
    std::uniform_int_distribution<std::chrono::microseconds::rep> pause(0, maxPause.count());
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(pause(random_)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return started;
}

std::chrono::microseconds TimeToRun(const std::function<void()>& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::microseconds>(end - begin);
}

}  // namespace glossimo::test

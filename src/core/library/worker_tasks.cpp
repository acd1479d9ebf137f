/*
 * Wraps a task and its answer in two nested closures: the outer one runs the task and catches what
 * it throws, the inner one checks the owner and hands over the error.
 */
#include "library/worker_tasks.h"

#include <utility>

namespace halvex::library {

void runThenAnswer(const std::function<void(std::function<void()>)>& worker,
                   const std::function<void(std::function<void()>)>& toUiThread,
                   std::weak_ptr<const void> alive, std::function<void()> task,
                   std::function<void(std::exception_ptr)> then) {
    auto run = [alive = std::move(alive), toUi = toUiThread, task = std::move(task),
                then = std::move(then)]() mutable {
        std::exception_ptr error;
        try {
            task();
        } catch (...) {
            // Kept as a value because the answer may run on another thread, where this catch block
            // no longer exists.
            error = std::current_exception();
        }
        auto answer = [alive, then = std::move(then), error] {
            // Checked at delivery, so an owner that went while the task ran is noticed.
            if (alive.lock()) {
                then(error);
            }
        };
        if (toUi) {
            toUi(std::move(answer));
        } else {
            answer();
        }
    };
    if (worker) {
        worker(std::move(run));
    } else {
        run();
    }
}

} // namespace halvex::library

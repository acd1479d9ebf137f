#pragma once

// A task on a worker and its answer on the UI thread, as the backups' copies
// and the transfer files run them: `task` through `worker`, then `then` with
// the task's error (null when it succeeded) through `toUiThread`, but not
// once `alive` has expired, so an owner that has closed or gone hears
// nothing. The task holds no reference to its owner. A null runner runs at
// once, on the calling thread.

#include <exception>
#include <functional>
#include <memory>

namespace halvex::library {

void runThenAnswer(const std::function<void(std::function<void()>)>& worker,
                   const std::function<void(std::function<void()>)>& toUiThread,
                   std::weak_ptr<const void> alive, std::function<void()> task,
                   std::function<void(std::exception_ptr)> then);

} // namespace halvex::library

#pragma once

// The lock file around wheel capture that the main window and the overlay
// process share: "input_capture.lock.json" in the shared folder, one JSON
// object {"owner": name, "ts": milliseconds since the Unix epoch}.
//
// A manager acquires it before it listens to wheels, refreshes it every 2 s
// while it listens and releases it when capture pauses or the manager closes.
// A lock is fresh for 10,000 ms after its "ts" (a lock exactly 10,000 ms old
// is still fresh); a missing or zero "ts", or one that is no number, is
// expired. Both processes write the owner "overlay", so neither refuses the
// other: each process's wheel bindings must keep working while the other
// captures too. Only a fresh lock of another, named owner refuses.
//
// The file is read and written only through shell::SharedFolder: the user's
// own folder, whole files renamed into place, a link at the lock's name
// replaced or removed and never followed, reads bounded. A file that cannot
// be read (no JSON object, a link, too large) counts as no lock. With no
// usable folder the lock is granted without a file; that failure, and a
// failed write, is reported once per coordinator.

#include "model/crash_reporter.h"
#include "shell/shared_folder.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::input {

class InputCaptureCoordinator {
public:
    static constexpr std::string_view kLockFileName = "input_capture.lock.json";
    static constexpr std::string_view kOwner = "overlay";
    static constexpr std::chrono::milliseconds kFreshFor{10'000};
    static constexpr std::size_t kMaxLockBytes = 4096;

    struct Options {
        // The process's shared folder; throws shell::SharedFolderError when
        // there is none. Required.
        std::function<shell::SharedFolder()> folder;
        // The wall clock the "ts" is written and judged with. Required.
        std::function<std::chrono::system_clock::time_point()> now;
        // Required.
        std::shared_ptr<model::CrashReporter> reporter;
    };

    explicit InputCaptureCoordinator(Options options);

    // Whether this process may capture: refused only by a fresh lock of
    // another named owner, which is kept; otherwise a fresh lock of ours is
    // written.
    bool acquire();
    // Writes a fresh lock when there is none (or it cannot be read) or it is
    // ours; a lock of another owner, or of none, is left as it is, even when
    // it has expired.
    void heartbeat();
    // Removes the lock when it cannot be read, is ours, or has expired.
    void release();

private:
    using Json = nlohmann::ordered_json;

    // The folder, made again when it has gone; none when unusable.
    std::optional<shell::SharedFolder> folder();
    // The lock object; none when there is no file or it cannot be read.
    std::optional<Json> read(const shell::SharedFolder& folder) const;
    void write(const shell::SharedFolder& folder);
    bool expired(const Json& lock) const;
    std::int64_t nowMs() const;
    void reportOnce(const char* step);

    Options options_;
    bool reported_ = false;
};

} // namespace halvex::input

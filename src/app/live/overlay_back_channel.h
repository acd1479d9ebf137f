#pragma once

// The requests the overlay process writes back to the main window, in
// "overlay_updates.json" of the per-user shared folder: the starting tyre and
// the race length for the live strategy, and a start or pause of recording.
//
// Any process of the user could write that file, so it is read with care,
// through the shared folder's own reader (shell/shared_folder.h): opened
// without blocking and without following a link, then checked on the open
// descriptor, so a pipe or a link swapped in under the name can never hold
// or mislead the main thread; only a regular file owned by the user and at
// most 64 KiB. A file is applied once: its integer "lastUpdate" stamp must
// be at most 15 s old, not in the future (a forged future stamp would lock
// out every later request) and newer than the last one applied; the stamp
// is kept across telemetry restarts. A file without a stamp may set the tyre
// and the race length but never starts or stops a recording, and the same
// such file is applied and logged once, not at every poll. Every value is
// checked ("startingTire" Soft, Medium or Hard, "totalLaps" an integer
// 1..999, "recordingCommand" start or pause) and anything else is ignored and
// logged; a refused file is logged once until the reason changes, and a file
// that cannot be read is reported once until it changes.
//
// Main thread only.

#include "model/crash_reporter.h"
#include "model/enums.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::app {

// What the requests act on: the live strategy's inputs and the recorder.
class OverlayRequests {
public:
    virtual ~OverlayRequests() = default;
    virtual void setStartingTire(model::TireType tire) = 0;
    virtual void setTotalLaps(std::int64_t laps) = 0;
    virtual bool recordingActive() const = 0;
    virtual bool raceOn() const = 0;
    // As the start-recording hotkey does: lap number 0.
    virtual void startRecording() = 0;
    virtual void stopRecording() = 0;
};

class OverlayBackChannel {
public:
    static constexpr const char* kFileName = "overlay_updates.json";
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
    static constexpr std::int64_t kMaxAgeMs = 15'000;
    // Both processes read the same clock; a stamp this far ahead is allowed
    // for the rounding of the writer's clock, anything beyond it is forged.
    static constexpr std::int64_t kMaxAheadMs = 1'000;
    static constexpr std::int64_t kMinTotalLaps = 1; // a one-lap race is a race
    static constexpr std::int64_t kMaxTotalLaps = 999;

    struct Dependencies {
        std::filesystem::path sharedFolder;             // required: the per-user shared folder
        OverlayRequests* requests = nullptr;            // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::function<std::int64_t()> wallClockMs;      // required: ms since the epoch
        // The user (POSIX user id) the folder and the file must belong to;
        // none: the effective user of this process.
        std::optional<std::uint32_t> owner;
        // The debug console; stderr when none is given.
        std::function<void(const std::string&)> log;
    };

    explicit OverlayBackChannel(Dependencies dependencies);

    std::filesystem::path filePath() const { return deps_.sharedFolder / kFileName; }
    // Creates the shared folder (owner-only) when it is missing.
    void ensureFolder();
    // One poll of the file. Never throws: errors are reported.
    void read();
    // One request "key:value"; anything but exactly one ":" is ignored.
    // `stamped`: the file carried a valid lastUpdate (commands need one).
    void processMessage(std::string_view text, bool stamped);

    std::optional<std::int64_t> lastApplied() const { return lastApplied_; }

private:
    void log(const std::string& line) const;
    // Logs `line` unless it is the line this poll logged last time.
    void logOnce(const std::string& line);

    Dependencies deps_;
    std::optional<std::int64_t> lastApplied_;
    std::string lastLogged_;
    // The last file without a stamp: the same one again changes nothing.
    std::optional<std::string> lastUnstamped_;
    // The last file that could not be read: reported once, not at every poll.
    std::optional<std::string> lastBroken_;
};

} // namespace halvex::app

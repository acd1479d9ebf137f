#pragma once

// The requests the overlay process writes back to the main window, in
// "overlay_updates.json" of the per-user shared folder: the starting tyre and
// the race length for the live strategy, and a start or pause of recording.
//
// Any process of the user could write that file, so it is read with care:
// only a regular file (not a link) owned by the user and at most 64 KiB; a
// file is applied once (its integer "lastUpdate" stamp, at most 15 s old,
// must be newer than the last one applied, and the stamp is kept across
// telemetry restarts); a file without a stamp may set the tyre and the race
// length but never starts or stops a recording; every value is checked
// ("startingTire" Soft, Medium or Hard, "totalLaps" an integer 2..999,
// "recordingCommand" start or pause) and anything else is ignored and logged.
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
    static constexpr std::int64_t kMinTotalLaps = 2;
    static constexpr std::int64_t kMaxTotalLaps = 999;

    struct Dependencies {
        std::filesystem::path sharedFolder;             // required: the per-user shared folder
        OverlayRequests* requests = nullptr;            // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::function<std::int64_t()> wallClockMs;      // required: ms since the epoch
        // Whether the file belongs to the user running this program; the
        // file system's owner check when none is given.
        std::function<bool(const std::filesystem::path&)> ownedByUser;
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

    Dependencies deps_;
    std::optional<std::int64_t> lastApplied_;
};

// The file system's owner check: on POSIX systems the file's owner is the
// effective user; elsewhere the per-user folder's own access rights decide.
bool ownedByCurrentUser(const std::filesystem::path& file);

} // namespace halvex::app

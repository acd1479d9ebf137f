#pragma once

// The overlay's side of the requests it writes back to the main window:
// "overlay_updates.json" in the per-user shared folder (the main window's
// reader is app/live/overlay_back_channel.h), one JSON object of texts with
// the write's time:
//
//     {"totalLaps":"50","startingTire":"Soft","lastUpdate":1741529107250}
//
// Each write merges one key into what the file holds (keys of others, such
// as "recordingCommand", stay; a file that does not read as a JSON object
// counts as empty), stamps "lastUpdate" in milliseconds since the epoch, and
// replaces the file through the shared folder (a temporary name made
// owner-only, then renamed; a link at the name replaced, never followed), so
// the reader sees the old file or the new one whole. Within one overlay run
// the stamp only rises (at least the previous one + 1), so a clock that steps
// back cannot make the reader take a newer request for one it has handled.
//
// Failures are reported, never thrown, and leave the file as it was.

#include "model/crash_reporter.h"
#include "shell/shared_folder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace halvex::app {

class OverlayBackChannelWriter {
public:
    struct Dependencies {
        // The shared folder of this process; throws when there is none.
        std::function<shell::SharedFolder()> folder;    // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::function<std::int64_t()> wallClockMs;      // required: ms since the epoch
    };

    explicit OverlayBackChannelWriter(Dependencies dependencies);

    // Makes the shared folder and deletes a file an earlier overlay left.
    void initMainAppSocket();
    // Merges `key` with the text `value` into the file; false when it failed.
    bool writeToSharedFile(std::string_view key, std::string_view value);

    std::optional<std::int64_t> lastUpdate() const { return lastUpdate_; }

private:
    const shell::SharedFolder& folder();

    Dependencies deps_;
    std::optional<shell::SharedFolder> folder_;
    std::optional<std::int64_t> lastUpdate_;
};

} // namespace halvex::app

/*
 * Passes requests on by rewriting one shared JSON file: each write reads the current object, sets
 * one key and the stamp, and writes the whole object back. Both public operations catch what is
 * thrown and hand it to the reporter, so a caller learns of a failed write from the false that
 * writeToSharedFile() returns.
 */
#include "app/overlay/overlay_back_channel_writer.h"

#include "app/live/overlay_back_channel.h"
#include "model/required.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace halvex::app {

OverlayBackChannelWriter::OverlayBackChannelWriter(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.reporter, "OverlayBackChannelWriter", "a crash reporter");
    if (!deps_.folder || !deps_.wallClockMs) {
        throw std::invalid_argument("OverlayBackChannelWriter needs the shared folder and a wall clock");
    }
}

const shell::SharedFolder& OverlayBackChannelWriter::folder() {
    // Obtained on first use and then kept. If the call throws, folder_ stays empty and the next
    // operation tries again.
    if (!folder_) {
        folder_ = deps_.folder();
    }
    return *folder_;
}

void OverlayBackChannelWriter::initMainAppSocket() {
    try {
        const auto& shared = folder();
        shared.ensure();
        shared.remove(OverlayBackChannel::kFileName);
    } catch (...) {
        deps_.reporter->captureMessage("Error initializing shared directory: " +
                                           model::describeError(std::current_exception()),
                                       model::CrashLevel::error);
    }
}

bool OverlayBackChannelWriter::writeToSharedFile(std::string_view key, std::string_view value) {
    try {
        const auto& shared = folder();
        shared.ensure();
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::optional<std::string> existing;
        try {
            existing = shared.read(OverlayBackChannel::kFileName,
                                   static_cast<std::size_t>(OverlayBackChannel::kMaxFileBytes));
        } catch (const shell::SharedFolderError&) {
            // A link, a pipe, someone else's file or an oversized one under
            // the name: nothing of it is taken, and the write replaces it.
        }
        if (existing && !existing->empty()) {
            // With exceptions turned off, malformed text gives a discarded value, which is not an
            // object; like an array or a bare number, it leaves the empty object in place.
            auto parsed = nlohmann::ordered_json::parse(*existing, nullptr, false);
            if (parsed.is_object()) {
                object = std::move(parsed);
            }
        }
        // With a previous stamp of 1000, a clock reading 990 gives 1001 and one reading 1500 gives
        // 1500. The first write takes the clock as it is.
        const std::int64_t stamp =
            lastUpdate_ ? std::max(deps_.wallClockMs(), *lastUpdate_ + 1) : deps_.wallClockMs();
        object[std::string(key)] = std::string(value);
        object["lastUpdate"] = stamp;
        shared.write(OverlayBackChannel::kFileName, object.dump());
        // Recorded only after the write succeeds, so a failed attempt does not move the stamp on.
        lastUpdate_ = stamp;
        return true;
    } catch (...) {
        deps_.reporter->captureMessage("Error writing to shared file: " +
                                           model::describeError(std::current_exception()),
                                       model::CrashLevel::error);
        return false;
    }
}

} // namespace halvex::app

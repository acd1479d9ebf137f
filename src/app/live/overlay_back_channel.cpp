/*
 * Turns a small polled JSON file into calls on the requests' receiver. Each poll reads the text,
 * drops it when it is refused, known to be broken, too old or already applied, and passes its
 * remaining fields one by one as "key:value" text to processMessage(), which checks the value
 * before acting. The file stays in place between polls, so the object remembers the last applied
 * stamp, the last unstamped text, the last broken text and the last logged line to avoid acting or
 * complaining twice.
 */
#include "app/live/overlay_back_channel.h"

#include "model/required.h"
#include "shell/shared_folder.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace halvex::app {

namespace {

// The text form of a JSON value as the request line carries it: a string as
// it stands, anything else as JSON (30 is "30", 30.0 is "30.0").
std::string textForm(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Accepts the text only when the whole of it is one integer that fits: "30" gives 30, while "30.0"
// stops at the point, "5x" at the letter, and a number too large for 64 bits sets the error.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The match is exact, so "soft" gives none and the caller logs it as ignored.
std::optional<model::TireType> startingTireOf(std::string_view text) {
    if (text == "Soft") {
        return model::TireType::Soft;
    }
    if (text == "Medium") {
        return model::TireType::Medium;
    }
    if (text == "Hard") {
        return model::TireType::Hard;
    }
    return std::nullopt;
}

} // namespace

OverlayBackChannel::OverlayBackChannel(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.requests, "OverlayBackChannel", "the requests' receiver");
    model::required(deps_.reporter, "OverlayBackChannel", "a crash reporter");
    // An empty folder would make filePath() a bare file name, looked up in the working directory.
    if (deps_.sharedFolder.empty()) {
        throw std::invalid_argument("OverlayBackChannel needs the shared folder");
    }
    if (!deps_.wallClockMs) {
        throw std::invalid_argument("OverlayBackChannel needs a wall clock");
    }
    if (!deps_.log) {
        deps_.log = [](const std::string& line) { std::cerr << line << '\n'; };
    }
}

void OverlayBackChannel::log(const std::string& line) const {
    deps_.log(line);
}

// Remembers a single line, so two reasons that alternate are both logged each time. read() clears
// it once a file is accepted or gone, and the same refusal is then logged anew.
void OverlayBackChannel::logOnce(const std::string& line) {
    if (line != lastLogged_) {
        lastLogged_ = line;
        log(line);
    }
}

void OverlayBackChannel::ensureFolder() {
    std::error_code error;
    // A folder that exists keeps its permissions. An error of this check is not final: the
    // creation below overwrites `error` with its own result.
    if (std::filesystem::exists(deps_.sharedFolder, error)) {
        return;
    }
    std::filesystem::create_directories(deps_.sharedFolder, error);
    if (!error) {
        // Creation leaves the mode to the process's umask, so it is replaced by owner-only here.
        // Skipped after a failed creation, which keeps that first error for the report.
        std::filesystem::permissions(deps_.sharedFolder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error) {
        deps_.reporter->captureException(
            std::make_exception_ptr(std::system_error(error, "Error creating the shared folder")),
            model::CrashContext{"overlayBackChannel", {}});
    }
}

void OverlayBackChannel::read() {
    std::optional<std::string> text;
    try {
        const shell::SharedFolder folder =
            deps_.owner ? shell::SharedFolder::openOwnedBy(deps_.sharedFolder, *deps_.owner)
                        : shell::SharedFolder::open(deps_.sharedFolder);
        text = folder.read(kFileName, static_cast<std::size_t>(kMaxFileBytes));
    } catch (const shell::SharedFolderError& refused) {
        logOnce(std::string("[DataController] overlay updates ignored: ") + refused.what());
        return;
    }
    // No file or an empty one is the resting state, not an error. The remembered stamp and texts
    // stay, so the same file coming back is still recognised.
    if (!text || text->empty()) {
        lastLogged_.clear();
        return;
    }
    // Compares the whole text, so a file caught half written is read again as soon as its content
    // is complete.
    if (lastBroken_ == *text) {
        return; // reported once already: the file has not changed since
    }
    try {
        const auto object = nlohmann::ordered_json::parse(*text);
        if (!object.is_object()) {
            throw std::runtime_error("the top level is not an object");
        }
        std::optional<std::int64_t> stamp;
        if (const auto it = object.find("lastUpdate"); it != object.end()) {
            if (!it->is_number_integer()) {
                throw std::runtime_error("lastUpdate is not an integer");
            }
            stamp = it->get<std::int64_t>();
            const std::int64_t now = deps_.wallClockMs();
            std::int64_t ahead = 0;
            // Checked: a stamp far in the past (INT64_MIN) or the future must
            // not overflow the age.
            if (__builtin_sub_overflow(*stamp, now, &ahead) || ahead > kMaxAheadMs) {
                logOnce("[DataController] overlay updates ignored: lastUpdate lies in the future");
                return;
            }
            // Dropped silently, since an applied file is met again on every poll. With now at
            // 100000, a stamp of 85000 is 15000 old and still passes, 84999 does not; 101000
            // passes the check above and 101001 is refused there. An equal stamp counts as
            // applied.
            if (ahead < -kMaxAgeMs || (lastApplied_ && *lastApplied_ >= *stamp)) {
                return;
            }
        } else {
            if (lastUnstamped_ == *text) {
                return; // applied and logged already
            }
            lastUnstamped_ = *text;
        }
        lastLogged_.clear();
        // The ordered JSON type keeps the fields in the file's order, so
        // {"startingTire":"Soft","totalLaps":30} becomes "startingTire:Soft" and then
        // "totalLaps:30". A null field counts as not given.
        for (const auto& [key, value] : object.items()) {
            if (key == "lastUpdate" || value.is_null()) {
                continue;
            }
            processMessage(key + ":" + textForm(value), stamp.has_value());
        }
        // Logged after the requests have run, so raceOn and recording show the state the command
        // left behind.
        if (const auto it = object.find("recordingCommand"); it != object.end()) {
            std::ostringstream line;
            line << "[DataController] overlay update received recordingCommand=" << textForm(*it)
                 << " lastUpdate=" << (stamp ? std::to_string(*stamp) : "none")
                 << " raceOn=" << deps_.requests->raceOn()
                 << " recording=" << deps_.requests->recordingActive();
            log(line.str());
        }
        // processMessage() reports its own failures, so a file with a failing request still counts
        // as applied and is not retried. Forgetting the unstamped text lets that same text apply
        // again after a stamped file.
        if (stamp) {
            lastApplied_ = stamp;
            lastUnstamped_.reset();
        }
    } catch (const std::exception& e) {
        // Kept so that the next polls skip this text instead of reporting it again every time.
        lastBroken_ = *text;
        deps_.reporter->captureException(std::make_exception_ptr(std::runtime_error(
                                             std::string("Error reading overlay updates: ") + e.what())),
                                         model::CrashContext{"overlayBackChannel", {}});
    }
}

void OverlayBackChannel::processMessage(std::string_view text, bool stamped) {
    const auto colon = text.find(':');
    // A second colon makes the split ambiguous, so "a:b:c" is refused whole; this also covers a
    // colon inside a JSON key or string value.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        log("[DataController] overlay request ignored: " + std::string(text));
        return;
    }
    const std::string_view key = text.substr(0, colon);
    const std::string_view value = text.substr(colon + 1);
    try {
        if (key == "startingTire") {
            if (const auto tire = startingTireOf(value)) {
                deps_.requests->setStartingTire(*tire);
            } else {
                log("[DataController] overlay startingTire ignored: " + std::string(value));
            }
        } else if (key == "totalLaps") {
            const auto laps = parseInteger(value);
            // 1 and 999 pass, 0 and 1000 do not; text that is no integer takes the same ignored
            // path.
            if (laps && *laps >= kMinTotalLaps && *laps <= kMaxTotalLaps) {
                deps_.requests->setTotalLaps(*laps);
            } else {
                log("[DataController] overlay totalLaps ignored: " + std::string(value));
            }
        } else if (key == "recordingCommand") {
            // Read once, so the logged state and the decision below agree. A start while recording
            // or a pause while idle is logged and changes nothing.
            const bool recording = deps_.requests->recordingActive();
            std::ostringstream line;
            line << "[DataController] process recordingCommand value=" << value
                 << " currentRecording=" << recording << " raceOn=" << deps_.requests->raceOn();
            log(line.str());
            if (!stamped) {
                // A file without a stamp would be applied on every poll.
                log("[DataController] recordingCommand ignored: the request has no lastUpdate");
            } else if (value == "start") {
                if (recording) {
                    log("[DataController] start command ignored because recording is already active");
                } else {
                    log("[DataController] invoking startRecording from overlay command");
                    deps_.requests->startRecording();
                }
            } else if (value == "pause") {
                if (recording) {
                    log("[DataController] invoking stopRecording from overlay command");
                    deps_.requests->stopRecording();
                } else {
                    log("[DataController] pause command ignored because recording is not active");
                }
            } else {
                log("[DataController] unknown recordingCommand value=" + std::string(value));
            }
        }
    } catch (...) {
        // Caught per request, so one that fails does not keep the file's other fields from being
        // applied.
        deps_.reporter->captureException(std::current_exception(),
                                         model::CrashContext{"overlayBackChannel", {}});
    }
}

} // namespace halvex::app

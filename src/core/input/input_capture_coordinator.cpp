/*
 * Grants, refreshes and removes a shared lock file that says who is capturing input. acquire,
 * heartbeat and release each fetch the folder anew, read the lock and then decide by its owner,
 * its age or both whether to write or remove it. Nothing about the lock is remembered between
 * calls; the only state kept is whether a failure has been reported. File trouble does not block
 * capture: without a folder, or after a failed write, acquire still returns true.
 */
#include "input/input_capture_coordinator.h"

#include "model/required.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace halvex::input {

namespace {

// The lock's owner; a missing owner, or one that is no text, is "".
std::string ownerOf(const nlohmann::ordered_json& lock) {
    const auto it = lock.find("owner");
    return it != lock.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "ts" as whole milliseconds (a fraction cut off); none when it is missing or
// no number that fits.
std::optional<std::int64_t> stampOf(const nlohmann::ordered_json& lock) {
    const auto it = lock.find("ts");
    if (it == lock.end()) {
        return std::nullopt;
    }
    // is_number_integer is also true for unsigned values, so those are excluded here and get their
    // own range check below.
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        return it->get<std::int64_t>();
    }
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(value))
                   : std::nullopt;
    }
    if (it->is_number_float()) {
        // 1500.9 becomes 1500.
        const double value = std::trunc(it->get<double>());
        // Within ±2^62, so the conversion is exact and far from overflowing.
        constexpr double kLimit = 4611686018427387904.0;
        return std::isfinite(value) && std::fabs(value) < kLimit
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(value))
                   : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

InputCaptureCoordinator::InputCaptureCoordinator(Options options)
    : options_(std::move(options)) {
    // An empty std::function is not a null pointer, so it is turned into one for the check.
    model::required(options_.folder ? &options_.folder : nullptr, "InputCaptureCoordinator",
                    "the shared folder");
    model::required(options_.now ? &options_.now : nullptr, "InputCaptureCoordinator", "the clock");
    model::required(options_.reporter, "InputCaptureCoordinator", "the crash reporter");
}

bool InputCaptureCoordinator::acquire() {
    const auto shared = folder();
    if (!shared) {
        return true;
    }
    if (const auto lock = read(*shared)) {
        const std::string owner = ownerOf(*lock);
        // All three conditions must hold to refuse. An expired lock, one without an owner name and
        // one of ours are overwritten below.
        if (!expired(*lock) && !owner.empty() && owner != kOwner) {
            return false;
        }
    }
    write(*shared);
    return true;
}

void InputCaptureCoordinator::heartbeat() {
    const auto shared = folder();
    if (!shared) {
        return;
    }
    const auto lock = read(*shared);
    // Age plays no part here, unlike in acquire and release: another owner's lock is taken over
    // only by acquire.
    if (!lock || ownerOf(*lock) == kOwner) {
        write(*shared);
    }
}

void InputCaptureCoordinator::release() {
    const auto shared = folder();
    if (!shared) {
        return;
    }
    const auto lock = read(*shared);
    if (!lock || ownerOf(*lock) == kOwner || expired(*lock)) {
        try {
            shared->remove(kLockFileName);
        } catch (...) {
            reportOnce("release");
        }
    }
}

std::optional<shell::SharedFolder> InputCaptureCoordinator::folder() {
    try {
        // Asked for on each call and created if needed, so a folder deleted while the program runs
        // comes back with the next step.
        auto shared = options_.folder();
        shared.ensure();
        return shared;
    } catch (...) {
        reportOnce("folder");
        return std::nullopt;
    }
}

std::optional<nlohmann::ordered_json> InputCaptureCoordinator::read(const shell::SharedFolder& folder) const {
    std::optional<std::string> text;
    try {
        text = folder.read(kLockFileName, kMaxLockBytes);
    } catch (const shell::SharedFolderError&) {
        return std::nullopt;
    }
    if (!text || text->empty()) {
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON gives a discarded value, which is no object and so
    // ends up as no lock.
    Json lock = Json::parse(*text, nullptr, false);
    if (!lock.is_object()) {
        return std::nullopt;
    }
    return lock;
}

void InputCaptureCoordinator::write(const shell::SharedFolder& folder) {
    Json lock = Json::object();
    lock["owner"] = std::string(kOwner);
    lock["ts"] = nowMs();
    try {
        folder.write(kLockFileName, lock.dump());
    } catch (...) {
        reportOnce("write");
    }
}

bool InputCaptureCoordinator::expired(const Json& lock) const {
    const auto stamp = stampOf(lock);
    if (!stamp || *stamp == 0) {
        return true;
    }
    // Checked: a stamp far in the past or the future must not overflow.
    const std::int64_t now = nowMs();
    // Subtracting a negative stamp adds to `now`, which could overflow. The sum on the right
    // cannot, as the stamp is negative: for the lowest 64-bit value it is -1, so any current time
    // counts as expired.
    if (*stamp < 0 && now > std::numeric_limits<std::int64_t>::max() + *stamp) {
        return true;
    }
    // An age of 10,001 ms is the first to expire. A stamp ahead of the clock gives a negative age
    // and counts as fresh.
    return now - *stamp > kFreshFor.count();
}

std::int64_t InputCaptureCoordinator::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(options_.now().time_since_epoch()).count();
}

void InputCaptureCoordinator::reportOnce(const char* step) {
    // One flag serves the folder, write and release steps together, so a failure that returns with
    // every heartbeat is sent once, under the step that failed first.
    if (reported_) {
        return;
    }
    reported_ = true;
    options_.reporter->captureException(std::current_exception(),
                                        model::CrashContext{"inputCaptureLock", {{"step", step}}});
}

} // namespace halvex::input

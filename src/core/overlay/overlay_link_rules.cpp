/*
 * Decides, without doing any input or output, what the telemetry listener and the ticker should do
 * next. Most of it is plain functions whose answer depends on their arguments and the panel table;
 * only RestartBackoff keeps state between calls. Its caller asks request(), waits the delay and
 * reports the restart through performed(), because the next request is measured from that time.
 * After a pause it calls pauseEnded() and asks again.
 */
#include "overlay/overlay_link_rules.h"

#include "live/overlay_datagram.h"
#include "model/numeric.h"
#include "overlay/overlay_panels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace halvex::overlay {

namespace {

constexpr std::size_t kForzaMotorsportLength = 331;
constexpr std::size_t kMaxKeptLength = 530;

} // namespace

DatagramVerdict classifyDatagram(std::size_t length) {
    // 331 lies inside the kept range, so this test has to come first; after it, such a packet
    // would be kept as overlay data.
    if (length == kForzaMotorsportLength) {
        return DatagramVerdict::aliveOnly;
    }
    if (length >= live::kOverlayDatagramBaseLength && length <= kMaxKeptLength) {
        return DatagramVerdict::keep;
    }
    return DatagramVerdict::refuse;
}

int tickerIntervalMs(double refreshRateHz) {
    // The negated comparison also catches NaN, and isfinite catches an infinite rate, which would
    // otherwise give a period of 0.
    if (!(refreshRateHz > 1.0) || !std::isfinite(refreshRateHz)) {
        return kDefaultTickerMs;
    }
    // 144 Hz gives 6.94, so 7 ms; 60 Hz gives 16.67, which rounds to 17 and is cut to 16.
    return std::clamp(model::roundOr<int>(1000.0 / refreshRateHz, kDefaultTickerMs), 1, 16);
}

RestartBackoff::Decision RestartBackoff::request(OverlayTime now) {
    if (!lastRestartAt_) {
        return {};
    }
    // Cutting to whole seconds does not move the limit: 1999 ms becomes 1 s and counts as quick,
    // 2000 ms becomes 2 s and does not.
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - *lastRestartAt_);
    if (since >= kQuickRestart) {
        attempts_ = 0;
        return {};
    }
    // The request itself is counted, not the restart, so ask once per restart: asking twice would
    // lengthen the wait and bring the pause nearer.
    ++attempts_;
    if (attempts_ <= kMaxQuickAttempts) {
        return {.delay = std::chrono::seconds(attempts_), .pause = false, .attempts = attempts_};
    }
    return {.delay = kPause, .pause = true, .attempts = attempts_};
}

// Clearing the time as well sends the next request() through its first branch, which answers with
// no delay.
void RestartBackoff::pauseEnded() {
    attempts_ = 0;
    lastRestartAt_.reset();
}

std::string tooManyRestartsMessage(int attempts) {
    return "Too many overlay telemetry restart attempts (" + std::to_string(attempts) + ")";
}

std::vector<std::string_view> fastRefreshIds(model::GameId game,
                                             const std::function<bool(std::string_view)>& enabled) {
    std::vector<std::string_view> ids;
    for (const auto& panel : kOverlayPanels) {
        if (panel.refresh != PanelRefresh::fast) {
            continue;
        }
        // The game is tested before the setting, so `enabled` is not asked about a panel the game
        // does not use. The returned ids are views into the panel table, not copies.
        if (panel.id == PanelId::startingRaceInputs && game != model::GameId::forzaMotorsport) {
            continue;
        }
        if (panel.id == PanelId::radar && game != model::GameId::projectMotorRacing) {
            continue;
        }
        if (enabled(panel.setting)) {
            ids.push_back(panel.refreshId);
        }
    }
    return ids;
}

std::vector<std::string_view> slowRefreshIds(const std::function<bool(std::string_view)>& enabled) {
    std::vector<std::string_view> ids;
    for (const auto& panel : kOverlayPanels) {
        if (panel.refresh == PanelRefresh::slow && enabled(panel.setting)) {
            ids.push_back(panel.refreshId);
        }
    }
    return ids;
}

bool slowPanelsDue(std::optional<OverlayTime> lastUpdate, bool dirty, OverlayTime now) {
    return dirty || !lastUpdate || now - *lastUpdate >= kSlowPanelPeriod;
}

bool isAcceptableUserId(std::string_view id) {
    if (id.empty() || id.size() > 64) {
        return false;
    }
    // Plain ASCII ranges, independent of the locale; the bytes of an accented letter in UTF-8
    // fail.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::optional<std::string> parseUserIdReply(std::string_view reply, std::string& error) {
    if (reply.size() > kMaxUserIdReply) {
        error = "the reply is too long";
        return std::nullopt;
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an error message. `error` is left untouched on success.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the reply is not a JSON object";
        return std::nullopt;
    }
    const auto it = json.find("userId");
    if (it == json.end() || !it->is_string()) {
        error = "the reply has no text under \"userId\"";
        return std::nullopt;
    }
    auto id = it->get<std::string>();
    if (!isAcceptableUserId(id)) {
        error = "the user id is not of the account's form";
        return std::nullopt;
    }
    return id;
}

} // namespace halvex::overlay

#pragma once

// The rules of the overlay process's side of the link, without sockets or
// timers: which datagram lengths the listener keeps, the ticker's period from
// the display's refresh rate, the listener's restart back-off, and which
// panels the ticker tells to rebuild.

#include "model/enums.h"
#include "overlay/overlay_state.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::overlay {

inline constexpr std::chrono::milliseconds kStreamTimeout{5000};
inline constexpr std::chrono::milliseconds kSlowPanelPeriod{120};
inline constexpr std::chrono::milliseconds kTickerRecheckPeriod{2000};
inline constexpr std::chrono::milliseconds kRebindDelay{100};
inline constexpr std::chrono::milliseconds kBindRetryDelay{1000};
inline constexpr std::chrono::milliseconds kReceiveErrorRetryDelay{250};
inline constexpr int kDefaultTickerMs = 7;

enum class DatagramVerdict {
    keep,      // kept as the newest datagram for the next tick
    aliveOnly, // 331 bytes (a Forza Motorsport packet): the link is alive, nothing more
    refuse,    // empty or another length: the race is shown as off
};

// 290 to 530 bytes except 331 are kept; the reader then accepts only the
// lengths the main process writes.
DatagramVerdict classifyDatagram(std::size_t length);

// 1000 / rate rounded and clamped to 1..16 ms for a rate above 1 Hz, else 7 ms.
int tickerIntervalMs(double refreshRateHz);

// The listener's restart back-off. Restarts closer than 2 s to the previous one
// wait 1, 2, then 3 s; the fourth such one pauses 5 s (with a warning) and then
// restarts at once.
class RestartBackoff {
public:
    struct Decision {
        // How long to wait before restarting; 0: restart now.
        std::chrono::milliseconds delay{0};
        // The wait is the pause after too many attempts: after it, call
        // pauseEnded() and ask again.
        bool pause = false;
        int attempts = 0;
    };

    static constexpr std::chrono::seconds kQuickRestart{2};
    static constexpr std::chrono::seconds kPause{5};
    static constexpr int kMaxQuickAttempts = 3;

    Decision request(OverlayTime now);
    // The restart ran at `now`.
    void performed(OverlayTime now) { lastRestartAt_ = now; }
    void pauseEnded();

    int attempts() const { return attempts_; }

private:
    std::optional<OverlayTime> lastRestartAt_;
    int attempts_ = 0;
};

// The warning sent when the back-off pauses.
std::string tooManyRestartsMessage(int attempts);

// The panels' refresh ids, from the panel table (overlay_panels.h), in its
// order. The ids the ticker signals at every tick while the race is on, among the
// panels whose setting is on: the start-race inputs only for Forza Motorsport,
// the radar only for Project Motor Racing.
std::vector<std::string_view> fastRefreshIds(model::GameId game,
                                             const std::function<bool(std::string_view setting)>& enabled);
// The menu and lap-list ids, among the panels whose setting is on.
std::vector<std::string_view> slowRefreshIds(const std::function<bool(std::string_view setting)>& enabled);

// Whether the slow panels rebuild now: when dirty, or 120 ms after the last time.
bool slowPanelsDue(std::optional<OverlayTime> lastUpdate, bool dirty, OverlayTime now);

// A signed-in user's id as the hand-off may give it: 1 to 64 letters, digits
// or '-'. Anything else (a path, a very long text) is refused.
bool isAcceptableUserId(std::string_view id);

// The user id of a hand-off reply ({"userId": "..."}); nullopt with `error`
// set when the reply is not one.
std::optional<std::string> parseUserIdReply(std::string_view reply, std::string& error);

inline constexpr std::size_t kMaxUserIdReply = 4096;

} // namespace halvex::overlay

#pragma once

// What the home shell's presenters reach outside themselves, each behind a
// small interface that the composition fills: the session store (through the
// session store services), the recorder's start and stop, the update feed and
// the backup before an update, and the promotion history in the settings.
// Tests give fakes or a tiny database.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "shell/desktop_home_rules.h"
#include "shell/modal_promo_rules.h"
#include "shell/update_rule.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::model {
class Box;
class CrashReporter;
} // namespace halvex::model

namespace halvex::app {

// This week's and the week before's race starts, wins, podiums and poles.
struct WeekStats {
    std::array<double, 4> thisWeek{};
    std::array<double, 4> before{};

    bool operator==(const WeekStats&) const = default;
};

// What the home page reads of the store in one go: the session stored last,
// its laps in stored order with each lap's stored fields and first packet
// only (none for a lap without packets; enough for isPitStopFuel), and the
// week's figures of the active game filters.
struct HomeRead {
    std::optional<model::FMSession> session;
    std::vector<model::FMLap> laps;
    WeekStats week;
};

class HomeStore {
public:
    virtual ~HomeStore() = default;
    // Runs `then` once the database is open (at once when it is, also after a
    // failed open); never after the store is gone.
    virtual void whenReady(std::function<void()> then) = 0;
    virtual std::size_t sessionCount() = 0;
    // Reads the last session, its laps and the figures of `windows` off the
    // UI thread; `done` runs later on the UI thread with what was read (a
    // part that failed left empty, its error reported), at once with nothing
    // when the store cannot answer now (not open, closing, failed), and never
    // after close().
    virtual void readHome(const shell::WeekWindows& windows, std::function<void(HomeRead read)> done) = 0;
    // Labels a lap; the session's best sectors follow in the same write.
    virtual void setLapType(const model::FMLap& lap, model::LapType type) = 0;
    // The session as stored now (its best sectors after the labels).
    virtual std::optional<model::FMSession> reload(const model::FMSession& session) = 0;
    // Whether the fuel rose between the first packets of two laps.
    virtual bool isPitStopFuel(const model::FMSession& session, const model::FMLap& lap,
                               const model::FMLap& next) = 0;
};

// The record button. A start is the user's start of every screen: the
// recorder takes the first lap from the game's running play.
class RecordingButtonPort {
public:
    virtual ~RecordingButtonPort() = default;
    virtual void startRequested() = 0;
    virtual void stopRequested() = 0;
};

// What the self-updater tells the shell while it works; each may be null.
struct UpdaterEvents {
    // Bytes of the archive received, of `total` (-1 while unknown).
    std::function<void(std::int64_t received, std::int64_t total)> progress{};
    // The archive is downloaded and matches the signed feed: a restart may
    // install it.
    std::function<void()> downloaded{};
    // The update is refused (the feed's signature, the download, the
    // archive's digest or the installer), with why, a sentence for the
    // screen.
    std::function<void(const std::string& why)> refused{};
};

// The self-updater's side the shell needs. The feed is fetched by the
// updater; downloading, checking and installing are its own (on this
// platform installing stays off).
class UpdaterPort {
public:
    virtual ~UpdaterPort() = default;
    virtual void setEvents(UpdaterEvents events) = 0;
    // Fetches the feed's text; none on failure (with the error reported).
    virtual void fetchFeed(std::function<void(std::optional<std::string> text)> done) = 0;
    // Downloads the item's archive and checks it against the item's digest;
    // the outcome comes as `downloaded` or `refused`.
    virtual void download(const shell::UpdateItem& item) = 0;
    // Returns at once; the restart into the downloaded update follows.
    virtual void restartApp() = 0;
};

// The forced backup before an update: `done(true)` only when the backup was
// written and read back whole.
class UpdateBackupPort {
public:
    virtual ~UpdateBackupPort() = default;
    virtual void forceVerifiedBackup(std::function<void(bool verified)> done) = 0;
};

// The promotion history in the settings box, under its three keys.
class PromoHistoryStore {
public:
    virtual ~PromoHistoryStore() = default;
    virtual shell::PromoHistory read() const = 0;
    virtual void write(const shell::PromoHistory& history) = 0;
};

// The history in a settings box: "shownOneTimeModalPromos" (list of texts),
// "lastRecurrentModalPromoId", "lastRecurrentModalPromoDate". Values of
// another type read as absent.
class BoxPromoHistoryStore final : public PromoHistoryStore {
public:
    explicit BoxPromoHistoryStore(model::Box& box)
        : box_(box) {}
    shell::PromoHistory read() const override;
    void write(const shell::PromoHistory& history) override;

private:
    model::Box& box_;
};

} // namespace halvex::app

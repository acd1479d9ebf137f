/*
 * Lets library tests run the real services and a real database file while the test controls time,
 * the screens, the backups and the recording. ServicesHarness owns every part and hands references
 * to them to SessionStoreServices, which services() builds on first use and start() opens for a
 * user. Work that the services put on a timer waits in ManualStoreClock until the test advances
 * it, and what they tell their neighbours ends up in the counters and lists of the fakes. The
 * record builders give predictable values, so a test can work out an expected result from the lap
 * numbers. Set up fakes and overrides first, then start, store records, act, advance the clock and
 * read back.
 */
#pragma once

// A manual clock, recording neighbours, record builders and a whole set of
// session store services over a database in a temporary folder, for the
// library tests.

#include "catalog/forza_car_catalog.h"
#include "library/session_store_services.h"
#include "library/store_clock.h"
#include "library/store_neighbours.h"
#include "model/box.h"
#include "store/database.h"
#include "store/database_path_resolver.h"
#include "store/file_ops.h"
#include "store/folder_provider.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library::testing {

using namespace std::chrono_literals;
using model::FMLap;
using model::FMSession;
using model::ObjectId;
using model::Timestamp;

// Time moves only when a test advances it; due timers then fire in order of
// their due time (and of starting, for equal times), timers started by a
// callback included.
class ManualStoreClock final : public StoreClock {
public:
    explicit ManualStoreClock(
        std::chrono::system_clock::time_point start =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(1'718'000'000'000)))
        : now_(start) {}

    std::chrono::system_clock::time_point now() const override { return now_; }

    // The timer shares its slot with the clock, which keeps only a weak reference. Destroying the
    // timer therefore cancels it, as the slot expires with it. The timer also holds a reference to
    // this clock, so the clock must outlive it.
    std::unique_ptr<StoreTimer> createTimer() override {
        auto slot = std::make_shared<Slot>();
        slots_.push_back(slot);
        return std::make_unique<Timer>(*this, std::move(slot));
    }

    // Fires one timer per round and searches again afterwards, because a callback may start, stop
    // or destroy timers. With timers due at 100 ms and 400 ms, advance(300ms) fires the first; if
    // its callback starts one of 150 ms, that is due at 250 ms and fires too, while the one at 400
    // ms stays. A callback that keeps restarting a 0 ms timer would hold this loop forever.
    void advance(std::chrono::milliseconds by) {
        const auto target = now_ + by;
        while (true) {
            // A strong reference, so that the slot survives a callback that destroys its own
            // timer.
            std::shared_ptr<Slot> next;
            for (const auto& weak : slots_) {
                const auto slot = weak.lock();
                if (slot && slot->active && slot->due <= target &&
                    (!next || std::pair(slot->due, slot->order) < std::pair(next->due, next->order))) {
                    next = slot;
                }
            }
            if (!next) {
                break;
            }
            // The callback sees its own due time as now, not the target, so a delay it starts
            // counts from there. The max keeps time from running backwards for a timer started
            // with a negative delay.
            now_ = std::max(now_, next->due);
            // The slot is cleared before the callback runs, so the callback can start the same
            // timer again. Clearing it afterwards would wipe out that new start.
            next->active = false;
            auto callback = std::move(next->callback);
            next->callback = nullptr;
            callback();
        }
        // Covers the time left after the last timer fired, or the whole step when none was due.
        now_ = target;
        // Slots of destroyed timers are dropped only here, once no loop over the list is running.
        std::erase_if(slots_, [](const auto& weak) { return weak.expired(); });
    }

    // Runs what is due now (timers of 0 ms: queued writes, filter re-queries).
    void runPending() { advance(0ms); }

    // Counts timers that are started and have neither fired nor been stopped. Slots of destroyed
    // timers no longer lock and so are left out.
    std::size_t activeTimers() const {
        return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const auto& weak) {
            const auto slot = weak.lock();
            return slot && slot->active;
        }));
    }

private:
    // State shared by a timer and the clock; due and order mean something only while active is
    // true.
    struct Slot {
        bool active = false;
        std::chrono::system_clock::time_point due;
        std::uint64_t order = 0;
        std::function<void()> callback;
    };

    class Timer final : public StoreTimer {
    public:
        Timer(ManualStoreClock& clock, std::shared_ptr<Slot> slot)
            : clock_(clock)
            , slot_(std::move(slot)) {}
        // Starting a running timer replaces its delay and callback, so only the last start fires,
        // which is what debouncing relies on. It also takes a new order number and so moves behind
        // other timers due at the same time.
        void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
            slot_->active = true;
            slot_->due = clock_.now_ + delay;
            slot_->order = clock_.nextOrder_++;
            slot_->callback = std::move(onFire);
        }
        void stop() override {
            slot_->active = false;
            slot_->callback = nullptr;
        }
        bool isActive() const override { return slot_->active; }

    private:
        ManualStoreClock& clock_;
        std::shared_ptr<Slot> slot_;
    };

    std::chrono::system_clock::time_point now_;
    // Grows with each start, not with each timer created, and so gives equal due times a definite
    // order.
    std::uint64_t nextOrder_ = 0;
    std::vector<std::weak_ptr<Slot>> slots_;
};

// Answers with whatever the test put into its fields. The fields are independent: a session can be
// set while active is false, which lets a test separate the two conditions.
struct FakeRecording final : RecordingView {
    std::optional<FMSession> session;
    bool active = false;
    std::vector<FMLap> laps;
    model::PacketList lastPackets;
    std::optional<std::int64_t> lastNumber;

    std::optional<FMSession> currentSession() const override { return session; }
    bool recordingActive() const override { return active; }
    std::vector<FMLap> recordedLaps() const override { return laps; }
    model::PacketList lastSavedLapPackets() const override { return lastPackets; }
    std::optional<std::int64_t> lastSavedLapNumber() const override { return lastNumber; }
};

// The arguments of one showUndoSnackbar call, kept as keys and parameters so that tests need no
// translated text.
struct Snackbar {
    std::string messageKey;
    std::string undoKey;
    std::map<std::string, std::string> params;
};

struct FakeScreens final : StoreScreens {
    int routesClosed = 0;
    int noStorageSpace = 0;
    std::vector<Snackbar> snackbars;

    void closeTopmostRoute() override { ++routesClosed; }
    void showUndoSnackbar(const std::string& messageKey, const std::string& undoKey,
                          const std::map<std::string, std::string>& params) override {
        snackbars.push_back({messageKey, undoKey, params});
    }
    void showNoStorageSpace() override { ++noStorageSpace; }
};

// Counts requests without making a backup. The exception handed to the low storage check is
// dropped; only the fact of the call is kept.
struct FakeBackups final : BackupServices {
    int autoBackups = 0;
    int lowStorageChecks = 0;
    std::vector<model::Backup> backups;

    void scheduleAutoBackup() override { ++autoBackups; }
    void reportLowStorageIfNeeded(std::exception_ptr) override { ++lowStorageChecks; }
    std::vector<model::Backup> listBackups() override { return backups; }
};

// Tells the two ways of changing the selection apart: select() also adds to settingWrites, while
// hold() changes the selected profile and only counts the call.
struct FakeSelection final : ShiftProfileSelection {
    std::optional<model::ShiftProfile> selected;
    std::vector<std::string> settingWrites; // the hex id, or "" for none

    std::optional<model::ShiftProfile> active() const override { return selected; }
    void select(const std::optional<model::ShiftProfile>& profile) override {
        selected = profile;
        settingWrites.push_back(profile ? profile->id.toHex() : "");
    }
    void hold(const std::optional<model::ShiftProfile>& profile) override {
        selected = profile;
        ++holds;
    }
    int holds = 0;
};

// The same number of milliseconds as the default start of ManualStoreClock, so a record dated kDay
// is dated at the moment the test begins.
inline const Timestamp kDay{1'718'000'000'000ms};

// A time of the local clock, as the user's watch shows it.
inline std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int minute,
                                                       int second) {
    // The C structure counts years from 1900 and months from 0: June 2024 becomes tm_year 124 and
    // tm_mon 5.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date. A fixed
    // 0 or 1 could shift the result by an hour for part of the year.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// An empty id stands for nobody being signed in; the tests use it to lift the owner restriction.
inline model::HXUser signedIn(std::string id, std::optional<std::string> oldId = std::nullopt,
                              bool beta = false, bool featureBeta = false) {
    model::HXUser user;
    user.userId = std::move(id);
    user.oldUserId = std::move(oldId);
    user.betaTester = beta;
    user.featureBetaTester = featureBeta;
    return user;
}

// A session of `game` on `track` with `car`, dated `date`.
inline FMSession makeSession(std::string owner, Timestamp date, model::GameId game = model::GameId::f125,
                             std::int64_t track = 11, std::int64_t car = 3) {
    // The id is generated from the same time as the date, so the two agree however the test clock
    // is set.
    FMSession s(ObjectId::generate(std::chrono::system_clock::time_point(date)), std::move(owner), date, date,
                "race", std::string(model::enumName(game)));
    s.name = "Monza sprint";
    s.trackOrdinal = track;
    s.carOrdinal = car;
    return s;
}

// A lap numbered `number` with sectors 30 + number, 40, 50, created at
// `created` (its id carries that time) and `packets` small packets.
inline FMLap makeLap(std::string owner, std::int64_t number, Timestamp created = kDay, int packets = 2) {
    FMLap lap(ObjectId::generate(std::chrono::system_clock::time_point(created)), std::move(owner), created);
    lap.lapNumber = number;
    // Equals the sum of the sectors below: lap 3 takes 123 s, made of 33, 40 and 50. Only the
    // first sector depends on the number, so a session's best first sector shows which lap it came
    // from, for example 31 for lap 1.
    lap.lapTime = 120.0 + static_cast<double>(number);
    lap.sectors = {30.0 + static_cast<double>(number), 40.0, 50.0};
    // Packets differ in length, 10 bytes, then 11 and so on, and each byte holds the lap number,
    // so packets of different laps can be told apart.
    for (int p = 0; p < packets; ++p) {
        lap.data.append(model::Bytes(static_cast<std::size_t>(10 + p), static_cast<std::uint8_t>(number)));
    }
    return lap;
}

// Stores the session with the laps linked both ways; returns what was stored.
inline FMSession storeSession(store::Database& db, FMSession session, std::vector<FMLap>& laps) {
    session.laps.clear();
    for (auto& lap : laps) {
        session.laps.push_back(lap.id);
        lap.setGameId(session.gameId());
    }
    // A second pass, so that each lap is linked to a session whose list of laps is already
    // complete.
    for (auto& lap : laps) {
        lap.linkTo(session);
    }
    db.write([&](store::Writer& w) {
        w.put(session);
        for (const auto& lap : laps) {
            w.put(lap);
        }
    });
    return session;
}

// Laps are numbered from 1 and lie two minutes apart, the first two minutes after the session's
// date. A count of 0 stores a session without laps.
inline FMSession storeSession(store::Database& db, FMSession session, int lapCount = 0) {
    std::vector<FMLap> laps;
    for (int i = 1; i <= lapCount; ++i) {
        laps.push_back(makeLap(session.ownerId, i, session.date + std::chrono::minutes(2 * i)));
    }
    return storeSession(db, std::move(session), laps);
}

// Every row of every table of the file, as text, in row order: two equal
// dumps mean equal content.
inline std::vector<std::string> dumpDatabase(const std::filesystem::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    std::vector<std::string> rows;
    // Only tables named here are compared, so a new table has to be added before a dump can show
    // changes in it. The table name starts each row and keeps equal rows of two tables apart.
    for (const char* table : {"FMSession", "FMLap", "FMSession_laps", "ShiftProfile", "UdpTarget"}) {
        SQLite::Statement query(db, std::string("SELECT * FROM \"") + table + "\"");
        while (query.executeStep()) {
            std::string row = table;
            for (int c = 0; c < query.getColumnCount(); ++c) {
                const auto column = query.getColumn(c);
                row += "|";
                // Blobs are written as two hex digits per byte, since raw bytes may contain zeros
                // or the separator; the byte 47 becomes 2f.
                if (column.isBlob()) {
                    const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
                    for (int i = 0; i < column.getBytes(); ++i) {
                        row += "0123456789abcdef"[bytes[i] >> 4];
                        row += "0123456789abcdef"[bytes[i] & 15];
                    }
                } else {
                    row += column.isNull() ? std::string("NULL") : column.getString();
                }
            }
            rows.push_back(std::move(row));
        }
    }
    // Makes the dump independent of the order in which rows are stored, and lets callers pass two
    // dumps to std::set_difference, which needs sorted input.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Session store services over a database in a temporary folder, with
// recording neighbours and the manual clock.
class ServicesHarness {
public:
    ServicesHarness()
        : reporter(std::make_shared<test_support::RecordingCrashReporter>())
        , cars_(catalog::forzaMotorsportCars().table()) {
        folders.applicationSupportFolder = root.path() / "support";
        folders.documentsFolder = root.path() / "documents";
        // Both folders exist before any service runs; the data folder below the support folder is
        // not created here.
        std::filesystem::create_directories(*folders.applicationSupportFolder);
        std::filesystem::create_directories(*folders.documentsFolder);
        settings = model::Box::open(root.path() / "settings", "SharedPreferences", reporter);
    }

    std::filesystem::path databasePath() const {
        return *folders.applicationSupportFolder / "data" / std::string(store::Database::kFileName);
    }
    std::filesystem::path backupFolder() const { return *folders.documentsFolder / "Halvex Backups"; }

    // Builds the services; start() opens the database for the user.
    SessionStoreServices& services() {
        // Built on the first call and kept, so a backupsOverride set later has no effect.
        if (!services_) {
            services_ = std::make_unique<SessionStoreServices>(SessionStoreDependencies{
                .clock = clock,
                .reporter = reporter,
                .resolver = resolver_,
                .files = files,
                .folders = folders,
                .settings = *settings,
                .cars = *cars_,
                .recording = recording,
                .screens = screens,
                .backups = backupsOverride != nullptr ? *backupsOverride : backups,
                .shiftProfileSelection = selection,
                .background = {},
                .wait = [](std::chrono::milliseconds) {},
                .log = [this](std::string_view line) { lines.emplace_back(line); },
                // The background reads run at once; their answers wait for
                // runUiTasks() while holdUiTasks is set.
                .toUiThread =
                    [this](std::function<void()> task) {
                        if (holdUiTasks) {
                            uiTasks.push_back(std::move(task));
                        } else {
                            task();
                        }
                    },
            });
        }
        return *services_;
    }

    // The default user has an old id as well; pass signedIn("u1") for a user without one.
    SessionStoreServices& start(model::HXUser user = signedIn("u1", "old-u1")) {
        services().initDb(user);
        return *services_;
    }

    // Fetch it anew after attaching another database, as a reference kept from before would still
    // point to the earlier one.
    store::Database& db() { return services().handle().database(); }

    // Runs the answers held so far, in order.
    void runUiTasks() {
        // The list is emptied before the tasks run, so an answer that a task posts while holding
        // is on goes into a fresh list and waits for the next call, instead of changing the list
        // being walked.
        for (auto& task : std::exchange(uiTasks, {})) {
            task();
        }
    }

    // Declared first and so destroyed last, after everything that keeps files in it.
    test_support::TempFolder root;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter;
    ManualStoreClock clock;
    store::SystemFileOps files;
    store::FixedFolders folders;
    std::shared_ptr<model::Box> settings;
    FakeRecording recording;
    FakeScreens screens;
    FakeBackups backups;
    // The backups the services call instead of the fake; set before services().
    BackupServices* backupsOverride = nullptr;
    FakeSelection selection;
    std::vector<std::string> lines;
    bool holdUiTasks = false;
    std::vector<std::function<void()>> uiTasks;

private:
    std::shared_ptr<const catalog::ForzaCarTable> cars_;
    // Refers to files, folders and clock, which must stay declared above it.
    store::DatabasePathResolver resolver_{files, folders, [this] { return clock.now(); }};
    // Declared last and so destroyed first, while the clock, fakes and settings it refers to still
    // exist.
    std::unique_ptr<SessionStoreServices> services_;
};

} // namespace halvex::library::testing

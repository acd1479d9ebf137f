/*
 * Times the library's reads over made-up stores: the filtered sessions list, recorded sizes, user
 * and track statistics, and the laps list of a long race. Three fixtures fill an SQLite file in a
 * temporary folder on first use and then live until the process ends. A benchmark fetches its
 * fixture before its timed loop, so the filling stays out of the figure. Beside several of them
 * stands a floor, the bare SQL or the bare read of the same rows, and the gap between the two is
 * the cost of the library's own work. The filters are shared state: what one benchmark sets stays
 * set for the next.
 */
#include "catalog/forza_car_catalog.h"
#include "library/lap_preparation.h"
#include "library/laps_list_labels.h"
#include "library/library_filters.h"
#include "library/session_queries.h"
#include "library/store_clock.h"
#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "live/forza_skip_lap.h"
#include "store/database.h"
#include "support/forza_datagram.h"
#include "support/temp_folder.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;
using halvex::library::CarClass;
using halvex::library::LibraryFilters;
using halvex::library::SessionQueries;
using halvex::library::StoreHandle;
using halvex::library::StoreRevisions;
using halvex::model::FMLap;
using halvex::model::FMSession;
using halvex::model::GameId;
using halvex::model::ObjectId;
using halvex::model::Timestamp;

// Timers that never fire: the queries need none.
class IdleClock final : public halvex::library::StoreClock {
public:
    // A fixed instant, so the made-up dates and the filter dates counted back from it stand in the
    // same relation on every run.
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(1'718'000'000'000));
    }
    std::unique_ptr<halvex::library::StoreTimer> createTimer() override { return std::make_unique<Timer>(); }

private:
    struct Timer final : halvex::library::StoreTimer {
        // The callback is dropped, yet the timer reports itself active until stop(), so code that
        // asks whether a run is pending gets a consistent answer.
        void start(std::chrono::milliseconds, std::function<void()>) override { active = true; }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        bool active = false;
    };
};

// Two years of a keen user's history: 10,000 sessions of ten laps each over
// 730 days, across the games, tracks, cars and classes the filters know.
class Library {
    // Declared first: the services below are built on them.
    halvex::test_support::TempFolder dir;
    IdleClock clock;
    halvex::library::NullBackupServices backups;
    // Held here because the filters below are built on the table it points to; as an earlier
    // member it also outlives them.
    std::shared_ptr<const halvex::catalog::ForzaCarTable> cars =
        halvex::catalog::forzaMotorsportCars().table();

public:
    // The store is filled inside the first call, by whichever benchmark runs first; the others get
    // the same object, with the filters as they were left.
    static Library& instance() {
        static Library library;
        return library;
    }

    // Members are built in the order they are declared, and each of these takes ones above it: the
    // filters need the handle, the revisions, the clock and the cars, and the queries need the
    // handle and the filters. Moving one up would hand out a reference to something not yet built.
    // The constructor's body runs after them all, which is why it can attach the store to the
    // handle.
    StoreHandle handle{clock, std::make_shared<halvex::model::NullCrashReporter>(), backups};
    StoreRevisions revisions{clock};
    LibraryFilters filters{handle, revisions, clock.now(), *cars};
    SessionQueries queries{handle, filters};
    halvex::library::NullRecordingView recording;
    halvex::library::LapPreparation laps{handle, recording, revisions};

    std::filesystem::path file() const { return dir.path() / "halvex.sqlite"; }

private:
    Library() {
        auto db = std::make_unique<halvex::store::Database>(
            dir.path() / "halvex.sqlite", std::make_shared<halvex::model::NullCrashReporter>());
        const char* games[] = {"forzaMotorsport", "f125", "projectMotorRacing", "lmu", ""};
        const std::int64_t tracks[] = {530, 21, 10, 7, 11, 16, 24, 110, 3, 12};
        const char* classes[] = {"A", "S", "B", "GT3", "LMDh", "F1 Modern"};
        const char* names[] = {"Spa practice",     "Silverstone race",    "Monza sprint",
                               "Imola qualifying", "Suzuka league night", "Nordschleife"};
        // A cast down to whole milliseconds; the clock's instant has no finer part, so nothing is
        // lost.
        const auto now = Timestamp(std::chrono::floor<std::chrono::milliseconds>(clock.now()));
        // A fixed seed, so the draws come out the same on every run, and with them the dates,
        // games, tracks, cars, classes and names. Only the ids are not drawn from it.
        std::uint32_t seed = 1;
        const auto next = [&](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after a short cycle (the lowest eight after
            // at most 256 draws), so they are shifted out before the remainder is taken. The first
            // draw: seed 1 becomes 1015568748, shifted 3967065, and modulo the 1,051,200 minutes
            // of 730 days that is 813465, so the first session lies nearly 565 days back.
            return (seed >> 8) % n;
        };
        // Ten writes of 1,000 sessions and their 10,000 laps each, so no single write has to carry
        // all 110,000 records.
        for (int batch = 0; batch < 10; ++batch) {
            db->write([&](halvex::store::Writer& w) {
                for (int i = 0; i < 1000; ++i) {
                    const auto date = now - std::chrono::minutes(static_cast<int>(next(730 * 24 * 60)));
                    FMSession s(ObjectId::generate(), "u1", date, date, "race", games[next(5)]);
                    s.trackOrdinal = tracks[next(10)];
                    s.carOrdinal = static_cast<std::int64_t>(next(60));
                    s.carClass = classes[next(6)];
                    // The running number, 0 to 9999, makes each name unique, while the words
                    // before it are what the search benchmarks look for.
                    s.name = std::string(names[next(6)]) + " " + std::to_string(batch * 1000 + i);
                    for (int l = 1; l <= 10; ++l) {
                        FMLap lap(ObjectId::generate(), "u1", date);
                        lap.lapNumber = l;
                        // The sectors add up to the lap time: lap 3 has 93 s, from 30 + 31 + 32.
                        lap.lapTime = 90.0 + l;
                        lap.sectors = {30.0, 31.0, 29.0 + l};
                        lap.data.append(std::vector<std::uint8_t>(300, static_cast<std::uint8_t>(l)));
                        // The link carries the session's id with a null pointer beside it, so the
                        // lap can be written before its session is.
                        lap.session = halvex::model::SessionLink{s.id, nullptr};
                        s.laps.push_back(lap.id);
                        w.put(lap);
                    }
                    // Written after its laps, because the list of lap ids is complete only now.
                    w.put(s);
                }
            });
        }
        // The store is filled before the handle takes ownership of it, so the services see only
        // the finished history. The user set last has the id "u1" that the sessions and laps were
        // written with.
        handle.attach(std::move(db));
        handle.markInitialized();
        handle.setCurrentUser(halvex::model::HXUser{"u1", std::nullopt, "", "", false, false});
    }
};

// The list as the sessions screen asks for it: the newest 40 and the count.
void run(benchmark::State& state, const std::function<void(LibraryFilters&)>& set,
         const std::string& search) {
    // The benchmark library may call a benchmark several times while it looks for the iteration
    // count, and the filters are shared, so each call starts from the same base: no game, track or
    // class chosen, and the 90 days before the fixed instant. The caller's function then changes
    // only what its case needs.
    auto& library = Library::instance();
    library.filters.setSelectedGames({});
    library.filters.setSelectedTrackIds({});
    library.filters.setSelectedForzaClasses({});
    library.filters.setFilterDateFrom(std::chrono::system_clock::time_point(1'718'000'000'000ms) - 90 * 24h);
    set(library.filters);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto window = library.queries.sessionsWindow(search, 40);
        rows = window.size();
        benchmark::DoNotOptimize(window);
    }
    state.counters["rows"] = static_cast<double>(rows);
    // Counted once, after the timed loop. It gives the size of the whole match, while "rows"
    // cannot exceed the 40 asked for.
    state.counters["matching"] = static_cast<double>(library.filters.filteredSessionCount());
}

void FilteredSessionListLast90Days(benchmark::State& state) {
    run(
        state, [](LibraryFilters&) {}, "");
}
BENCHMARK(FilteredSessionListLast90Days)->Unit(benchmark::kMillisecond);

// A start date at the epoch lies before all of the made-up sessions, so the date filter lets the
// full 10,000 through.
void FilteredSessionListAllTime(benchmark::State& state) {
    run(
        state, [](LibraryFilters& f) { f.setFilterDateFrom(std::chrono::system_clock::time_point(0ms)); },
        "");
}
BENCHMARK(FilteredSessionListAllTime)->Unit(benchmark::kMillisecond);

void FilteredSessionListGameTrackClass(benchmark::State& state) {
    run(
        state,
        [](LibraryFilters& f) {
            // The widest date range, so that game, track and class do the narrowing together. A
            // and S are two of the six class names drawn, so on average the class filter alone
            // keeps one session in three.
            f.setFilterDateFrom(std::chrono::system_clock::time_point(0ms));
            f.setSelectedGames({GameId::forzaMotorsport});
            f.setSelectedTrackIds({"spa_francorchamps", "silverstone"});
            f.setSelectedForzaClasses({CarClass::A, CarClass::S});
        },
        "");
}
BENCHMARK(FilteredSessionListGameTrackClass)->Unit(benchmark::kMillisecond);

// Of the six made-up names only "Suzuka league night" holds the word, about one session in six.
void FilteredSessionListSearch(benchmark::State& state) {
    run(
        state, [](LibraryFilters& f) { f.setFilterDateFrom(std::chrono::system_clock::time_point(0ms)); },
        "league");
}
BENCHMARK(FilteredSessionListSearch)->Unit(benchmark::kMillisecond);

// A term of two letters. "Spa practice" has it as written, and "Monza sprint" has it in lower
// case.
void FilteredSessionListShortSearch(benchmark::State& state) {
    run(
        state, [](LibraryFilters& f) { f.setFilterDateFrom(std::chrono::system_clock::time_point(0ms)); },
        "Sp");
}
BENCHMARK(FilteredSessionListShortSearch)->Unit(benchmark::kMillisecond);

// One build of the sessions list's window: the newest 40 with the count,
// then each row's size (its laps' recorded bytes), none of them cached.
void SessionListWindowWithSizes(benchmark::State& state) {
    auto& library = Library::instance();
    library.filters.setSelectedGames({});
    library.filters.setSelectedTrackIds({});
    library.filters.setSelectedForzaClasses({});
    library.filters.setFilterDateFrom(std::chrono::system_clock::time_point(1'718'000'000'000ms) - 90 * 24h);
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        // Cleared inside the loop, and so inside the timing: otherwise the passes after the first
        // would find the sizes in the cache and measure only the window.
        library.laps.clearRecordedBytesCache();
        auto window = library.queries.sessionsWindow("", 40);
        // Set back on each pass, so the counter shows the bytes of one window, not of all
        // iterations. A session whose size is not to be had counts as 0.
        bytes = 0;
        for (const auto& session : window) {
            bytes += library.laps.sessionRecordedBytes(session.id.toHex()).value_or(0);
        }
        benchmark::DoNotOptimize(window);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SessionListWindowWithSizes)->Unit(benchmark::kMillisecond);

// What SQLite alone takes for the same 40 sizes: SUM(length(...)) of the
// rows' laps, on a connection of its own.
void SessionSizesSumLengthInSqlite(benchmark::State& state) {
    auto& library = Library::instance();
    library.filters.setFilterDateFrom(std::chrono::system_clock::time_point(1'718'000'000'000ms) - 90 * 24h);
    // The window is read once, ahead of the loop, so only the sums are timed.
    const auto window = library.queries.sessionsWindow("", 40);
    SQLite::Database db(library.file().string(), SQLite::OPEN_READONLY);
    // Prepared once and run again for each session with a new id. An aggregate without GROUP BY
    // returns one row even when nothing matches; the sum is NULL then, which reads as 0.
    SQLite::Statement sum(db, "SELECT SUM(length(l.\"data\")) FROM \"FMLap\" l WHERE l.\"_id\" IN "
                              "(SELECT \"lap_id\" FROM \"FMSession_laps\" WHERE \"session_id\" = ?)");
    // The ids as plain byte vectors, since the bind below takes a pointer and a length. Copying
    // them here keeps that work out of the timing.
    std::vector<std::vector<std::uint8_t>> ids;
    for (const auto& session : window) {
        const auto& bytes = session.id.bytes();
        ids.emplace_back(bytes.begin(), bytes.end());
    }
    std::int64_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const auto& id : ids) {
            // SQLite refuses a new binding on a statement that has been stepped and not reset, so
            // the reset has to come first.
            sum.reset();
            sum.bind(1, id.data(), static_cast<int>(id.size()));
            if (sum.executeStep()) {
                total += sum.getColumn(0).getInt64();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(SessionSizesSumLengthInSqlite)->Unit(benchmark::kMillisecond);

// The statistics screen's record over "All" (3,650 days and the 3,650
// before) for every game but Forza Motorsport, whose car condition would
// keep few of these made-up cars: both periods' figures over the sessions
// and their laps.
void UserStatsAllTime(benchmark::State& state) {
    auto& library = Library::instance();
    library.filters.setSelectedGames({});
    // Three of the five entries the games are drawn from, so about 6,000 of the 10,000 sessions.
    const std::vector<GameId> games{GameId::f125, GameId::projectMotorRacing, GameId::lmu};
    double starts = 0;
    for (auto _ : state) {
        // 3,650 days is five times the span the sessions are spread over.
        const auto list = library.queries.getUserStats(3650, games);
        // The list holds the figures of both periods, and currentEntry picks the place of the
        // current one. The counter shows that the query found sessions to work on.
        starts = list[halvex::library::currentEntry(halvex::library::UserStatsFigure::raceStarts)];
        benchmark::DoNotOptimize(list);
    }
    state.counters["starts"] = starts;
}
BENCHMARK(UserStatsAllTime)->Unit(benchmark::kMillisecond);

// The floor beside it: a bare COUNT and SUM over the same sessions and laps.
void UserStatsBareCountSum(benchmark::State& state) {
    auto& library = Library::instance();
    SQLite::Database db(library.file().string(), SQLite::OPEN_READONLY);
    // The join yields a row per lap, so count(*) counts laps, not sessions. The lap time's total
    // is never read, but asking for it makes SQLite fetch the lap rows as well. The made-up
    // sessions are all of type "race", so "sprint" adds none.
    SQLite::Statement sum(db, "SELECT count(*), total(l.\"lapTime\") FROM \"FMSession\" s JOIN "
                              "\"FMSession_laps\" k ON k.\"session_id\" = s.\"_id\" JOIN \"FMLap\" l ON "
                              "l.\"_id\" = k.\"lap_id\" WHERE s.\"game_id\" IN ('f125', "
                              "'projectMotorRacing', 'lmu') AND s.\"sessionType\" IN ('race', 'sprint')");
    double laps = 0;
    for (auto _ : state) {
        // Without the reset the second pass would step beyond the single result row, and the query
        // would not run again.
        sum.reset();
        if (sum.executeStep()) {
            laps = sum.getColumn(0).getDouble();
        }
        benchmark::DoNotOptimize(laps);
    }
    state.counters["laps"] = laps;
}
BENCHMARK(UserStatsBareCountSum)->Unit(benchmark::kMillisecond);

// One track a keen user knows well: 2,000 sessions of Suzuka in Forza
// Motorsport (races, sprints, practice and qualifying across the nine
// classes) of 20 laps each, 40,000 laps of 300 bytes of packets, a lap in
// ten typed, the first lap an out lap.
class OneTrack {
    halvex::test_support::TempFolder dir;
    IdleClock clock;
    halvex::library::NullBackupServices backups;
    std::shared_ptr<const halvex::catalog::ForzaCarTable> cars =
        halvex::catalog::forzaMotorsportCars().table();

public:
    // The bare aggregate further down has this number written out in its SQL, so a change here has
    // to be made there too.
    static constexpr std::int64_t kTrack = 37;

    static OneTrack& instance() {
        static OneTrack track;
        return track;
    }

    // Built in this order for the same reason as in Library: the queries stand on the filters, and
    // those on the handle and the revisions.
    StoreHandle handle{clock, std::make_shared<halvex::model::NullCrashReporter>(), backups};
    StoreRevisions revisions{clock};
    LibraryFilters filters{handle, revisions, clock.now(), *cars};
    SessionQueries queries{handle, filters};

    std::filesystem::path file() const { return dir.path() / "halvex.sqlite"; }

private:
    OneTrack() {
        auto db = std::make_unique<halvex::store::Database>(
            file(), std::make_shared<halvex::model::NullCrashReporter>());
        // "race" stands twice, so two sessions in five are races and the other types get one in
        // five each.
        const char* types[] = {"race", "race", "sprint", "practice", "qualy"};
        const char* classes[] = {"E", "D", "C", "B", "A", "S", "R", "P", "X"};
        const auto now = Timestamp(std::chrono::floor<std::chrono::milliseconds>(clock.now()));
        std::uint32_t seed = 7;
        const auto next = [&](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        // Four writes of 500 sessions, each with its 20 laps: 2,000 sessions and 40,000 laps.
        for (int batch = 0; batch < 4; ++batch) {
            db->write([&](halvex::store::Writer& w) {
                for (int i = 0; i < 500; ++i) {
                    const auto date = now - std::chrono::minutes(static_cast<int>(next(730 * 24 * 60)));
                    FMSession s(ObjectId::generate(), "u1", date, date, types[next(5)], "forzaMotorsport");
                    s.trackOrdinal = kTrack;
                    s.carOrdinal = static_cast<std::int64_t>(next(60));
                    s.carClass = classes[next(9)];
                    // Start and finish are drawn apart from each other, each from 0 to 11.
                    s.startPosition = static_cast<std::int64_t>(next(12));
                    s.finishedPosition = static_cast<std::int64_t>(next(12));
                    s.name = "Suzuka " + std::to_string(batch * 500 + i);
                    for (int l = 1; l <= 20; ++l) {
                        // Lap 1 gets its type without a draw. From lap 2 on, a draw of ten makes
                        // about one lap in ten "dirty" and leaves the others with no type. Adding
                        // or dropping a draw here would shift the values that follow it in the
                        // sequence.
                        FMLap lap(ObjectId::generate(), "u1", date, "forzaMotorsport",
                                  l == 1
                                      ? std::optional<std::string>("outlap")
                                      : (next(10) == 0 ? std::optional<std::string>("dirty") : std::nullopt));
                        lap.lapNumber = l;
                        // Times from 125.000 to 144.999 s in steps of a millisecond: a draw of
                        // 4321 gives 129.321. The best laps thus have to be found among differing
                        // times.
                        lap.lapTime = 125.0 + static_cast<double>(next(20'000)) / 1000.0;
                        lap.racePosition = static_cast<std::int64_t>(next(12));
                        lap.distanceTraveled = 5.8 * l;
                        lap.sectors = {40.0, 45.0, 40.0};
                        lap.data.append(std::vector<std::uint8_t>(300, static_cast<std::uint8_t>(l)));
                        lap.session = halvex::model::SessionLink{s.id, nullptr};
                        s.laps.push_back(lap.id);
                        w.put(lap);
                    }
                    w.put(s);
                }
            });
        }
        handle.attach(std::move(db));
        handle.markInitialized();
        handle.setCurrentUser(halvex::model::HXUser{"u1", std::nullopt, "", "", false, false});
    }
};

// The track statistics screen's figures and best laps of that track. Aim:
// under 10 ms.
void TrackStatsTwoThousandSessions(benchmark::State& state) {
    auto& track = OneTrack::instance();
    double starts = 0;
    std::size_t best = 0;
    for (auto _ : state) {
        // One call returns the figures and the best laps, so the timing covers both.
        const auto stats = track.queries.getTrackStats(OneTrack::kTrack, GameId::forzaMotorsport);
        starts = stats.figure(halvex::library::TrackStatsFigure::raceStarts);
        best = stats.bestLaps.size();
        benchmark::DoNotOptimize(stats);
    }
    state.counters["starts"] = starts;
    state.counters["bestLaps"] = static_cast<double>(best);
}
BENCHMARK(TrackStatsTwoThousandSessions)->Unit(benchmark::kMillisecond);

// The floor beside it: a bare COUNT, SUM and MIN over the same sessions and
// their laps, on a connection of its own with the store's page cache.
void TrackStatsBareAggregate(benchmark::State& state) {
    auto& track = OneTrack::instance();
    SQLite::Database db(track.file().string(), SQLite::OPEN_READONLY);
    // A negative size counts in KiB, so this is 32 MiB. The setting holds for this connection only
    // and has to be made on it before the loop.
    db.exec("PRAGMA cache_size = -32768"); // the store's own page cache
    // No condition on the session's or the lap's type, so practice, out laps and dirty laps count
    // as well, and the counter comes to 2,000 x 20 = 40,000.
    SQLite::Statement sum(db,
                          "SELECT count(*), total(l.\"lapTime\"), min(l.\"lapTime\") FROM \"FMSession\" s "
                          "JOIN \"FMSession_laps\" k ON k.\"session_id\" = s.\"_id\" JOIN \"FMLap\" l ON "
                          "l.\"_id\" = k.\"lap_id\" WHERE s.\"game_id\" = 'forzaMotorsport' AND "
                          "s.\"trackOrdinal\" = 37");
    double laps = 0;
    for (auto _ : state) {
        sum.reset();
        if (sum.executeStep()) {
            laps = sum.getColumn(0).getDouble();
        }
        benchmark::DoNotOptimize(laps);
    }
    state.counters["laps"] = laps;
}
BENCHMARK(TrackStatsBareAggregate)->Unit(benchmark::kMillisecond);

// A long Forza Motorsport race as the laps list reads it: 60 laps of 5,400
// datagrams, a pit stop at lap 30. The list's load (the laps with their
// packets, then the pit tests, whose skip test reads every packet) beside
// the bare read of the same packets.
class LongRace {
public:
    static LongRace& get() {
        static LongRace race;
        return race;
    }
    halvex::store::Database& db() { return *db_; }
    const ObjectId& sessionId() const { return sessionId_; }

private:
    // The race is put together in memory, 60 x 5,400 = 324,000 datagrams, and then written in one
    // go. Only the session's id is kept, so the benchmarks have to read the laps back from the
    // store.
    LongRace() {
        db_ = std::make_unique<halvex::store::Database>(dir_.path() / "halvex.sqlite",
                                                        std::make_shared<halvex::model::NullCrashReporter>());
        const Timestamp start(std::chrono::milliseconds(1'718'000'000'000));
        FMSession session(ObjectId::generate(std::chrono::system_clock::time_point(start)), "u1", start,
                          start, "race", "forzaMotorsport");
        std::vector<FMLap> laps;
        for (int n = 1; n <= 60; ++n) {
            // Lap n is dated 2n minutes after the start, and its id is generated from that time,
            // so ids and dates follow the order of the laps.
            const Timestamp at = start + std::chrono::minutes(2 * n);
            FMLap lap(ObjectId::generate(std::chrono::system_clock::time_point(at)), "u1", at);
            lap.lapNumber = n;
            lap.lapTime = 110.0 + n % 7;
            lap.sectors = {35.0, 40.0, 35.0};
            // Wear climbs by 0.01 a lap to 0.50 on lap 30, drops to 0.13 on lap 31 and climbs
            // again to 0.42 on lap 60. That one fall is the trace of the pit stop.
            lap.tireWearFrontLeft =
                n >= 31 ? 0.01 * (n - 30) + 0.12 : 0.2 + 0.01 * n; // new tyres after lap 30
            for (int p = 0; p < 5'400; ++p) {
                halvex::testing::ForzaDatagram d;
                // Whole numbers up to 4,650 x 59 + 5,399 = 279,749, which a float holds exactly.
                d.distanceTraveled = 4'650.0f * static_cast<float>(n - 1) + static_cast<float>(p);
                lap.data.append(halvex::testing::forzaMotorsportDatagram(d));
            }
            session.laps.push_back(lap.id);
            laps.push_back(std::move(lap));
        }
        // Linked in a second pass, when the session already lists all 60 lap ids.
        for (auto& lap : laps) {
            lap.linkTo(session);
        }
        db_->write([&](halvex::store::Writer& w) {
            w.put(session);
            for (const auto& lap : laps) {
                w.put(lap);
            }
        });
        sessionId_ = session.id;
    }
    // Declared before the database, so it is destroyed after it: the file is closed before its
    // folder goes.
    halvex::test_support::TempFolder dir_;
    std::unique_ptr<halvex::store::Database> db_;
    ObjectId sessionId_;
};

// The floor for the benchmark below: the same call with the same packets, and nothing computed
// from them.
void LapsListBareRead(benchmark::State& state) {
    auto& race = LongRace::get();
    for (auto _ : state) {
        auto laps = race.db().lapsOfSession(race.sessionId(), halvex::store::Packets::read);
        benchmark::DoNotOptimize(laps);
    }
}
BENCHMARK(LapsListBareRead)->Unit(benchmark::kMillisecond);

// Aim: under 30 ms on the release build.
void LapsListInitData(benchmark::State& state) {
    auto& race = LongRace::get();
    // Compares the first packet of a lap with the first of the lap after it. Each lap here has
    // 5,400 packets, so front() has one to return; a race with an empty lap would need a check
    // first.
    const halvex::model::RefuelTest refuel = [](const FMLap& lap, const FMLap& next) {
        return halvex::library::isPitStopFuel(lap.data.front(), next.data.front(), "forzaMotorsport",
                                              std::string("race"));
    };
    for (auto _ : state) {
        // Read anew on each pass, since the load is part of what the list waits for. Subtracting
        // the bare read leaves the cost of the figures and the pit tests.
        auto laps = race.db().lapsOfSession(race.sessionId(), halvex::store::Packets::read);
        auto figures = halvex::library::lapsListFigures(laps, GameId::forzaMotorsport, false, refuel,
                                                        halvex::live::isLikelyForzaSkipLapTransition);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(LapsListInitData)->Unit(benchmark::kMillisecond);

} // namespace

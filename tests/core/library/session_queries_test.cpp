/*
 * Checks the session list queries against a slow but plain model. A fixture stores 400 generated
 * sessions and keeps the same records in memory; for each filter case, apply sets the filters,
 * expected picks and sorts the matching records, and the query's window and count must agree. The
 * same cases then go through the query planner to show that an index is used. Further tests cover
 * similar and last sessions, closed or restoring services, and the filters themselves: which games
 * are active, what a change of games clears, and how changes lead to a new query.
 */
#include "catalog/unified_track_registry.h"
#include "library/session_conditions.h"
#include "library_test_support.h"

#include <set>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::GameId;
using model::SessionType;

// A session list filter, every holder at once.
struct FilterCase {
    const char* label = "";
    std::vector<GameId> games{};
    std::vector<SessionType> types{};
    // The cut-off itself, set apart from dateType. Of the ranges only all makes the list ignore
    // it, so 400 here together with last90days still lists 400 days.
    int fromDaysAgo = 90;
    std::optional<DateFilterType> dateType = DateFilterType::last90days;
    std::vector<std::string> tracks{};
    std::vector<CarClass> classes{};
    bool division = false; // the first division of the car table
    std::vector<std::int64_t> pmrCars{};
    std::vector<std::string> pmrClasses{};
    std::vector<std::int64_t> lmuCars{};
    std::vector<std::string> lmuClasses{};
    std::string search{};
    bool excludePmr = false;
    // Signs the user in with beta access, without which lmu is not among the active games.
    bool beta = false;
};

std::string lower(std::string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

template <typename T>
bool has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What the session list must show, decided record by record.
bool expectedInList(const FMSession& s, const LibraryFilters& f, const std::string& search, bool excludePmr) {
    // A copy, since the exclusion removes an entry. If that empties the list, the game check below
    // is skipped. The "alone" tests further down also look at the list after the exclusion.
    auto games = f.activeGameFilters();
    if (excludePmr) {
        std::erase(games, GameId::projectMotorRacing);
    }
    std::set<SessionType> types(f.selectedSessionTypes().begin(), f.selectedSessionTypes().end());
    // Choosing no type and choosing all six both mean no restriction. That matters for sessions
    // without a known type, which pass then but are refused by a choice of one to five types.
    if (!types.empty() && types.size() < 6) {
        const auto type = s.sessionType();
        if (!type || !types.contains(*type)) {
            return false;
        }
    }
    const std::string& game = s.storedGameId();
    if (!games.empty()) {
        bool ok = false;
        for (const auto g : games) {
            ok = ok || game == model::enumName(g) || (g == GameId::forzaMotorsport && game.empty());
        }
        if (!ok) {
            return false;
        }
    }
    // An ordinal counts only together with its game, so a session has to match a pair of both. Ids
    // the registry does not know are skipped; if none is left, as for "no_such_track" alone,
    // anyTrack stays false and the filter is off instead of refusing everything.
    bool anyTrack = false;
    bool onTrack = false;
    for (const auto& id : f.selectedTrackIds()) {
        if (const auto* track = catalog::UnifiedTrackRegistry::findById(id)) {
            for (const auto& [g, ordinal] : track->gameOrdinals) {
                anyTrack = true;
                // The stored game id must equal the name, so a session without one never matches a
                // track, although the game check above takes it as Forza Motorsport.
                onTrack = onTrack || (game == model::enumName(g) && s.trackOrdinal == ordinal);
            }
        }
    }
    if (anyTrack && !onTrack) {
        return false;
    }
    // The chosen divisions switch the filter on, but the car list is what is compared, so both
    // have to be set together.
    if (!f.selectedDivisions().empty() && !has(f.selectedCarsInDivision(), s.carOrdinal)) {
        return false;
    }
    // Unlike the car and class filters below, these classes apply whatever games are active.
    if (!f.selectedForzaClasses().empty()) {
        bool ok = false;
        for (const auto c : f.selectedForzaClasses()) {
            ok = ok || s.carClass == model::enumName(c);
        }
        if (!ok) {
            return false;
        }
    }
    // The filters of these two games count only while that game is the sole active one; with f125
    // beside it they are ignored.
    const bool pmrAlone = games.size() == 1 && games[0] == GameId::projectMotorRacing;
    const bool lmuAlone = games.size() == 1 && games[0] == GameId::lmu;
    if (pmrAlone && !f.selectedPmrCars().empty() && !has(f.selectedPmrCars(), s.carOrdinal)) {
        return false;
    }
    if (pmrAlone && !f.selectedPmrClasses().empty() && !has(f.selectedPmrClasses(), s.carClass)) {
        return false;
    }
    if (lmuAlone && !f.selectedLmuCars().empty() && !has(f.selectedLmuCars(), s.carOrdinal)) {
        return false;
    }
    if (lmuAlone && !f.selectedLmuClasses().empty() && !has(f.selectedLmuClasses(), s.carClass)) {
        return false;
    }
    // The cut-off is floored to whole milliseconds first, and a session exactly on it is left out.
    // With no range chosen the cut-off still holds.
    if (f.dateFilterType() != DateFilterType::all &&
        s.date <= std::chrono::floor<std::chrono::milliseconds>(f.filterDateFrom())) {
        return false;
    }
    // Outer spaces are dropped and the rest is a plain substring, ignoring ASCII case: "  monza "
    // finds "Monza sprint", while %, _ and * stand for themselves. A search of spaces alone
    // restricts nothing.
    std::string text = search;
    while (!text.empty() && text.front() == ' ') {
        text.erase(text.begin());
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text.empty() || lower(s.name).find(lower(text)) != std::string::npos;
}

// Holds the sessions twice: in the harness's database and in all_, in the order they were written.
// A session that a test adds must go into both if expected is to count it.
class SessionQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.start(signedIn("u1"));
        auto& db = harness_.db();
        const auto& cars = catalog::forzaMotorsportCars().table();
        division_ = cars->divisions().front();
        const auto inDivision = cars->ordinalsInDivisions(std::vector<std::string>{division_});
        // The values cover the special cases: a missing game id, a game outside the session list,
        // an unset type, and names with characters that SQL patterns or full-text search treat
        // specially.
        const char* gameNames[] = {"forzaMotorsport",    "",    "f125",
                                   "projectMotorRacing", "lmu", "forzaHorizon5"};
        const std::int64_t trackOrdinals[] = {530, 21, 10, 7, 11, 16, 24, 99};
        const std::int64_t carOrdinals[] = {0, 2, 3, 5, inDivision.front(), cars->ordinals().back()};
        const char* classes[] = {"A", "S", "LMDh", "GT3", "F1 Modern", ""};
        const char* types[] = {"race", "qualy", "practice", nullptr, "sprint"};
        const char* names[] = {"Monza sprint", "Spa 100% run", "night_race", "Quote \"a\"b\" lap",
                               "Back\\slash",  "It's wet",     "Spa*star",   "",
                               "Imola"};
        // A small linear congruential generator: the same fixture every run.
        std::uint32_t seed = 12345;
        // Takes the higher bits, since the lowest bits of such a generator repeat after a few
        // steps. Each call moves the seed on, so adding or removing a draw changes the sessions
        // generated after it.
        const auto next = [&](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        db.write([&](store::Writer& w) {
            for (int i = 0; i < 400; ++i) {
                const auto date = kDay - std::chrono::hours(24 * static_cast<int>(next(200))) -
                                  std::chrono::minutes(static_cast<int>(next(1000)));
                const char* type = types[next(5)];
                FMSession s(ObjectId::generate(), "u1", date, date,
                            type ? std::optional<std::string>(type) : std::nullopt, gameNames[next(6)]);
                s.trackOrdinal = trackOrdinals[next(8)];
                s.carOrdinal = carOrdinals[next(6)];
                s.carClass = classes[next(6)];
                s.name = names[next(9)];
                w.put(s);
                // Same order as in the database: the order among equal dates and the last-session
                // test rely on it.
                all_.push_back(s);
            }
        });
    }

    // Sets every filter again, so nothing is left over from the case before; search and excludePmr
    // go to the query instead. The user comes first because access decides which games are active,
    // and the games come before tracks, classes and cars because changing them clears filters that
    // no longer apply.
    void apply(const FilterCase& c) {
        auto& f = harness_.services().filters();
        auto user = signedIn("u1", std::nullopt, c.beta);
        harness_.services().handle().setCurrentUser(user);
        f.setSelectedGames(c.games);
        f.setSelectedSessionTypes(c.types);
        f.setDateFilterType(c.dateType);
        f.setFilterDateFrom(harness_.clock.now() - std::chrono::hours(24 * c.fromDaysAgo));
        f.setSelectedTrackIds(c.tracks);
        f.setSelectedForzaClasses(c.classes);
        f.setSelectedDivisions(c.division ? std::vector<std::string>{division_} : std::vector<std::string>{});
        // Reads back the divisions just set, so this has to follow that call.
        f.setSelectedCarsInDivision(
            catalog::forzaMotorsportCars().table()->ordinalsInDivisions(f.selectedDivisions()));
        f.setSelectedPmrCars(c.pmrCars);
        f.setSelectedPmrClasses(c.pmrClasses);
        f.setSelectedLmuCars(c.lmuCars);
        f.setSelectedLmuClasses(c.lmuClasses);
    }

    // Uses just search and excludePmr of the case; the rest comes from the filters in the
    // services, so apply has to run first.
    std::vector<ObjectId> expected(const FilterCase& c) {
        // Newest first, later-stored first among equal dates.
        std::vector<std::pair<const FMSession*, std::size_t>> matching;
        for (std::size_t i = 0; i < all_.size(); ++i) {
            if (expectedInList(all_[i], harness_.services().filters(), c.search, c.excludePmr)) {
                matching.emplace_back(&all_[i], i);
            }
        }
        // The index settles equal dates. Without it their order would be open, and the first 15
        // could differ from the query's.
        std::sort(matching.begin(), matching.end(), [](const auto& a, const auto& b) {
            return a.first->date != b.first->date ? a.first->date > b.first->date : a.second > b.second;
        });
        std::vector<ObjectId> ids;
        for (const auto& [s, i] : matching) {
            ids.push_back(s->id);
        }
        return ids;
    }

    ServicesHarness harness_;
    std::string division_;
    std::vector<FMSession> all_;
};

// Many cases sit where a selection and its effect differ. {lmu} without beta access leaves no
// usable game, so the default three are active; with beta it stays {lmu}. {projectMotorRacing,
// f125} with the exclusion becomes {f125}. The search cases use characters that SQL or full-text
// syntax would read as operators and expect literal matches.
const FilterCase kFilterCases[] = {
    {.label = "start: last 90 days"},
    {.label = "all dates", .fromDaysAgo = 400},
    // "All time" lists every date, whatever the cut-off says.
    {.label = "all time", .fromDaysAgo = 10, .dateType = DateFilterType::all},
    {.label = "no range: the cut-off holds", .fromDaysAgo = 10, .dateType = std::nullopt},
    {.label = "Forza Motorsport takes legacy games", .games = {GameId::forzaMotorsport}},
    {.label = "Horizon alone acts as none", .games = {GameId::forzaHorizon5}},
    {.label = "Le Mans Ultimate for others falls back", .games = {GameId::lmu}},
    {.label = "Le Mans Ultimate for beta testers", .games = {GameId::lmu}, .beta = true},
    {.label = "two games", .games = {GameId::f125, GameId::projectMotorRacing}},
    {.label = "session types", .types = {SessionType::race, SessionType::qualy}},
    {.label = "all six types",
     .types = {SessionType::race, SessionType::sprint, SessionType::practice, SessionType::qualy,
               SessionType::timeTrial, SessionType::aiRace}},
    {.label = "tracks across games", .tracks = {"spa_francorchamps", "monza", "no_such_track"}},
    {.label = "unknown track only", .tracks = {"no_such_track"}},
    {.label = "Forza classes", .classes = {CarClass::A, CarClass::S}},
    {.label = "division", .division = true},
    {.label = "PMR cars alone",
     .games = {GameId::projectMotorRacing},
     .pmrCars = {2, 5},
     .pmrClasses = {"GT3"}},
    {.label = "LMU cars alone", .games = {GameId::lmu}, .lmuCars = {3}, .lmuClasses = {"LMDh"}, .beta = true},
    {.label = "PMR excluded", .games = {GameId::projectMotorRacing, GameId::f125}, .excludePmr = true},
    {.label = "search word", .search = "spa"},
    {.label = "search short", .search = "Sp"},
    {.label = "search padded", .search = "  monza "},
    {.label = "search percent", .search = "%"},
    {.label = "search underscore", .search = "_"},
    {.label = "search quote", .search = "\""},
    {.label = "search apostrophe", .search = "'"},
    {.label = "search asterisk", .search = "*"},
    {.label = "search backslash", .search = "\\"},
    {.label = "search quoted phrase", .search = "a\"b"},
    {.label = "search fts syntax", .search = "*nza*"},
    {.label = "everything",
     .games = {GameId::forzaMotorsport, GameId::f125},
     .types = {SessionType::race},
     .fromDaysAgo = 150,
     .tracks = {"silverstone", "spa_francorchamps"},
     .classes = {CarClass::A},
     .search = "spa"},
};

// Window and count are checked apart: if 60 sessions match, the window must be the first 15 of
// them in order while the count is 60. With fewer than 15 matches the window is the whole list.
TEST_F(SessionQueriesTest, EveryFilterAgreesWithADecisionPerRecord) {
    for (const auto& c : kFilterCases) {
        SCOPED_TRACE(c.label);
        apply(c);
        const auto want = expected(c);
        constexpr std::size_t kLimit = 15;
        // This call also stores the count that is read below, so it has to come first.
        const auto window = harness_.services().queries().sessionsWindow(c.search, kLimit, c.excludePmr);
        std::vector<ObjectId> got;
        for (const auto& s : window) {
            got.push_back(s.id);
        }
        const std::vector<ObjectId> head(want.begin(), want.begin() + std::min(want.size(), kLimit));
        EXPECT_EQ(got, head);
        // The count is the whole query's, search included.
        EXPECT_EQ(harness_.services().filters().filteredSessionCount(), want.size());
    }
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// The query plan of a session list query: one line per step.
std::vector<std::string> queryPlan(SQLite::Database& db, const std::string& sql,
                                   const store::SessionCondition& condition, bool withLimit) {
    SQLite::Statement explain(db, "EXPLAIN QUERY PLAN " + sql);
    // Binding returns the index of the next free placeholder, which is the limit's. The count
    // query has no limit, so nothing more is bound there.
    const int next = store::bindSessionCondition(explain, condition);
    if (withLimit) {
        explain.bind(next, std::int64_t{40});
    }
    std::vector<std::string> lines;
    while (explain.executeStep()) {
        // Column 3 of EXPLAIN QUERY PLAN holds the readable text of the step.
        lines.push_back(explain.getColumn(3).getString());
    }
    return lines;
}

TEST_F(SessionQueriesTest, EveryFilterIsAnsweredThroughAnIndex) {
    for (const auto& c : kFilterCases) {
        SCOPED_TRACE(c.label);
        apply(c);
        const auto condition = sessionListCondition(harness_.services().filters(), c.search, c.excludePmr);
        for (const bool window : {true, false}) {
            const auto sql = window ? store::sessionWindowSql(condition) : store::sessionCountSql(condition);
            const auto plan = queryPlan(harness_.db().connection(), sql, condition, window);
            std::string text;
            for (const auto& line : plan) {
                text += line + "\n";
                // A full scan of the session table is the one plan not allowed.
                EXPECT_NE(line, "SCAN FMSession");
            }
            // The comparison above is exact, so "SCAN FMSession USING INDEX ..." passes it. This
            // check asks that at least one step says USING, as SQLite does when it goes through an
            // index or key.
            EXPECT_NE(text.find("USING"), std::string::npos) << text;
        }
    }
}

TEST_F(SessionQueriesTest, AWindowHoldsTheNewestAndTheCountAllThatMatch) {
    apply({.label = "all dates", .fromDaysAgo = 400});
    const auto window = harness_.services().queries().sessionsWindow("", 40);
    ASSERT_EQ(window.size(), 40u);
    EXPECT_TRUE(std::is_sorted(window.begin(), window.end(),
                               [](const FMSession& a, const FMSession& b) { return a.date > b.date; }));
    const auto count = harness_.services().filters().filteredSessionCount();
    EXPECT_GT(count, 40u);
    EXPECT_EQ(count, expected({.fromDaysAgo = 400}).size());
}

TEST_F(SessionQueriesTest, AllTimeListsASessionFrom2022) {
    // 1 June 2022: before the 1 January 2023 that "All time" once meant.
    const Timestamp old(std::chrono::milliseconds(1'654'041'600'000));
    FMSession s(ObjectId::generate(), "u1", old, old, std::string("race"), "forzaMotorsport");
    s.name = "An old import";
    harness_.db().write([&](store::Writer& w) { w.put(s); });
    auto& filters = harness_.services().filters();
    // No generated name holds "old import", so the search narrows the list to this one session and
    // the limit of 40 cannot hide it behind newer ones.
    const auto listed = [&](std::optional<DateFilterType> type, int daysAgo) {
        filters.setDateFilterType(type);
        filters.setFilterDateFrom(harness_.clock.now() - std::chrono::hours(24 * daysAgo));
        const auto window = harness_.services().queries().sessionsWindow("old import", 40);
        return std::any_of(window.begin(), window.end(), [&](const FMSession& w) { return w.id == s.id; });
    };
    EXPECT_TRUE(listed(DateFilterType::all, 7));
    EXPECT_FALSE(listed(DateFilterType::last365days, 365));
    EXPECT_FALSE(listed(std::nullopt, 90));
}

TEST_F(SessionQueriesTest, SimilarSessionsShareGameTrackAndCarButNeverIncludeTheReference) {
    const auto& reference = all_.front();
    for (const bool anyCar : {false, true}) {
        // The limit of 1000 is above the 400 stored sessions, so the result is not cut and its
        // size can be compared with a count over all_.
        const auto similar = harness_.services().queries().similarSessionsWindow("", reference, anyCar, 1000);
        std::size_t expectedCount = 0;
        for (const auto& s : all_) {
            // Equal gameId() values are not enough: the stored id must be the very name of that
            // game or be empty, so one that is merely mapped to the game is left out.
            const bool sameGame =
                s.gameId() == reference.gameId() &&
                (s.storedGameId() == model::enumName(s.gameId()) || s.storedGameId().empty());
            if (s.id != reference.id && sameGame && s.trackOrdinal == reference.trackOrdinal &&
                (anyCar || s.carOrdinal == reference.carOrdinal)) {
                ++expectedCount;
            }
        }
        EXPECT_EQ(similar.size(), expectedCount) << anyCar;
        for (const auto& s : similar) {
            EXPECT_NE(s.id, reference.id);
            EXPECT_EQ(s.trackOrdinal, reference.trackOrdinal);
            EXPECT_EQ(s.gameId(), reference.gameId());
        }
    }
}

// Dates in the fixture are random, so the session written last is known by its place in all_, not
// by its date.
TEST_F(SessionQueriesTest, TheLastSessionIsTheOneStoredLast) {
    const auto last = harness_.services().queries().lastSession();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->id, all_.back().id);
}

TEST_F(SessionQueriesTest, QueriesAnswerEmptyWhileRestoringOrClosedAndLeaveTheCountAlone) {
    apply({.label = "all", .fromDaysAgo = 400});
    // Run for its side effect: it fills the count that the unanswered queries below must not
    // overwrite, for instance with 0.
    harness_.services().queries().sessionsWindow("", 40);
    const auto count = harness_.services().filters().filteredSessionCount();
    harness_.services().handle().setRestoring(true);
    EXPECT_TRUE(harness_.services().queries().sessionsWindow("", 40).empty());
    EXPECT_FALSE(harness_.services().queries().lastSession());
    harness_.services().handle().setRestoring(false);
    harness_.services().close();
    EXPECT_TRUE(harness_.services().queries().sessionsWindow("", 40).empty());
    EXPECT_TRUE(harness_.services().queries().similarSessionsWindow("", all_.front(), true, 10).empty());
    EXPECT_EQ(harness_.services().filters().filteredSessionCount(), count);
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// Needs no stored sessions, so the harness is used without start(). signIn replaces the current
// user, whose two beta flags decide whether lmu can be active.
class LibraryFiltersTest : public ::testing::Test {
protected:
    LibraryFilters& filters() { return harness_.services().filters(); }
    void signIn(bool beta, bool featureBeta) {
        harness_.services().handle().setCurrentUser(signedIn("u1", std::nullopt, beta, featureBeta));
    }
    ServicesHarness harness_;
};

// Games that cannot be listed are dropped from the selection, and if none is left the default list
// is used. {f125, lmu} without access gives {f125}; {lmu} without access gives the default three;
// {forzaHorizon5} alone gives the default list too. Either beta flag is enough for lmu.
TEST_F(LibraryFiltersTest, ActiveGamesFollowTheSelectionAndTheUsersAccess) {
    using G = GameId;
    struct Case {
        std::vector<G> selected;
        bool beta;
        bool featureBeta;
        std::vector<G> active;
    };
    const Case cases[] = {
        {{}, false, false, {G::forzaMotorsport, G::f125, G::projectMotorRacing}},
        {{}, true, false, {G::forzaMotorsport, G::f125, G::projectMotorRacing, G::lmu}},
        {{}, false, true, {G::forzaMotorsport, G::f125, G::projectMotorRacing, G::lmu}},
        {{G::forzaHorizon5}, true, false, {G::forzaMotorsport, G::f125, G::projectMotorRacing, G::lmu}},
        {{G::lmu}, false, false, {G::forzaMotorsport, G::f125, G::projectMotorRacing}},
        {{G::f125, G::lmu}, false, false, {G::f125}},
        {{G::f125, G::lmu}, false, true, {G::f125, G::lmu}},
    };
    for (const auto& c : cases) {
        signIn(c.beta, c.featureBeta);
        filters().setSelectedGames(c.selected);
        EXPECT_EQ(filters().activeGameFilters(), c.active);
    }
    signIn(true, false);
    EXPECT_EQ(filters().visibleGameIds(),
              (std::vector<G>{G::forzaMotorsport, G::forzaHorizon5, G::f125, G::projectMotorRacing, G::lmu}));
    EXPECT_EQ(filters().visibleSessionGameIds(),
              (std::vector<G>{G::forzaMotorsport, G::f125, G::projectMotorRacing, G::lmu}));
}

TEST_F(LibraryFiltersTest, ChangingTheGamesDropsTheFiltersThatNoLongerApply) {
    signIn(true, false);
    std::vector<FilterHolder> told;
    filters().setObserver([&](FilterHolder h) { told.push_back(h); });

    filters().setSelectedGames({GameId::projectMotorRacing});
    filters().setSelectedPmrCars({2});
    filters().setSelectedPmrClasses({"GT3"});
    filters().setSelectedTrackIds({"spa_francorchamps", "silverstone_short", "no_such_track"});
    // With a second game beside it, projectMotorRacing is no longer alone, so its car and class
    // filters go. A track stays if at least one of the chosen games has it.
    filters().setSelectedGames({GameId::projectMotorRacing, GameId::f125});
    EXPECT_TRUE(filters().selectedPmrCars().empty());
    EXPECT_TRUE(filters().selectedPmrClasses().empty());
    // Spa exists in both games, the short Silverstone in F1 only; the unknown id goes.
    EXPECT_EQ(filters().selectedTrackIds(),
              (std::vector<std::string>{"spa_francorchamps", "silverstone_short"}));

    filters().setSelectedGames({GameId::forzaMotorsport});
    filters().setSelectedForzaClasses({CarClass::A});
    filters().setSelectedDivisions({filters().carDivisions().front()});
    // Forgets the calls from the setup above, so the checks see only what this change of games
    // causes.
    told.clear();
    filters().setSelectedGames({GameId::f125});
    EXPECT_TRUE(filters().selectedForzaClasses().empty());
    EXPECT_TRUE(filters().selectedDivisions().empty());
    EXPECT_EQ(filters().carClassChoices(), f1ClassLabels());
    EXPECT_TRUE(has(told, FilterHolder::selectedForzaClasses));
    EXPECT_TRUE(has(told, FilterHolder::selectedDivisions));
    // Lists already empty are left alone: nobody hears of them.
    EXPECT_FALSE(has(told, FilterHolder::selectedPmrCars));
    EXPECT_FALSE(has(told, FilterHolder::selectedLmuClasses));
}

// Without a choice the game's full list is offered, Forza's in its own order and lmu's sorted as
// text. Once classes are chosen, just those are offered, in the order chosen: {S, A} stays S, A
// although the full list has A first.
TEST_F(LibraryFiltersTest, ClassChoicesFollowTheGames) {
    signIn(true, false);
    const std::vector<std::string> forza{"E", "D", "C", "B", "A", "S", "R", "P", "X"};
    filters().setSelectedGames({GameId::forzaMotorsport});
    EXPECT_EQ(filters().carClassChoices(), forza);
    filters().setSelectedForzaClasses({CarClass::S, CarClass::A});
    EXPECT_EQ(filters().carClassChoices(), (std::vector<std::string>{"S", "A"}));
    filters().setSelectedGames({GameId::lmu});
    const auto& lmu = filters().carClassChoices();
    EXPECT_TRUE(std::is_sorted(lmu.begin(), lmu.end()));
    EXPECT_TRUE(has(lmu, std::string("LMDh")));
    filters().setSelectedLmuClasses({"LMP2"});
    filters().refreshCarClassFilters();
    EXPECT_EQ(filters().carClassChoices(), std::vector<std::string>{"LMP2"});
    // The F1 labels are the ones the decoder stores.
    EXPECT_EQ(f1ClassLabels(), (std::vector<std::string>{"F1 Modern", "F1 Classic", "F2", "F1 Generic",
                                                         "Beta", "Esports", "F1 World", "F1 Elimination"}));
}

TEST_F(LibraryFiltersTest, EditsAreDebouncedAndFilterChangesRequeryAfterTheCurrentWork) {
    auto& revisions = harness_.services().revisions();
    // The second call restarts the 300 ms wait. It comes at 200 ms, so at 499 there is still no
    // revision, and at 500 a single one covers both calls.
    revisions.notifySessionsChanged();
    harness_.clock.advance(200ms);
    revisions.notifySessionsChanged();
    harness_.clock.advance(299ms);
    EXPECT_EQ(revisions.sessionsRevision(), 0);
    harness_.clock.advance(1ms);
    EXPECT_EQ(revisions.sessionsRevision(), 1);

    // The division picker sets the divisions, then their cars: one re-query
    // that sees both.
    filters().setSelectedDivisions({filters().carDivisions().front()});
    filters().setSelectedCarsInDivision({1, 2});
    EXPECT_EQ(revisions.sessionsRevision(), 1);
    // A filter change raises the revision only when pending work runs, which lets several setters
    // in a row share one query.
    harness_.clock.runPending();
    EXPECT_EQ(revisions.sessionsRevision(), 2);
    filters().setSelectedDivisions({filters().carDivisions().front()}); // unchanged: nothing
    harness_.clock.runPending();
    EXPECT_EQ(revisions.sessionsRevision(), 2);
}

// A repeated name is bound once: f125 twice and forzaMotorsport give two names, and the third
// placeholder and IS NULL are there for sessions without a game id. NULL needs its own test since
// IN never matches it.
TEST(SessionConditions, GameAndTrackConditionsBindEveryValue) {
    const auto game = gameCondition({GameId::f125, GameId::forzaMotorsport, GameId::f125});
    EXPECT_EQ(game.sql, "\"game_id\" IN (?, ?, ?) OR \"game_id\" IS NULL");
    EXPECT_EQ(game.values, (std::vector<store::SessionCondition::Value>{
                               std::string("f125"), std::string("forzaMotorsport"), std::string("")}));
    EXPECT_TRUE(gameCondition({}).empty());

    std::vector<std::string> lines;
    // A known track gives one bracket per game that has it, here two for monza. An unknown one is
    // logged and skipped; if no track is left the condition is empty, which means no restriction,
    // as in expectedInList.
    const auto track =
        trackCondition({"monza", "nowhere"}, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(track.sql,
              "(\"game_id\" = ? AND \"trackOrdinal\" IN (?)) OR (\"game_id\" = ? AND \"trackOrdinal\" "
              "IN (?))");
    EXPECT_EQ(lines, std::vector<std::string>{"[DEBUG] Track not found in registry: nowhere"});
    EXPECT_TRUE(trackCondition({"nowhere"}).empty());
}

} // namespace
} // namespace halvex::library

// The home page's race figures straight from a tiny database: one session at
// a time against a window of three days, on and around its edges, of each
// session type and game, of the user or shared by another owner.

#include "library/session_conditions.h"
#include "library_test_support.h"

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::GameId;
using std::chrono::milliseconds;

// The window's bounds are passed as system clock points while sessions carry a Timestamp, so kDay
// is rebuilt here from its time since the epoch. Both name the same instant, which lets a row's
// offset be read as its distance from the window's start.
const auto kFrom = std::chrono::system_clock::time_point(kDay.time_since_epoch());
const auto kUntil = kFrom + std::chrono::hours(72);

// A row names only what differs from a plain Forza Motorsport race of u1 in class A. Rows use
// designated initializers, which must follow the declaration order, so moving a field here means
// reordering the rows too.
struct StatsCase {
    const char* label;
    milliseconds offset; // of the session's date from the window's start
    std::optional<std::string> type = "race";
    std::string game = "forzaMotorsport";
    std::string owner = "u1";
    // Zero means the position is not known: it makes no pole, and a zero finish makes neither a
    // win nor a podium.
    std::int64_t start = 0;
    std::int64_t finish = 0;
    std::string carClass = "A";
    std::vector<GameId> games{GameId::forzaMotorsport};
    // An empty list sets no restriction on the class.
    std::vector<CarClass> selectedClasses{};
    // The figures are, in order, sessions started, wins, podiums and poles. Third place from fifth
    // on the grid gives {1, 0, 1, 0}. A row that leaves this out expects zeros, so its session
    // must not count at all.
    UserStats expected{};
};

constexpr milliseconds kWindow = std::chrono::duration_cast<milliseconds>(std::chrono::hours(72));

// The start of the window belongs to it and the end does not: offset 0 counts, kWindow - 1ms still
// counts, kWindow does not. The last two rows differ in the asked games: a class S race with only
// A selected gives zeros for Forza Motorsport alone, but counts once F1 25 is asked too.
const StatsCase kCases[] = {
    {.label = "a win from pole at the window's start",
     .offset = 0ms,
     .start = 1,
     .finish = 1,
     .expected = {1, 1, 1, 1}},
    {.label = "a millisecond before the start", .offset = -1ms, .start = 1, .finish = 1},
    {.label = "third a millisecond before the end",
     .offset = kWindow - 1ms,
     .start = 5,
     .finish = 3,
     .expected = {1, 0, 1, 0}},
    {.label = "at the end (the next window's)", .offset = kWindow, .finish = 1},
    {.label = "a sprint in fourth",
     .offset = 1h,
     .type = "sprint",
     .start = 2,
     .finish = 4,
     .expected = {1, 0, 0, 0}},
    {.label = "practice", .offset = 1h, .type = "practice", .finish = 1},
    {.label = "qualifying", .offset = 1h, .type = "qualy", .start = 1},
    {.label = "time trial", .offset = 1h, .type = "timeTrial", .finish = 1},
    {.label = "AI race", .offset = 1h, .type = "aiRace", .finish = 1},
    {.label = "no session type", .offset = 1h, .type = std::nullopt, .finish = 1},
    {.label = "positions not known", .offset = 1h, .expected = {1, 0, 0, 0}},
    {.label = "another game", .offset = 1h, .game = "f125", .finish = 1},
    {.label = "stored before games were recorded",
     .offset = 1h,
     .game = "",
     .finish = 2,
     .expected = {1, 0, 1, 0}},
    {.label = "F1 25 among the asked games",
     .offset = 1h,
     .game = "f125",
     .finish = 1,
     .games = {GameId::f125, GameId::lmu},
     .expected = {1, 1, 1, 0}},
    {.label = "no games asked: Forza Motorsport",
     .offset = 1h,
     .start = 1,
     .games = {},
     .expected = {1, 0, 0, 1}},
    {.label = "shared by another owner: a start only",
     .offset = 1h,
     .owner = "u2",
     .start = 1,
     .finish = 1,
     .expected = {1, 0, 0, 0}},
    {.label = "outside the selected Forza classes",
     .offset = 1h,
     .finish = 1,
     .carClass = "S",
     .selectedClasses = {CarClass::A}},
    {.label = "class selection off with another game asked",
     .offset = 1h,
     .finish = 1,
     .carClass = "S",
     .games = {GameId::forzaMotorsport, GameId::f125},
     .selectedClasses = {CarClass::A},
     .expected = {1, 1, 1, 0}},
};

class UserStatsTest : public ::testing::Test {
protected:
    // The signed-in user is the default owner of the rows, so a row owned by u2 stands for a
    // session shared by someone else.
    void SetUp() override { harness_.start(signedIn("u1")); }
    ServicesHarness harness_;
};

TEST_F(UserStatsTest, CountsRaceAndSprintSessionsOfTheUserInsideTheHalfOpenWindow) {
    auto& services = harness_.services();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        const Timestamp date = kDay + c.offset;
        // Both times get the same instant, so the rows do not tell which of the two is compared
        // with the window.
        FMSession s(ObjectId::generate(), c.owner, date, date, c.type, c.game);
        s.startPosition = c.start;
        s.finishedPosition = c.finish;
        s.carClass = c.carClass;
        harness_.db().write([&](store::Writer& w) { w.put(s); });
        // Set for each row, the empty list included, so that no selection carries over from the
        // row before.
        services.filters().setSelectedForzaClasses(c.selectedClasses);

        EXPECT_EQ(services.queries().userStats(kFrom, kUntil, c.games), c.expected);

        // The next row expects figures for its own session alone. The check above is an EXPECT, so
        // this removal runs even after a mismatch.
        harness_.db().write([&](store::Writer& w) { w.remove(store::RecordType::session, s.id); });
    }
    // Many rows expect zeros, and this shows that no reported exception lies behind them.
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// With races at 0, 24 and 25 hours, the first window takes one and the second two. The sum is
// three, so the race at the meeting instant is counted once, in the window it opens.
TEST_F(UserStatsTest, AWindowEndingWhereTheNextStartsSharesNoSession) {
    // Three races: the last week's, one at the instant the two windows meet, this week's.
    const auto meet = kFrom + std::chrono::hours(24);
    harness_.db().write([&](store::Writer& w) {
        for (const auto at : {kFrom, meet, meet + 1h}) {
            const Timestamp date = std::chrono::floor<milliseconds>(at);
            FMSession s(ObjectId::generate(), "u1", date, date, "race", "forzaMotorsport");
            s.finishedPosition = 1;
            w.put(s);
        }
    });
    auto& queries = harness_.services().queries();
    EXPECT_EQ(queries.userStats(kFrom, meet, {}), (UserStats{1, 1, 1, 0}));
    EXPECT_EQ(queries.userStats(meet, kUntil, {}), (UserStats{2, 2, 2, 0}));
}

// The query between the two states finds the stored race, which proves that the zeros come from
// restoring and closing and not from an empty database. Closing comes last, and a query after it
// must still answer without reporting an exception.
TEST_F(UserStatsTest, AnswersZerosWhileRestoringOrClosed) {
    harness_.db().write([&](store::Writer& w) {
        FMSession s(ObjectId::generate(), "u1", kDay + 1h, kDay + 1h, "race", "forzaMotorsport");
        w.put(s);
    });
    auto& services = harness_.services();
    services.handle().setRestoring(true);
    EXPECT_EQ(services.queries().userStats(kFrom, kUntil, {}), UserStats{});
    services.handle().setRestoring(false);
    EXPECT_EQ(services.queries().userStats(kFrom, kUntil, {}), (UserStats{1, 0, 0, 0}));
    services.close();
    EXPECT_EQ(services.queries().userStats(kFrom, kUntil, {}), UserStats{});
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::library

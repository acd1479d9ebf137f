/*
 * Tests the work that BackgroundStartTasks puts off at the start: loading promotions and the car
 * list, and the tasks that wait for the database. Nothing here waits in real time: ManualClock
 * moves only when a test advances it, and queries and database callbacks are stored until the test
 * answers them. A test therefore calls start(), advances the clock to the load, answers by box
 * name and then reads the lists, the car table and the reports.
 */
#include "app/home/background_start_tasks.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using testing::ManualClock;

// A content service whose queries stay open until the test answers them, which lets a test answer
// late, in another order or not at all.
class FakeContent final : public ContentQueries {
public:
    struct Asked {
        std::string box;
        cloud::GraphQLRequest request;
        std::function<void(cloud::GraphQLResult)> done;
    };
    void query(std::string_view box, cloud::GraphQLRequest request,
               std::function<void(cloud::GraphQLResult)> done) override {
        asked.push_back({std::string(box), std::move(request), std::move(done)});
    }
    // Answers the oldest open query for the box. A query already answered is skipped, so a second
    // answer for the same box needs a second query.
    void answer(const std::string& box, cloud::GraphQLResult result) {
        for (auto& a : asked) {
            if (a.box == box && a.done) {
                // The callback is moved out before it runs: the entry then counts as answered, and
                // a query made from inside the callback may grow `asked` without destroying the
                // function being run.
                auto done = std::exchange(a.done, {});
                done(std::move(result));
                return;
            }
        }
        // FAIL() returns from this function only; the test that called it goes on, marked as
        // failed.
        FAIL() << "no query for " << box;
    }
    std::vector<Asked> asked;
};

// A result without errors. Failed answers are written out in the tests, with null data and a
// message in the second field.
cloud::GraphQLResult data(const char* json) {
    return {nlohmann::json::parse(json), {}, false};
}

// The rows the catalog starts with. Tests compare the whole table with them to show that a load
// changed nothing.
std::vector<catalog::ForzaCarRow> builtIn() {
    return {{"2021 Acura NSX", "Acura NSX", "Modern Sports", 2352}, {"2019 Ford GT", "Ford GT", "GT", 2201}};
}

// `tasks` comes last because it is given pointers to the members above it: they exist before it is
// built and outlive it.
struct Fixture {
    // An empty id stands for a build without a car list record.
    explicit Fixture(std::string carListRecord = "car-list-record")
        : recordId(std::move(carListRecord)) {}

    std::string recordId;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    FakeContent content;
    catalog::ForzaCarCatalog cars{builtIn()};
    // Callbacks that wait for the database; running one plays the moment it opens.
    std::vector<std::function<void()>> waitingForDb;
    int restores = 0;
    int services = 0;
    // The lambdas capture `this`, so a fixture has to stay where it was built; a copy would still
    // count in the first one.
    BackgroundStartTasks tasks{
        {clock, reporter, &content, &cars, recordId,
         [this](std::function<void()> then) { waitingForDb.push_back(std::move(then)); },
         [this] { ++restores; }, [this] { ++services; }}};
};

// The two advances pin the delay to exactly 3000 ms: nothing is asked at 2999. The three queries
// then go out together, without waiting for each other's answers.
TEST(BackgroundStartTasks, LoadsTheContentThreeSecondsAfterTheStart) {
    Fixture f;
    f.tasks.start();
    f.clock->advance(2999ms);
    EXPECT_TRUE(f.content.asked.empty());
    f.clock->advance(1ms);
    ASSERT_EQ(f.content.asked.size(), 3u);
    EXPECT_EQ(f.content.asked[0].box, "modalPromos");
    EXPECT_EQ(f.content.asked[1].box, "bannerPromos");
    EXPECT_EQ(f.content.asked[2].box, "carsData");
    EXPECT_EQ(cloud::operationNameOf(f.content.asked[0].request.document), "Modals");
    EXPECT_EQ(cloud::operationNameOf(f.content.asked[2].request.document), "Cars");
    EXPECT_EQ(f.content.asked[2].request.variables["id"], "car-list-record");

    f.content.answer("modalPromos", data(R"({"modalPromos":[{"id":"a","oneTime":true},{"id":"b"}]})"));
    f.content.answer("bannerPromos", data(R"({"bannerPromos":[{"id":"x","modalPromo":{"id":"a"}}]})"));
    // The loaded list replaces the built-in table rather than adding to it, so "Touring" is the
    // only division left afterwards.
    f.content.answer("carsData", data(R"({"car":{"cars":[
        {"carOrdinal":9001,"division":"Touring","carName":"2024 Test Coupe","shortName":"Test Coupe"}]}})"));
    ASSERT_EQ(f.tasks.modalPromos().size(), 2u);
    EXPECT_TRUE(f.tasks.modalPromos()[0].oneTime);
    ASSERT_EQ(f.tasks.bannerPromos().size(), 1u);
    EXPECT_EQ(f.tasks.bannerPromos()[0].modalPromo, "a");
    EXPECT_EQ(f.cars.carName(9001), "2024 Test Coupe");
    EXPECT_EQ(f.cars.table()->divisions(), std::vector<std::string>{"Touring"});
    EXPECT_TRUE(f.reporter->exceptions().empty());
    // Well past the time-outs: one left running after its answer would show up here as a report.
    f.clock->advance(60s); // the time-outs have nothing left to do
    EXPECT_TRUE(f.reporter->exceptions().empty());
    EXPECT_TRUE(f.reporter->messages().empty());
}

// Both promotion queries are answered so that a report after the long advance could come only from
// the car list that was never asked for.
TEST(BackgroundStartTasks, WithoutACarListRecordTheBuiltInTableStaysAndNothingIsAskedOrReported) {
    Fixture f("");
    f.tasks.start();
    f.clock->advance(3s);
    ASSERT_EQ(f.content.asked.size(), 2u);
    EXPECT_EQ(f.content.asked[0].box, "modalPromos");
    EXPECT_EQ(f.content.asked[1].box, "bannerPromos");
    f.content.answer("modalPromos", data(R"({"modalPromos":[]})"));
    f.content.answer("bannerPromos", data(R"({"bannerPromos":[]})"));
    f.clock->advance(60s); // no load is left for the overall time-out to warn about
    EXPECT_EQ(f.cars.table()->rows(), builtIn());
    EXPECT_TRUE(f.reporter->exceptions().empty());
    EXPECT_TRUE(f.reporter->messages().empty());
}

// A content service with nothing published answers without a list (or a
// null one): no promotions, the shell told that the list has come, and
// nothing reported. A list of another form is a fault worth a report.
TEST(BackgroundStartTasks, AMissingPromotionListIsAnEmptyOne) {
    const struct {
        const char* name;
        const char* modals;
        const char* banners;
        std::size_t reports;
    } cases[] = {
        {"no key", R"({})", R"({})", 0},
        {"null lists", R"({"modalPromos":null})", R"({"bannerPromos":null})", 0},
        {"not lists", R"({"modalPromos":{"id":"a"}})", R"({"bannerPromos":"x"})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("");
        int modalLists = 0;
        int bannerLists = 0;
        // Connected before start() so that no signal is missed. The signal says that a list has
        // arrived, even an empty one.
        QObject::connect(&f.tasks, &BackgroundStartTasks::modalPromosChanged, [&] { ++modalLists; });
        QObject::connect(&f.tasks, &BackgroundStartTasks::bannerPromosChanged, [&] { ++bannerLists; });
        f.tasks.start();
        f.clock->advance(3s);
        f.content.answer("modalPromos", data(c.modals));
        f.content.answer("bannerPromos", data(c.banners));
        EXPECT_TRUE(f.tasks.modalPromos().empty());
        EXPECT_TRUE(f.tasks.bannerPromos().empty());
        // A malformed list is reported and sends no signal; `reports` is 2 in that case, one for
        // each list.
        EXPECT_EQ(modalLists, c.reports == 0 ? 1 : 0);
        EXPECT_EQ(bannerLists, c.reports == 0 ? 1 : 0);
        EXPECT_EQ(f.reporter->exceptions().size(), c.reports);
    }
}

// A string ordinal such as "7" is not converted, and an empty car list counts as a bad answer, not
// as an order to empty the table.
TEST(BackgroundStartTasks, BadAnswersChangeNothing) {
    const struct {
        const char* name;
        cloud::GraphQLResult cars;
    } cases[] = {
        {"empty list", data(R"({"car":{"cars":[]}})")},
        {"ordinal not an integer",
         data(R"({"car":{"cars":[{"carOrdinal":"7","division":"A","carName":"x","shortName":"x"}]}})")},
        {"missing name", data(R"({"car":{"cars":[{"carOrdinal":7,"division":"A"}]}})")},
        {"no car record", data(R"({"car":null})")},
        {"service error", {nullptr, {"rate limited"}, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.tasks.start();
        f.clock->advance(3s);
        f.content.answer("carsData", c.cars);
        f.content.answer("modalPromos", {nullptr, {"unreachable"}, false});
        EXPECT_EQ(f.cars.table()->rows(), builtIn());
        EXPECT_TRUE(f.tasks.modalPromos().empty());
        // One report for the cars and one for the modal promotions. The banner query is still
        // open, but its five seconds have not passed, so it adds none.
        EXPECT_EQ(f.reporter->exceptions().size(), 2u);
    }
}

// The load starts at 3 s and each of the three queries runs out at 8 s with a report of its own.
// The fake still holds the callback, so the late answer does arrive and must be ignored.
TEST(BackgroundStartTasks, ASlowAnswerIsDroppedAfterFiveSeconds) {
    Fixture f;
    f.tasks.start();
    f.clock->advance(3s);
    f.clock->advance(5s);
    EXPECT_EQ(f.reporter->exceptions().size(), 3u);
    f.content.answer("modalPromos", data(R"({"modalPromos":[{"id":"late"}]})"));
    EXPECT_TRUE(f.tasks.modalPromos().empty());
}

// Closes at two moments: before the load, when the start timer must go, and during it, when the
// time-outs must go and answers still under way must have no effect.
TEST(BackgroundStartTasks, CloseCancelsEverything) {
    Fixture f;
    f.tasks.start();
    f.tasks.close();
    f.clock->advance(10s);
    EXPECT_TRUE(f.content.asked.empty());
    EXPECT_EQ(f.clock->activeTimers(), 0u);
    // The database may open after the close; its callback can still be called then and must do
    // nothing.
    for (auto& then : f.waitingForDb) {
        then();
    }
    EXPECT_EQ(f.restores, 0);

    Fixture g;
    g.tasks.start();
    g.clock->advance(3s);
    g.tasks.close();
    g.content.answer("modalPromos", data(R"({"modalPromos":[{"id":"a"}]})"));
    EXPECT_TRUE(g.tasks.modalPromos().empty());
    EXPECT_EQ(g.clock->activeTimers(), 0u);
}

// The clock never moves here: these tasks depend on the database alone, not on the three-second
// delay.
TEST(BackgroundStartTasks, DatabaseTasksRunOnceItIsOpen) {
    Fixture f;
    f.tasks.start();
    EXPECT_EQ(f.restores, 0);
    ASSERT_EQ(f.waitingForDb.size(), 1u);
    f.waitingForDb.front()();
    EXPECT_EQ(f.restores, 1);
    EXPECT_EQ(f.services, 1);
}

} // namespace
} // namespace halvex::app

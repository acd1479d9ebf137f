/*
 * Tests the calculations behind the desktop home page: age texts, lap labels and the fastest lap
 * of the last session, time differences, tile percentages, card layout and the week comparison.
 * Most cases are tables of input and expected result. The lap tests share small builders that
 * produce laps from lists of wear and times, and take the refuel check as a function so that it
 * can be replaced or counted. The week tests run in a fixed time zone, because their results
 * depend on local midnight and summer time.
 */
#include "model/fm_lap.h"
#include "shell/desktop_home_rules.h"
#include "shell/duration_text.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using model::GameId;
using model::LapType;

// The largest fitting unit is used and the rest is cut off, not rounded: 1'439 minutes is 23
// hours. Only weeks add a second unit, so 12'000 minutes, 8 days and 8 hours, gives 1 week, 1 day,
// and exact weeks omit the days. Negative values are cut towards zero.
TEST(DurationText, EnglishAsTheTitleShowsIt) {
    const struct {
        std::int64_t minutes;
        const char* text;
    } cases[] = {
        {0, "0 minutes"},
        {1, "1 minute"},
        {59, "59 minutes"},
        {60, "1 hour"},
        {61, "1 hour"},
        {1'439, "23 hours"},
        {1'440, "1 day"},
        {1'500, "1 day"},
        {2'880, "2 days"},
        {10'080, "1 week"},
        {12'000, "1 week, 1 day"},
        {20'160 + 1'440 * 3, "2 weeks, 3 days"},
        {-61, "-1 hour"},
        {-5, "-5 minutes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(durationText(c.minutes, "en"), c.text) << c.minutes;
    }
}

// The words stand after each language's "ago": German "vor" takes the
// dative plural ("vor 2 Tagen"); the others' plurals do not change there.
TEST(DurationText, UsesTheDisplayLanguagesWords) {
    EXPECT_EQ(durationText(12'000, "de"), "1 Woche, 1 Tag");
    EXPECT_EQ(durationText(2'880, "de"), "2 Tagen");
    EXPECT_EQ(durationText(20'160 + 1'440 * 3, "de"), "2 Wochen, 3 Tagen");
    EXPECT_EQ(durationText(150, "de"), "2 Stunden");
    EXPECT_EQ(durationText(12'000, "zh"), "1 周 1 天");
    EXPECT_EQ(durationText(2'880, "es"), "2 días");
    EXPECT_EQ(durationText(2'880, "fr"), "2 jours");
    EXPECT_EQ(durationText(2'880, "it"), "2 giorni");
    EXPECT_EQ(durationText(120, "fr"), "2 heures");
    EXPECT_EQ(durationText(1, "es"), "1 minuto");
    EXPECT_EQ(durationText(3'000, "pt"), "2 dias");
    EXPECT_EQ(durationText(120, "it"), "2 ore");
    EXPECT_EQ(durationText(120, "zh"), "2 小时");
    // A region suffix does not prevent the language's words from being found, whereas a language
    // without words falls back to English.
    EXPECT_EQ(durationText(120, "pt_BR"), "2 horas");
    EXPECT_EQ(durationText(120, "nl"), "2 hours"); // no words of its own
}

model::FMLap lap(std::int64_t number, double wear, double time) {
    auto result = model::FMLap::empty();
    result.lapNumber = number;
    result.tireWearFrontLeft = wear;
    result.lapTime = time;
    // The packet data must not be empty, because laps without it are skipped by the pit test. The
    // lap type stays unset, which lets the lap count towards the figures.
    result.data.append(model::Bytes(331, 0));
    return result;
}

// Lap numbers start at 1, while the labels in the results use positions starting at 0. The times
// list must be at least as long as the wear list.
std::vector<model::FMLap> laps(const std::vector<double>& wear, const std::vector<double>& times) {
    std::vector<model::FMLap> out;
    for (std::size_t i = 0; i < wear.size(); ++i) {
        out.push_back(lap(static_cast<std::int64_t>(i + 1), wear[i], times[i]));
    }
    return out;
}

// Never reports a refuel, so that pit laps in these tests can come only from falling tyre wear.
const RefuelTest kNoRefuel = [](const model::FMLap&, const model::FMLap&) { return false; };

TEST(LastSessionLapFigures, LabelsPitAndOutLaps) {
    // Wear falls from 0.50 to 0.30 after the second lap, so position 1 is the pit lap and position
    // 2 the out lap. Both are left out of the fastest lap, which is then the 87.5 at position 3.
    const auto five = laps({0.20, 0.50, 0.30, 0.35, 0.40}, {90.0, 88.0, 95.0, 87.5, 89.0});
    // The 88.0 belongs to the pit lap and does not count, which leaves 90.0 as the fastest.
    const auto three = laps({0.20, 0.50, 0.30}, {90.0, 88.0, 95.0});
    const struct {
        const char* name;
        std::vector<model::FMLap> laps;
        GameId game;
        bool merged;
        std::vector<LapLabel> labels;
        // Zero if no lap counts; times of zero or below are ignored.
        double fastest;
    } cases[] = {
        {"five laps",
         five,
         GameId::forzaMotorsport,
         false,
         {{1, LapType::pitstop}, {2, LapType::outlap}},
         87.5},
        // Fewer than four laps: no out lap; the lap after the pit counts.
        {"three laps", three, GameId::forzaMotorsport, false, {{1, LapType::pitstop}}, 90.0},
        {"merged", five, GameId::forzaMotorsport, true, {}, 87.5},
        {"other game", five, GameId::f125, false, {}, 87.5},
        // The first and the last lap are never tested.
        {"wear falls after the first lap",
         laps({0.6, 0.3, 0.4}, {80, 81, 82}),
         GameId::forzaMotorsport,
         false,
         {},
         80},
        {"wear at 0.1 is not worn",
         laps({0.1, 0.5, 0.1, 0.2}, {80, 81, 82, 83}),
         GameId::forzaMotorsport,
         false,
         {},
         80},
        {"zero times ignored",
         laps({0.2, 0.3, 0.4}, {0.0, 91.0, 0.0}),
         GameId::forzaMotorsport,
         false,
         {},
         91.0},
        {"nothing counts", laps({0.2, 0.3}, {0.0, -1.0}), GameId::forzaMotorsport, false, {}, 0.0},
        {"no laps", {}, GameId::forzaMotorsport, false, {}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figures = lastSessionLapFigures(c.laps, c.game, c.merged, kNoRefuel);
        EXPECT_EQ(figures.labels, c.labels);
        EXPECT_DOUBLE_EQ(figures.fastestLap, c.fastest);
    }
}

TEST(LastSessionLapFigures, TypedLapsNeitherCountNorGetLabelled) {
    auto typed = laps({0.2, 0.3, 0.4}, {80.0, 85.0, 86.0});
    // Giving the quickest lap a type removes its 80.0 from the comparison, so the next best, 85.0,
    // wins.
    typed[0].setLapType(LapType::green);
    const auto figures = lastSessionLapFigures(typed, GameId::forzaMotorsport, false, kNoRefuel);
    EXPECT_TRUE(figures.labels.empty());
    EXPECT_DOUBLE_EQ(figures.fastestLap, 85.0);
}

TEST(LastSessionLapFigures, RefuelMarksAPitLapAndEmptyLapsAreNeverTested) {
    auto session = laps({0.2, 0.3, 0.4, 0.5}, {90, 91, 92, 93});
    int calls = 0;
    // The test receives a lap and its successor. Wear only rises in this session, so the label at
    // position 1 comes from the pair starting with lap number 2.
    const RefuelTest refuelAtSecond = [&](const model::FMLap& first, const model::FMLap&) {
        ++calls;
        return first.lapNumber == 2;
    };
    auto figures = lastSessionLapFigures(session, GameId::forzaMotorsport, false, refuelAtSecond);
    EXPECT_EQ(figures.labels, (std::vector<LapLabel>{{1, LapType::pitstop}, {2, LapType::outlap}}));
    EXPECT_DOUBLE_EQ(figures.fastestLap, 90);

    session[2].data.clear(); // a lap whose packets were never stored
    // The first run has already raised the counter, so it must be reset before checking that no
    // call is made.
    calls = 0;
    figures = lastSessionLapFigures(session, GameId::forzaMotorsport, false, refuelAtSecond);
    EXPECT_TRUE(figures.labels.empty());
    EXPECT_EQ(calls, 0); // lap 2 and lap 3 both touch the empty lap
}

TEST(TimeToFind, ShowsTheMagnitudeWithThreeDecimals) {
    // The plus sign is fixed and the order of the arguments does not show: 82.0 against 83.5 gives
    // +1.500. The optimal lap is the plain sum of its parts, zero for none.
    EXPECT_EQ(timeToFindText(83.456, 82.9326), "+0.523");
    EXPECT_EQ(timeToFindText(82.0, 83.5), "+1.500");
    EXPECT_EQ(timeToFindText(0, 0), "+0.000");
    EXPECT_DOUBLE_EQ(optimalLapOf({27.5, 30.25, 25.0}), 82.75);
    EXPECT_DOUBLE_EQ(optimalLapOf({}), 0.0);
}

// The percentage is the difference relative to the earlier value: from 4 to 1 is 3/4 = 75.0%, with
// the direction held only in rise. Nothing is shown for equal values or an earlier value of zero,
// which would have to be divided by.
TEST(TileChange, ArrowsAndPercent) {
    const struct {
        double now, before;
        bool shown, rise;
        const char* text;
    } cases[] = {
        {4, 2, true, true, "100.0%"}, {4, 0, false, false, ""}, {1, 4, true, false, "75.0%"},
        {3, 3, false, false, ""},     {0, 0, false, false, ""}, {2, 3, true, false, "33.3%"},
    };
    for (const auto& c : cases) {
        const auto change = tileChange(c.now, c.before);
        EXPECT_EQ(change.shown, c.shown) << c.now << " vs " << c.before;
        EXPECT_EQ(change.rise, c.rise) << c.now << " vs " << c.before;
        EXPECT_EQ(change.text, c.text) << c.now << " vs " << c.before;
    }
}

TEST(LastSessionCardLayout, StacksUpTo1100) {
    EXPECT_FALSE(lastSessionCardLayout(1100).sideBySide);
    EXPECT_DOUBLE_EQ(lastSessionCardLayout(1100).maxHeight, 320);
    EXPECT_TRUE(lastSessionCardLayout(1101).sideBySide);
    EXPECT_DOUBLE_EQ(lastSessionCardLayout(1101).maxHeight, 160);
}

class WeekWindowsTest : public ::testing::Test {
protected:
    // The time zone belongs to the whole process, so the old value is copied before setenv, which
    // may invalidate the pointer from getenv. tzset makes the C library take up the new zone.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        oldTz_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    // Restores a zone that was set and removes the variable if there was none, so later tests see
    // the original environment.
    void TearDown() override {
        if (oldTz_) {
            ::setenv("TZ", oldTz_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    static std::time_t local(int year, int month, int day, int hour, int minute = 0) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // A negative value makes mktime work out for itself whether summer time applies on that
        // date.
        tm.tm_isdst = -1;
        return std::mktime(&tm);
    }

private:
    std::optional<std::string> oldTz_;
};

// The earlier window ends at the same weekday and clock time one week before. In the clock-change
// case, subtracting 604'800 seconds from 1 April 12:00 would land on 25 March 11:00, so the dates
// must be moved by calendar days. On Monday at midnight both windows are empty.
TEST_F(WeekWindowsTest, FromMondayMidnightAgainstTheWeekBefore) {
    // 2026-12-16 is a Wednesday.
    const struct {
        const char* name;
        std::time_t now;
        std::time_t weekStart, beforeStart, beforeEnd;
    } cases[] = {
        {"Wednesday 15:00", local(2026, 12, 16, 15), local(2026, 12, 14, 0), local(2026, 12, 7, 0),
         local(2026, 12, 9, 15)},
        {"Monday 09:00", local(2026, 12, 14, 9), local(2026, 12, 14, 0), local(2026, 12, 7, 0),
         local(2026, 12, 7, 9)},
        {"Sunday 23:30", local(2026, 12, 20, 23, 30), local(2026, 12, 14, 0), local(2026, 12, 7, 0),
         local(2026, 12, 13, 23, 30)},
        {"Monday 00:00", local(2026, 12, 14, 0), local(2026, 12, 14, 0), local(2026, 12, 7, 0),
         local(2026, 12, 7, 0)},
        // Summer time began on Sunday 29 March: the week before is an hour
        // shorter in seconds but still starts at midnight.
        {"over a clock change", local(2026, 4, 1, 12), local(2026, 3, 30, 0), local(2026, 3, 23, 0),
         local(2026, 3, 25, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto windows = weekWindows(c.now);
        EXPECT_EQ(windows.now, c.now);
        EXPECT_EQ(windows.weekStart, c.weekStart);
        EXPECT_EQ(windows.beforeStart, c.beforeStart);
        EXPECT_EQ(windows.beforeEnd, c.beforeEnd);
        EXPECT_LE(windows.beforeEnd, windows.weekStart); // never overlapping
    }
}

} // namespace
} // namespace halvex::shell

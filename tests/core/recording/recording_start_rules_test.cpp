/*
 * Checks the pure functions that settle a recording's starting values: session type, first lap
 * number, car fields and the race time at which the lap began. Tests either walk a table of inputs
 * and expected results or change one frame step by step, so a later assertion may depend on fields
 * set earlier in the same test. A null frame pointer stands for having no telemetry yet, and the
 * functions that accept one must still return usable defaults.
 */
#include "recording/recording_start_rules.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using model::GameId;
using model::SessionType;
using telemetry::TelemetryFrame;

TEST(SessionTypeTest, F1CodesMapByTheCurrentNumbering) {
    // Rows sit on both sides of the boundaries: 4 is still practice and 5 already qualifying, 14
    // is qualifying and 15 the race. A missing code, a negative one and one past the time trial's
    // 18 all fall back to practice.
    const std::pair<std::optional<std::int64_t>, SessionType> table[] = {
        {std::nullopt, SessionType::practice},
        {0, SessionType::practice},
        {1, SessionType::practice},
        {4, SessionType::practice},
        {5, SessionType::qualy},
        {14, SessionType::qualy},
        {15, SessionType::race},
        {16, SessionType::sprint},
        {17, SessionType::sprint},
        {18, SessionType::timeTrial},
        {19, SessionType::practice},
        {-1, SessionType::practice}};
    for (const auto& [code, type] : table) {
        // The -99 only labels the row without a code in a failure message; it is not a code in the
        // table.
        EXPECT_EQ(sessionTypeForF1(code), type) << code.value_or(-99);
    }
}

TEST(SessionTypeTest, LmuSessionNumbersMapByTheScoringRecord) {
    // Qualifying holds from 5 to 8 and the race from 10 to 13. The 9 between them and the 14 after
    // them are practice, so neither range may be widened to meet its neighbour.
    const std::pair<std::optional<std::int64_t>, SessionType> table[] = {
        {std::nullopt, SessionType::practice},
        {0, SessionType::practice},
        {4, SessionType::practice},
        {5, SessionType::qualy},
        {8, SessionType::qualy},
        {9, SessionType::practice},
        {10, SessionType::race},
        {12, SessionType::race},
        {13, SessionType::race},
        {14, SessionType::practice}};
    for (const auto& [number, type] : table) {
        EXPECT_EQ(sessionTypeForLmu(number), type) << number.value_or(-99);
    }
}

// The values are chosen so that reading the wrong source shows. Under Forza both the F1 code 15
// and the argument 12 would mean a race, yet practice is expected. Under F1 25 the argument read
// as an F1 code would give qualifying. Under LMU the stale 15 is still in the frame, but 9
// decides.
TEST(SessionTypeTest, TheFramesGameDecidesWhichTableCounts) {
    TelemetryFrame frame;
    frame.gameId = GameId::forzaMotorsport;
    frame.f1SessionType = 15;
    EXPECT_EQ(sessionTypeFor(&frame, 12), SessionType::practice);
    frame.gameId = GameId::f125;
    EXPECT_EQ(sessionTypeFor(&frame, 12), SessionType::race);
    frame.gameId = GameId::lmu;
    EXPECT_EQ(sessionTypeFor(&frame, 9), SessionType::practice);
    EXPECT_EQ(sessionTypeFor(nullptr, 12), SessionType::practice);
}

// F1 25 uses the frame's lap, raised to at least 1. Elsewhere a non-zero argument wins; with 0 the
// result is the frame's lap plus one, again at least 1: lap 2 gives 3, while -3 gives -2 and so 1.
TEST(FirstLapNumberTest, TheGameOrTheCallerNumbersTheFirstLap) {
    struct Case {
        std::optional<GameId> game; // none: no frame
        std::int64_t frameLap;
        std::int64_t argument;
        std::int64_t expected;
    };
    const Case table[] = {
        {GameId::f125, 0, 0, 1},
        {GameId::f125, 3, 5, 3}, // F1 25 ignores the argument
        {GameId::forzaMotorsport, 0, 0, 1},
        {GameId::forzaMotorsport, 2, 5, 5},
        {GameId::forzaMotorsport, 2, 0, 3},
        {GameId::projectMotorRacing, -3, 0, 1},
        {std::nullopt, 0, 0, 1},
        {std::nullopt, 0, 4, 4},
    };
    for (const auto& c : table) {
        TelemetryFrame frame;
        // The fallback game never reaches the function, since a row without a game passes a null
        // frame below.
        frame.gameId = c.game.value_or(GameId::forzaMotorsport);
        frame.lapNumber = c.frameLap;
        EXPECT_EQ(firstLapNumber(c.game ? &frame : nullptr, c.argument), c.expected)
            << "frame lap " << c.frameLap << ", argument " << c.argument;
    }
}

TEST(CarFieldsTest, F1TakesTeamFormulaAndRaceNumber) {
    TelemetryFrame frame;
    frame.gameId = GameId::f125;
    frame.carOrdinal = 77;
    frame.f1TeamId = 0; // a real team
    frame.f1FormulaId = 2;
    frame.f1RaceNumber = 44;
    frame.drivetrain = "RWD";
    frame.racePosition = 6;
    EXPECT_EQ(carFieldsFromFrame(&frame), (SessionCarFields{.carOrdinal = 0,
                                                            .carClass = "F2",
                                                            .performanceIndex = "#44",
                                                            .drivetrain = "RWD",
                                                            .startPosition = 6}));

    // With the optional fields gone, the car ordinal 77 returns in place of the team, the class
    // takes its default name and the race number shrinks to a bare "#".
    frame.f1TeamId.reset();
    frame.f1RaceNumber.reset();
    frame.f1FormulaId.reset();
    const auto bare = carFieldsFromFrame(&frame);
    EXPECT_EQ(bare.carOrdinal, 77);
    EXPECT_EQ(bare.carClass, "F1 Modern");
    EXPECT_EQ(bare.performanceIndex, "#");
}

TEST(CarFieldsTest, OtherGamesTakeTheFramesOwnFields) {
    TelemetryFrame frame;
    frame.gameId = GameId::forzaMotorsport;
    frame.carOrdinal = 2352;
    frame.carClass = "S";
    frame.carPerformanceIndex = "745";
    EXPECT_EQ(carFieldsFromFrame(&frame), (SessionCarFields{.carOrdinal = 2352,
                                                            .carClass = "S",
                                                            .performanceIndex = "745",
                                                            .drivetrain = "",
                                                            .startPosition = 0}));
    EXPECT_EQ(carFieldsFromFrame(nullptr), SessionCarFields{});
}

// The start is race time less lap time, never below zero: 300 - 45.5 = 254.5, but 10 - 20 gives 0.
// A non-finite reading counts as 0, so an infinite lap time leaves the race time of 300 as it is.
TEST(LapStartTest, TheLapBeganAtTheRaceTimeLessTheLapTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double raceTime;
        double lapTime;
        double start;
    } table[] = {
        {300.0, 45.5, 254.5}, {10.0, 20.0, 0.0}, {nan, 5.0, 0.0}, {300.0, inf, 300.0}, {-4.0, -1.0, 0.0}};
    for (const auto& c : table) {
        TelemetryFrame frame;
        frame.currentRaceTime = c.raceTime;
        frame.currentLap = c.lapTime;
        EXPECT_DOUBLE_EQ(resolveLapStartRaceTimeFromFrame(frame), c.start) << c.raceTime << " " << c.lapTime;
    }
}

} // namespace
} // namespace halvex::recording

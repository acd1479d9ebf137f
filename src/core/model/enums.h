#pragma once

// The enumerations every subsystem shares. A value is persisted as its name
// (the identifier exactly as written here, case-sensitive), never as its index;
// DashboardStyle is the one exception and is stored by its key. The order of
// the values is their index and is fixed: GameId's index travels in the
// overlay datagram.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace halvex::model {

enum class GameId { forzaMotorsport, forzaHorizon5, f125, projectMotorRacing, lmu };

// User-chosen type of a recorded session.
enum class SessionType { race, sprint, practice, qualy, timeTrial, aiRace };

// Classification of one lap.
enum class LapType { green, pace, caution, red, wreck, dirty, pitstop, outlap };

// Kind of race a strategy is planned for; held in memory only.
enum class RaceType { laps, timed };

// Tyre compounds of the strategy planner.
enum class TireType { Soft, OneStintSoft, Medium, OneStintMedium, Hard, OneStintHard };

enum class SpeedUnit { kilometer, miles };
enum class TempUnit { celsius, fahrenheit };
enum class ReferenceLapType { bestLap, lastLap };
enum class HXRefreshRate { hz10, hz30, hz60 };
enum class AutoStopRecordingTime {
    thirtySeconds,
    oneMinute,
    oneMinuteThirtySeconds,
    twoMinutes,
    twoMinutesThirtySeconds,
    threeMinutes,
    off
};
enum class DashboardStyle { modern, spcIRacing, custom };

// Enumerations of the dyno and handling analysis, shared through TelemetryData.
enum class CurvePhase { entry, mid, exit };
enum class CurveSpeed { low, high };
enum class Drivetrain { FWD, RWD, AWD };

template <typename E>
struct EnumNames;

#define HALVEX_ENUM_NAMES(E, ...)                                                                            \
    template <>                                                                                              \
    struct EnumNames<E> {                                                                                    \
        static constexpr std::array names{__VA_ARGS__};                                                      \
    }

using namespace std::string_view_literals;

HALVEX_ENUM_NAMES(GameId, "forzaMotorsport"sv, "forzaHorizon5"sv, "f125"sv, "projectMotorRacing"sv, "lmu"sv);
HALVEX_ENUM_NAMES(SessionType, "race"sv, "sprint"sv, "practice"sv, "qualy"sv, "timeTrial"sv, "aiRace"sv);
HALVEX_ENUM_NAMES(LapType, "green"sv, "pace"sv, "caution"sv, "red"sv, "wreck"sv, "dirty"sv, "pitstop"sv,
                  "outlap"sv);
HALVEX_ENUM_NAMES(RaceType, "laps"sv, "timed"sv);
HALVEX_ENUM_NAMES(TireType, "Soft"sv, "OneStintSoft"sv, "Medium"sv, "OneStintMedium"sv, "Hard"sv,
                  "OneStintHard"sv);
HALVEX_ENUM_NAMES(SpeedUnit, "kilometer"sv, "miles"sv);
HALVEX_ENUM_NAMES(TempUnit, "celsius"sv, "fahrenheit"sv);
HALVEX_ENUM_NAMES(ReferenceLapType, "bestLap"sv, "lastLap"sv);
HALVEX_ENUM_NAMES(HXRefreshRate, "hz10"sv, "hz30"sv, "hz60"sv);
HALVEX_ENUM_NAMES(AutoStopRecordingTime, "thirtySeconds"sv, "oneMinute"sv, "oneMinuteThirtySeconds"sv,
                  "twoMinutes"sv, "twoMinutesThirtySeconds"sv, "threeMinutes"sv, "off"sv);
HALVEX_ENUM_NAMES(DashboardStyle, "modern"sv, "spcIRacing"sv, "custom"sv);
HALVEX_ENUM_NAMES(CurvePhase, "entry"sv, "mid"sv, "exit"sv);
HALVEX_ENUM_NAMES(CurveSpeed, "low"sv, "high"sv);
HALVEX_ENUM_NAMES(Drivetrain, "FWD"sv, "RWD"sv, "AWD"sv);

#undef HALVEX_ENUM_NAMES

template <typename E>
constexpr std::size_t enumCount() {
    return EnumNames<E>::names.size();
}

// Every value of E in index order.
template <typename E>
constexpr auto enumValues() {
    std::array<E, enumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<E>(i);
    }
    return values;
}

template <typename E>
constexpr std::size_t enumIndex(E value) {
    return static_cast<std::size_t>(value);
}

// The stored name of a value; empty for a value outside the enumeration.
template <typename E>
constexpr std::string_view enumName(E value) {
    const auto i = enumIndex(value);
    return i < enumCount<E>() ? EnumNames<E>::names[i] : std::string_view{};
}

// Exact, case-sensitive match against the value names in declaration order.
// The fallback for a name that matches nothing is the caller's to choose.
template <typename E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (std::size_t i = 0; i < enumCount<E>(); ++i) {
        if (EnumNames<E>::names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The value at an index (as the overlay datagram carries it), if there is one.
template <typename E>
constexpr std::optional<E> enumFromIndex(long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= enumCount<E>()) {
        return std::nullopt;
    }
    return static_cast<E>(index);
}

// A game name as stored in a session's or lap's "game_id" column: an empty or
// unknown name reads as forzaMotorsport.
GameId gameIdFromStoredName(std::string_view name);

constexpr bool isF1(GameId game) {
    return game == GameId::f125;
}

// Update period of the dashboard, the overlay and forwarding: 1000 ms divided
// by the rate, truncated.
std::chrono::milliseconds refreshPeriod(HXRefreshRate rate);

// How long recording goes on after the game stops sending a race; zero for off.
std::chrono::seconds enumToDuration(AutoStopRecordingTime time);

// The key under which the settings store keeps a dashboard style.
std::string_view dashboardStyleKey(DashboardStyle style);

// The first style whose key equals `key` exactly; modern when none does.
// Value names are not keys: "spcIRacing" reads as modern.
DashboardStyle dashboardStyleFromKey(std::string_view key);

} // namespace halvex::model

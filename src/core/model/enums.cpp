/*
 * Turns shared enumeration values into durations and stored text, and stored text back into
 * values. No conversion reports an error: a value or text that matches nothing gets a fixed
 * fallback, so callers always have a usable result.
 */
#include "model/enums.h"

namespace halvex::model {

GameId gameIdFromStoredName(std::string_view name) {
    return enumFromName<GameId>(name).value_or(GameId::forzaMotorsport);
}

std::chrono::milliseconds refreshPeriod(HXRefreshRate rate) {
    // Starting at 60 keeps the divisor below non-zero even for a value outside the enumeration.
    int hz = 60;
    switch (rate) {
    case HXRefreshRate::hz10:
        hz = 10;
        break;
    case HXRefreshRate::hz30:
        hz = 30;
        break;
    case HXRefreshRate::hz60:
        hz = 60;
        break;
    }
    // Integer division: 30 Hz gives 33 ms and 60 Hz gives 16 ms.
    return std::chrono::milliseconds(1000 / hz);
}

std::chrono::seconds enumToDuration(AutoStopRecordingTime time) {
    using std::chrono::seconds;
    switch (time) {
    case AutoStopRecordingTime::thirtySeconds:
        return seconds(30);
    case AutoStopRecordingTime::oneMinute:
        return seconds(60);
    case AutoStopRecordingTime::oneMinuteThirtySeconds:
        return seconds(90);
    case AutoStopRecordingTime::twoMinutes:
        return seconds(120);
    case AutoStopRecordingTime::twoMinutesThirtySeconds:
        return seconds(150);
    case AutoStopRecordingTime::threeMinutes:
        return seconds(180);
    case AutoStopRecordingTime::off:
        break;
    }
    return seconds(0);
}

namespace {
// The keys must stand in DashboardStyle's declaration order, because both lookups below treat the
// array position as the enum index.
constexpr std::array<std::string_view, enumCount<DashboardStyle>()> kDashboardStyleKeys{
    "modern", "spc_iracing", "custom"};
}

std::string_view dashboardStyleKey(DashboardStyle style) {
    const auto i = enumIndex(style);
    return i < kDashboardStyleKeys.size() ? kDashboardStyleKeys[i] : kDashboardStyleKeys[0];
}

DashboardStyle dashboardStyleFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kDashboardStyleKeys.size(); ++i) {
        if (kDashboardStyleKeys[i] == key) {
            return static_cast<DashboardStyle>(i);
        }
    }
    return DashboardStyle::modern;
}

} // namespace halvex::model

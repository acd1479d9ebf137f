/*
 * Packs a game and its car number into a single stored integer and unpacks it again, giving each
 * supported game its own range of values. Encoding answers 0, the general value, for whatever has
 * no place in its game's range. The display name is found by decoding first and then asking that
 * game's table. The vehicle lists are built separately and carry the games' own ordinals, which
 * must be encoded before they are stored.
 */
#include "catalog/shift_profile_vehicle_codec.h"

#include "catalog/display_tables.h"
#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/lookup_key.h"
#include "catalog/pmr_car_registry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace halvex::catalog {
namespace {

using model::GameId;

constexpr std::int64_t kPmrRangeStart = 1'000'000;
constexpr std::int64_t kLmuRangeStart = 2'000'000;
// One above each range's start, so that the start itself decodes as car -1.
constexpr std::int64_t kPmrOffset = kPmrRangeStart + 1;
// Car 0 is therefore stored as 2,000,001, and 2,000,000 reads back as car -1, which is named
// "General".
constexpr std::int64_t kLmuOffset = kLmuRangeStart + 1;
// Inside the Le Mans Ultimate range, far above its cars: a team id is a byte.
constexpr std::int64_t kF1RangeStart = 3'000'000;
// Inclusive: the 256 team ids from 0 to 255 take 3,000,000 to 3,000,255.
constexpr std::int64_t kF1RangeEnd = kF1RangeStart + 255;
constexpr std::int64_t kGeneral = 0;

constexpr std::string_view kGeneralName = "General";

// Sort keys are the lower-cased texts compared by bytes, which for UTF-8 is
// code-point order. Equal keys keep their source order.
template <typename Row>
std::vector<ShiftProfileVehicleEntry> sortedEntries(const std::vector<Row>& rows, auto sortText, auto ordinal,
                                                    auto name) {
    std::vector<std::pair<std::string, ShiftProfileVehicleEntry>> keyed;
    keyed.reserve(rows.size());
    for (const auto& row : rows) {
        keyed.emplace_back(lowerCaseLatin(sortText(row)),
                           ShiftProfileVehicleEntry{ordinal(row), std::string(name(row))});
    }
    // Only the keys are compared, and the stable sort keeps ties in table order. Project Motor
    // Racing cars 79 and 82 share a full name, so 79 stays ahead of 82.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShiftProfileVehicleEntry> entries;
    entries.reserve(keyed.size());
    for (auto& [key, entry] : keyed) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

ShiftProfileVehicleRef decodeShiftProfileCarOrdinal(std::int64_t stored) {
    if (stored == kGeneral) {
        return {GameId::forzaMotorsport, 0, true};
    }
    // Has to come before the Le Mans Ultimate test, which has no upper limit and would claim these
    // values too.
    if (stored >= kF1RangeStart && stored <= kF1RangeEnd) {
        return {GameId::f125, stored - kF1RangeStart, false};
    }
    if (stored >= kLmuRangeStart) {
        return {GameId::lmu, stored - kLmuOffset, false};
    }
    // Negative values also end up here and are passed on unchanged as ordinals.
    if (stored < kPmrRangeStart) {
        return {GameId::forzaMotorsport, stored, false};
    }
    return {GameId::projectMotorRacing, stored - kPmrOffset, false};
}

std::int64_t encodeShiftProfileCarOrdinal(GameId gameId, std::int64_t carOrdinal) {
    switch (gameId) {
    case GameId::forzaMotorsport:
        // Ordinal 0 would be the general value anyway, and 1,000,000 or more would read back as a
        // car of another game.
        return carOrdinal > 0 && carOrdinal < kPmrRangeStart ? carOrdinal : kGeneral;
    case GameId::f125:
        return carOrdinal >= 0 && carOrdinal <= kF1RangeEnd - kF1RangeStart ? carOrdinal + kF1RangeStart
                                                                            : kGeneral;
    case GameId::forzaHorizon5:
        return kGeneral;
    case GameId::projectMotorRacing:
        // The largest ordinal accepted is 999,998, stored as 1,999,999, the last value below the
        // next range. Car 82 is stored as 1,000,083.
        return carOrdinal >= 0 && carOrdinal < kLmuRangeStart - kPmrOffset ? carOrdinal + kPmrOffset
                                                                           : kGeneral;
    case GameId::lmu: {
        // The limit is checked by subtraction because the addition below could overflow, which is
        // undefined for signed integers.
        if (carOrdinal < 0 || carOrdinal > std::numeric_limits<std::int64_t>::max() - kLmuOffset) {
            return kGeneral;
        }
        // Ordinals 999,999 to 1,000,254 fall on the team values and become general; 1,000,255 is
        // stored as 3,000,256 and decodes correctly again.
        const std::int64_t stored = carOrdinal + kLmuOffset;
        // Would read back as an F1 25 team.
        return stored >= kF1RangeStart && stored <= kF1RangeEnd ? kGeneral : stored;
    }
    }
    return kGeneral;
}

std::string shiftProfileVehicleName(std::int64_t stored) {
    const auto vehicle = decodeShiftProfileCarOrdinal(stored);
    // Forza Motorsport ordinal 0 is the general value itself; the other two
    // games store their car 0 as a car.
    const bool general = vehicle.isGeneral || vehicle.carOrdinal < 0 ||
                         (vehicle.gameId == GameId::forzaMotorsport && vehicle.carOrdinal == 0);
    if (general) {
        return std::string(kGeneralName);
    }
    switch (vehicle.gameId) {
    case GameId::projectMotorRacing:
        if (const auto* car = PmrCarOrdinalRegistry::resolveByOrdinal(vehicle.carOrdinal)) {
            return std::string(car->fullName);
        }
        // An ordinal with no row still gets a name built from its number, so a stored value for an
        // unlisted car can be shown.
        return unknownNumberName(vehicle.carOrdinal);
    case GameId::lmu:
        if (const auto* car = LmuCarOrdinalRegistry::resolveByOrdinal(vehicle.carOrdinal)) {
            return std::string(car->name);
        }
        return unknownNumberName(vehicle.carOrdinal);
    case GameId::f125:
        if (const auto team = f1TeamName(vehicle.carOrdinal)) {
            return std::string(*team);
        }
        return unknownNumberName(vehicle.carOrdinal);
    case GameId::forzaMotorsport:
    case GameId::forzaHorizon5:
        break;
    }
    return forzaMotorsportCarName(vehicle.carOrdinal);
}

std::vector<ShiftProfileVehicleEntry> shiftProfileVehiclesForGame(GameId gameId) {
    switch (gameId) {
    case GameId::forzaMotorsport: {
        const auto table = forzaMotorsportCars().table();
        // Sorted by short name but listed under the car name, so the visible names may look out of
        // order. The other games sort by the name they show.
        return sortedEntries(
            table->rows(), [](const ForzaCarRow& r) -> std::string_view { return r.shortName; },
            [](const ForzaCarRow& r) { return r.carOrdinal; },
            [](const ForzaCarRow& r) -> std::string_view { return r.carName; });
    }
    case GameId::forzaHorizon5:
        return {};
    case GameId::f125: {
        const auto teams = f1Teams();
        const auto name = [](const F1Team& t) { return t.name; };
        return sortedEntries(
            std::vector<F1Team>(teams.begin(), teams.end()), name, [](const F1Team& t) { return t.id; },
            name);
    }
    case GameId::projectMotorRacing: {
        const auto name = [](const PmrCarOrdinal& c) { return c.fullName; };
        return sortedEntries(
            PmrCarOrdinalRegistry::allCars(), name, [](const PmrCarOrdinal& c) { return c.ordinal; }, name);
    }
    case GameId::lmu: {
        const auto name = [](const LmuCarOrdinal& c) { return c.name; };
        return sortedEntries(
            LmuCarOrdinalRegistry::allCars(), name, [](const LmuCarOrdinal& c) { return c.ordinal; }, name);
    }
    }
    // Reached only with a value that is none of the listed games.
    return {};
}

} // namespace halvex::catalog

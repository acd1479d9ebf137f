/*
 * Works out what a pit stop costs in seconds, by one of three routes. Forza tracks found in the
 * lane table are computed from lane geometry and the average lap speed, and other cases fall back
 * to the track catalogue. A separate estimate needs only an F1 track's length and lap time and
 * uses neither source. The lane table is constant and sorted by ordinal, which the binary search
 * depends on, so a new row must go in its ordered place.
 */
#include "strategy/track_time_loss.h"

#include "catalog/display_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace halvex::strategy {

namespace {

// Whole metres except for three tracks (16, 35, 1111), which keep the
// fractions they were measured with.
constexpr std::array<ForzaPitLane, 73> kForzaPitLanes{{
    {0, 3602, 3190, 525, 64.81667},
    {1, 2961, 2546, 114, 38.54723},
    {3, 6515, 6206, 316, 38.00833},
    {5, 3520, 3208, 319, 37.93333},
    {16, 4088.362548828125, 3900.3034667968777, 507.6831054687432, 35.31390380859375},
    {17, 2881, 2695, 516, 34.27222},
    {21, 5891, 5345, 348, 38.96388},
    {22, 2639, 2291, 287, 33.67778},
    {23, 2979, 2432, 319, 37.85556},
    {31, 25378, 24908, 104, 37.61386},
    {32, 20830, 20542, 11, 23.37778},
    {33, 5148, 4614, 109, 39.60555},
    {34, 3629, 3095, 107, 36.65},
    {35, 5246.6416015625, 4988.779296875002, 95.04980468749835, 23.397216796875},
    {36, 2575, 2320, 138, 24.16666},
    {37, 5809, 5345, 121, 32.33889},
    {38, 2253, 1794, 117, 32.05834},
    {40, 5954, 5777, 487, 36.47501},
    {42, 3219, 3037, 498, 36.29167},
    {67, 4812, 4387, 417, 41.41945},
    {68, 1851, 1512, 415, 37.70278},
    {70, 1851, 1436, 339, 37.48889},
    {78, 16480, 16118, 257, 30.4472},
    {83, 16480, 16223, 362, 30.36667},
    {100, 13626, 13203, 407, 49.98611},
    {101, 13535, 13112, 392, 49.42778},
    {110, 4657, 4262, 212, 33.60834},
    {111, 3071, 2666, 244, 33.66111},
    {113, 2997, 2598, 260, 34.30555},
    {231, 4023, 3618, 309, 37.21389},
    {232, 3925, 3291, 434, 45.67222},
    {250, 4574, 4323, 247, 41.26111},
    {251, 3692, 3442, 246, 41.375},
    {252, 2638, 2385, 249, 41.25555},
    {510, 5280, 5045, 610, 52.55556},
    {511, 3000, 2767, 600, 51.94723},
    {512, 2190, 1917, 89, 30.37222},
    {513, 2290, 2058, 611, 52.36944},
    {530, 7004, 6697, 331, 37.18334},
    {540, 6213, 5850, 250, 35.06389},
    {840, 5777, 5561, 711, 44.29723},
    {841, 4023, 3807, 244, 30.09722},
    {860, 3915, 3594, 89, 34.85555},
    {861, 1944, 1622, 89, 34.95555},
    {870, 5552, 5310, 423, 32.80833},
    {873, 3943, 3704, 444, 33.64722},
    {880, 2414, 2245, 104, 22.12223},
    {882, 2366, 2198, 102, 22.125},
    {883, 2414, 2245, 104, 22.08611},
    {990, 5260, 4891, 0, 22.84444},
    {991, 3620, 3256, 0, 23.025},
    {992, 2660, 2606, 113, 16.63334},
    {995, 6598, 6232, 0, 22.97501},
    {996, 6759, 6374, 0, 23.06389},
    {1110, 2414, 2186, 242, 27.125},
    {1111, 3556.8359375, 3320.451171875, 249.628906249999, 28.3499755859375},
    {1450, 3622, 3424, 370, 30.30833},
    {1452, 2817, 2612, 349, 29.39722},
    {1590, 4529, 4204, 141, 32.0},
    {1620, 4474, 3954, 228, 38.00278},
    {1621, 3122, 2600, 250, 38.73888},
    {1622, 4474, 4246, 544, 38.75},
    {1623, 3122, 2893, 546, 38.76945},
    {1624, 3927, 3769, 521, 35.6},
    {1630, 3734, 3239, 428, 41.72778},
    {1631, 2623, 2129, 453, 42.40555},
    {1632, 3734, 3305, 516, 42.55},
    {1640, 4281, 3836, 145, 37.16111},
    {1641, 3315, 2873, 145, 36.88334},
    {1643, 3315, 3238, 432, 34.10278},
    {1660, 1642, 1107, 531, 51.33889},
    {1661, 1722, 1189, 534, 45.23611},
    {1663, 1722, 1189, 534, 45.29167},
}};

// Also rejects NaN and infinity, so the divisions by lap time that follow this check have a usable
// divisor.
bool isPositiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

double catalogueLoss(std::int64_t trackOrdinal, model::GameId gameId) {
    return static_cast<double>(catalog::getTrackPitStopTime(trackOrdinal, gameId));
}

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run of the
// program.
std::span<const ForzaPitLane> forzaPitLanes() {
    return kForzaPitLanes;
}

std::optional<ForzaPitLane> findForzaPitLane(std::int64_t trackOrdinal) {
    const auto it = std::lower_bound(
        kForzaPitLanes.begin(), kForzaPitLanes.end(), trackOrdinal,
        [](const ForzaPitLane& lane, std::int64_t ordinal) { return lane.trackOrdinal < ordinal; });
    // lower_bound returns the first ordinal not below the one sought, so a miss can land on a
    // neighbour: 2 lands on the row for 3 and must be turned away.
    if (it == kForzaPitLanes.end() || it->trackOrdinal != trackOrdinal) {
        return std::nullopt;
    }
    return *it;
}

double calculatePitTimeLoss(std::int64_t trackOrdinal, model::GameId gameId, double averageLapSeconds) {
    // The lanes are Forza tracks': another game's ordinal that matches one
    // is a different track.
    const bool forza = gameId == model::GameId::forzaMotorsport || gameId == model::GameId::forzaHorizon5;
    // Decided before the table is searched, so a matching ordinal from another game can never pick
    // up a Forza lane.
    if (!forza) {
        return catalogueLoss(trackOrdinal, gameId);
    }
    const auto lane = findForzaPitLane(trackOrdinal);
    if (!lane || !isPositiveFinite(averageLapSeconds)) {
        return catalogueLoss(trackOrdinal, gameId);
    }
    const double length = lane->lengthMetres;
    const double metresPerSecond = length / averageLapSeconds;
    const double kmh = metresPerSecond * 3.6;
    // The bypassed stretch wraps over the start line: entry to the end of the lap, plus the line
    // to the exit. Ordinal 530 at 100 s per lap runs at 70.04 m/s, so (7004 - 6697 + 331) / 70.04
    // is about 9.11 s.
    const double bypassed = ((length - lane->entryMetres) + lane->exitMetres) / metresPerSecond;
    // Only an exit in the first third of the lap leaves a slow stretch to the third.
    const double outLap =
        length / 3.0 > lane->exitMetres ? (length / 3.0 - lane->exitMetres) / metresPerSecond : 0.0;
    // The out-lap costs more on fast and on slow tracks.
    const double outLapFactor =
        0.08 + std::max(0.0, (kmh - 150.0) / 1000.0) + std::max(0.0, (200.0 - kmh) / 800.0);
    // Continuing with ordinal 530: the lane costs 37.18 - 9.11 = 28.07 s net. The out-lap stretch
    // takes about 28.61 s, and at 252 km/h the factor is about 0.182, adding 5.21 s for a loss
    // near 33.28 s. The factor is lowest at 200 km/h, where it is 0.13; 100 km/h gives 0.205.
    const double loss = (lane->laneSeconds - bypassed) + outLap * outLapFactor;
    // Short tracks at slow laps would otherwise make a stop gain time.
    return std::max(0.0, loss);
}

double calculateF1PitTimeLossFromTelemetry(double averageLapSeconds, double trackLengthKm) {
    if (!isPositiveFinite(trackLengthKm) || !isPositiveFinite(averageLapSeconds)) {
        return 20.0;
    }
    const double metresPerSecond = (trackLengthKm * 1000.0) / averageLapSeconds;
    return std::clamp(((18.0 - 400.0 / metresPerSecond) + 4.0 + 2.5 + 2.0), 15.0, 30.0);
}

} // namespace halvex::strategy

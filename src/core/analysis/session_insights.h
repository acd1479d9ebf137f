#pragma once

// The session analysis behind the session insights screen: which laps are
// pit laps, out laps or otherwise left out of the lap-time figures, the lap
// types it plans to write for an unmerged Forza Motorsport session, the pit
// stop's duration and where it began and ended, the pit time loss, the fuel
// used per lap, the per-lap lists, the tyre temperature, wear and suspension
// aggregates, the best, average and worst lap, the finishing position and the
// places gained.
//
// The laps are fed one at a time, in the session's order, each with its
// packets (addLap): the packets are decoded into a series with only the
// channels the analysis reads (series/stored_lap_decoder.h) and reduced at
// once to the few figures it keeps of them; of the packets only the first is
// kept (the refuel test reads it). finish() then works the figures out, in
// this order: the classification of every lap with the one pit and out-lap
// rule (model/pit_lap_rule.h, the session analysis's options) and the pit
// stop timing of its pit laps; the session aggregates; the theoretical best
// and the best lap; the pit time loss; the positions and totals. The lap
// types it plans are applied to its own copies of the laps before the pit
// time loss and the theoretical best are worked out, so the figures are
// those a store holding the written types gives; the caller writes them.
//
// Units. Times in s, distances in km (the total distance too), speeds as
// stored (mph), tyre temperatures in the series' °C: the screen converts
// them into the units set whenever it shows them, so a unit changed while it
// is open shows right. A temperature sample counts only from 30 to 270 °F
// (−1.1 to 132.2 °C), whatever unit the user shows, so the unit setting
// never changes which samples count. Suspension as the series gives it:
// Forza's 0..1 share of travel, Le Mans Ultimate's deflection in metres;
// other packets carry none.
//
// Pit stop timing. A lap that is a pit lap by the rule, or already typed
// pitstop (so that a second run, over the types the first one wrote, gives
// the same figures, and F1 sessions get theirs), is searched for the stop:
//   - F1 25: the largest pit-lane time of the lap's and the next lap's lap
//     data, else their largest pit-stop time, when above 0 and below 600 s;
//     otherwise, as below, with a jump of more than 0.02 s;
//   - otherwise the first pair of consecutive samples whose race times jump
//     by more than 0.5 s (pairs where both are 0 are passed over): the stop
//     lasted the jump when below 600 s; it began at the first sample's
//     distance and ended at the second's. Forza's distance runs over the
//     whole race, so the lap's start ((lap number − 1) × the track's length)
//     and end (lap number × the length) are taken off them; the other games'
//     distance restarts every lap, so the entry is the distance into the lap
//     and the exit that distance less the lap's length (the track's, else
//     the lap's last distance).
// The last pit lap with a stop gives the three figures.
//
// No placeholder is given as a figure: the best, average and worst lap of
// no laps are none; the places gained need both positions.
//
// Plain C++, no Qt; runs on the analysis runner's thread.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/object_id.h"
#include "model/text_lookup.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::series {
class LapSeries;
}

namespace halvex::analysis {

// One Le Mans Ultimate lap's shares and wear, from its valid HXLMU1 packets.
struct LmuLapMetrics {
    double fullThrottlePercent = 0.0; // of the samples with a throttle, at or above 95 %
    double fullBrakePercent = 0.0;    // of the samples with a brake, at or above 5 %
    // Wear used in the lap per wheel, 0..100: first sample's minus last's.
    double wearUsedFL = 0.0;
    double wearUsedFR = 0.0;
    double wearUsedRL = 0.0;
    double wearUsedRR = 0.0;

    bool operator==(const LmuLapMetrics&) const = default;
};

// A lap type the analysis plans for a lap that has none, in lap order.
struct LapTypeWrite {
    model::ObjectId lapId;
    model::LapType type;

    bool operator==(const LapTypeWrite&) const = default;
};

// What the screen shows, filled once.
struct SessionInsightsState {
    // The session; its best sectors those the store holds once the planned
    // types are written (library::bestSectorsOfSession).
    model::FMSession session = model::FMSession::empty();
    // The session's laps in stored order, without their packets, with the
    // planned types applied.
    std::vector<model::FMLap> laps;

    double theoreticalBest = 0.0;      // s, the sum of the best sectors; 0 without
    std::optional<double> bestLapTime; // s; none without laps with packets
    // One entry per lap with packets: its lap time when it counts, 0 when not.
    std::vector<double> lapTimes;
    std::vector<double> averageSpeeds; // per lap with packets
    std::vector<double> maxSpeeds;
    std::vector<double> minSpeeds; // per lap that counts
    std::vector<double> fullThrottleShares;
    std::vector<double> fullBrakeShares;
    std::vector<double> fuelPerLap;
    // The start position, then each lap with packets' race position.
    std::vector<std::int64_t> positions;
    std::int64_t positionsGained = 0; // 0 unless both positions are known
    std::int64_t finishPosition = 0;
    // °C, over the samples that count; 0 without any.
    double avgTireTempFL = 0.0;
    double avgTireTempFR = 0.0;
    double avgTireTempRL = 0.0;
    double avgTireTempRR = 0.0;
    // Over all four wheels; 0 unless every wheel has a sample.
    double minTireTemp = 0.0;
    double maxTireTemp = 0.0;
    std::vector<double> lapTireWearFL; // per lap with packets
    std::vector<double> lapTireWearFR;
    std::vector<double> lapTireWearRL;
    std::vector<double> lapTireWearRR;
    double avgTireWearFL = 0.0; // 0..100
    double avgTireWearFR = 0.0;
    double avgTireWearRL = 0.0;
    double avgTireWearRR = 0.0;
    double totalDistance = 0.0; // km, of every lap
    double maxPeakEngineRpm = 0.0;
    double topLapsAvgShiftRpm = 0.0;
    // 0..1.5; 1 when nothing was read.
    double avgSuspensionFL = 1.0;
    double avgSuspensionFR = 1.0;
    double avgSuspensionRL = 1.0;
    double avgSuspensionRR = 1.0;
    std::int64_t outLapNumber = 0;
    double chartWidth = 32.0; // laps × 32 + 100
    double maxPosition = 1.0;
    bool hasPositions = false;
    double totalTime = 0.0;                 // s, of the laps with packets
    std::optional<double> pitStopTime;      // s
    std::optional<double> pitEntryDistance; // km
    std::optional<double> pitExitDistance;  // km
    std::optional<double> pitTimeLoss;      // s

    // The lap types to write, in lap order (the caller writes them).
    std::vector<LapTypeWrite> plannedWrites;
};

class SessionInsightsAnalysis {
public:
    struct Input {
        // The session analysed (its own fields; the laps come through addLap).
        model::FMSession session = model::FMSession::empty();
        // The track's length, km (catalog::getTrackDistance); 0 for none.
        double trackDistanceKm = 0.0;
    };

    // The track's length from the catalogue.
    static Input inputFor(const model::FMSession& session);

    explicit SessionInsightsAnalysis(Input input);
    ~SessionInsightsAnalysis();
    SessionInsightsAnalysis(SessionInsightsAnalysis&&) noexcept;
    SessionInsightsAnalysis& operator=(SessionInsightsAnalysis&&) noexcept;

    // The session's next lap, with its packets. False when `stop` was
    // requested during its decode (the lap is then not taken).
    bool addLap(model::FMLap lap, std::stop_token stop = {});
    std::size_t lapsAdded() const;

    SessionInsightsState finish() &&;

    // The screen's reductions of a list of lap times.
    // One value gives it; more: the first dropped and the zeros, then the
    // mean of the values up to 10 s above the smallest; none for nothing.
    static std::optional<double> averageLap(std::span<const double> lapTimes);
    // The largest value, zeros included; none for an empty list.
    static std::optional<double> worstLap(std::span<const double> lapTimes);
    // The mean of the values that are not negative; 0 for none.
    static double getTireWear(std::span<const double> perLap);

    // The lap-type name's text key.
    static std::string_view getLapTypeName(model::LapType type);
    // The name in the lookup's language.
    static std::string getLapTypeName(model::LapType type, const model::TextLookup& texts);

private:
    struct LapReading;
    struct State;

    static std::optional<double> getBestLap(std::span<const double> lapTimes);
    static double sanitizeWear(double value);
    static double sanitizeSuspension(double value);
    static LmuLapMetrics computeLmuLapMetrics(const series::LapSeries& lap);
    double resolveFuelConsumptionPerLap(const model::FMLap& lap, const LapReading& reading) const;
    std::int64_t deriveFinishedPositionForInsights(const std::vector<model::FMLap>& laps) const;

    std::unique_ptr<State> state_;
};

// The colour of a lap type on the session screen (the race pace chart's
// bands, the laps table's badges), 0xAARRGGBB.
std::uint32_t sessionLapTypeColor(model::LapType type);

// The session screen's chart width for `laps` laps: laps × 32 + 100.
double sessionChartWidth(std::size_t laps);

} // namespace halvex::analysis

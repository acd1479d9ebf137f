#pragma once

// Forza Motorsport adapter: decodes the 331-byte data-out datagram into a
// frame and an overlay snapshot, and keeps a small per-lap state for the
// overlay: which third of the track the car is in and the time of each
// completed third, lap counting, a pit-stop estimate, and tyre wear per lap
// with the estimated tyre life.
//
// All bookkeeping happens in buildOverlaySnapshot, which the engine calls
// first for every accepted datagram; buildFrame only reads the datagram.
//
// The track lookup is taken to answer the same for the same ordinal, as the
// catalogue's tables do: the track's name and length, and the performance
// index's text, are made when the datagram's value changes, not for every
// datagram of the same car on the same track.

#include "telemetry/telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::telemetry {

struct ForzaAdapterState {
    std::int64_t lapCount = 0;      // one-based lap being driven; 0 until known
    double lastDistance = -1.0;     // km, distance of the previous datagram
    double lastFuel = 0.0;          // fuel of the previous datagram
    double lastWearFrontLeft = 0.0; // %, front-left wear of the previous datagram
    bool positiveDistanceSeen = false;
    bool distanceReset = false;     // this datagram's distance turned negative mid-session
    std::int64_t adapterSector = 0; // 1..3; 0 before the first known sector
    double sector1Split = 0.0;      // s, lap time when sector 1 was last seen
    double sector2Split = 0.0;      // s, lap time when sector 2 was last seen
    std::array<double, 3> lapSectorTimes{0.0, 0.0, 0.0}; // s, completed in the lap in progress
    bool pitStopDetected = false; // fuel rose or front-left wear halved at this datagram
    // Each wheel's wear (%) at each counted lap start since the last pit stop.
    std::vector<double> lapWearFrontLeft{};
    std::vector<double> lapWearFrontRight{};
    std::vector<double> lapWearRearLeft{};
    std::vector<double> lapWearRearRight{};
    double tireWearPerLap = 0.0;               // % per lap, front left
    std::int64_t tireLifeLaps = -1;            // laps until the front left reaches 100 %; -1 unknown
    std::optional<double> cachedTrackLength{}; // km
    std::int64_t cachedTrackOrdinal = 0;

    bool operator==(const ForzaAdapterState&) const = default;
};

class StatefulForzaTelemetryAdapter : public TelemetryAdapter {
public:
    explicit StatefulForzaTelemetryAdapter(TrackLookup tracks);

    model::GameId gameId() const override;
    bool supports(Datagram datagram) const override; // exactly 331 bytes
    TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram datagram) override;
    TelemetryFrame buildFrame(Datagram datagram) override;

    // Puts the per-lap state back to its initial values when a new session begins.
    void resetSession();

    const ForzaAdapterState& state() const { return state_; }

private:
    // What the lookup and the datagram's number give of the last track
    // ordinal and performance index seen.
    struct TrackFacts {
        std::int64_t ordinal = 0;
        std::string name;
        double lengthKm = 0.0;
    };
    struct PerformanceIndexText {
        std::int64_t value = 0;
        std::string text;
    };

    const TrackFacts& trackFacts(std::int64_t ordinal);
    const std::string& performanceIndexText(std::int64_t value);
    double trackLength(std::int64_t ordinal);
    void trackSectors(double distance, double lapTime, double trackLength);
    void countLap(std::int64_t lapNumber, std::array<double, 4> wear);
    void startNewLap(std::array<double, 4> wear);

    TrackLookup tracks_;
    ForzaAdapterState state_;
    std::optional<TrackFacts> track_;
    std::optional<PerformanceIndexText> performanceIndex_;
};

} // namespace halvex::telemetry

#pragma once

// What the F1 25 adapter remembers of earlier datagrams. Each packet kind
// carries only part of the picture (the session packet the track, the lap-data
// packet the lap, the car-telemetry packet pedals and engine), so the state
// keeps the latest known values of the player's car and builds the frame and
// the overlay snapshot from them. Records of other cars are never read.
//
// The engine ingests every datagram twice (snapshot first, without consuming
// the change flags, then for the frame); ingesting a datagram again leaves the
// state as the first pass left it, apart from those flags.

#include "model/enums.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace halvex::telemetry {

struct F1PacketHeader;

// The catalogue facts the F1 decoder shows: track names and lengths by the
// game's track id, and team display names by team id (none for an id the
// table lacks).
struct F1Catalogue {
    TrackLookup tracks{};
    std::function<std::optional<std::string>(std::int64_t teamId)> teamName{};
};

// Track names and lengths and the team names of the catalogue's tables.
F1Catalogue catalogF1Catalogue(model::TextLookup translate = {});

// The player's latest values. Wheel arrays keep the game's order: rear left,
// rear right, front left, front right (f1_wheel).
struct F1PlayerSnapshot {
    double speedMph = 0.0;
    double throttlePercent = 0.0; // 0..100
    double brakePercent = 0.0;    // 0..100
    double steerPercent = 0.0;    // -100..100
    double clutchPercent = 0.0;   // 0..100
    std::int64_t gear = 0;        // -1 reverse, 0 neutral
    // The rpm of the frame and the overlay snapshot. The rev lights are the
    // game's shift display, not a reading of the engine: their bits are
    // positions along the strip and their percent a share of it.
    double engineRpm = 0.0;
    std::int64_t revLightsPercent = 0; // 0..100
    std::int64_t revLightsBits = 0;    // the low 15 bits of the game's field
    double maxRpm = 15000.0;
    double sessionTime = 0.0; // s, of the last header
    double currentLapTime = 0.0;
    double lastLapTime = 0.0;
    std::int64_t lapNumber = 0; // as tracked by the distance state
    std::int64_t carPosition = 0;
    double fuelFraction = 0.0;   // 0..1
    double fuelCapacity = 110.0; // kg
    // Last resolved team id that was neither negative nor 255.
    std::int64_t teamId = 0;
    std::int64_t visualTyreCompound = 0; // kept across a new session
    bool currentLapInvalid = false;
    std::int64_t resolvedTeamId = -1; // -1 until a participants packet
    std::int64_t raceNumber = 0;
    std::int64_t formulaId = -1;
    std::optional<std::string> formulaName{};
    // The team's display name (the car's name in F1), else the participant's.
    std::optional<std::string> teamName{};
    std::optional<std::string> driverName{};
    std::optional<std::int64_t> sessionType{}; // the game's codes
    std::optional<std::int64_t> driverStatus{};
    std::optional<std::int64_t> resultStatus{};
    bool pitLaneTimerActive = false;
    std::optional<bool> isSpectating{};
    std::int64_t pitStatus = 0;
    std::int64_t currentSector = 0;                        // from 0
    std::int64_t pitSpeedLimit = 0;                        // 0 while unknown
    std::int64_t totalLaps = 0;                            // 0 while unknown; kept across a new session
    std::optional<double> totalDistance{};                 // m; -1 right after a new session
    std::optional<double> lapDistance{};                   // m; -1 right after a new session
    std::array<double, 4> tyreInnerTemperaturesRlRrFlFr{}; // °C
    std::array<double, 4> tyreWearRlRrFlFr{};              // %

    // Back to a fresh snapshot's values, except the tyre compound and the
    // total laps, which the next car-status or session packet replaces.
    void reset();
    // Takes a wear report unless it is all zeros while some wear is stored:
    // the game sends zeros between real reports.
    void updateTyreWear(const std::array<double, 4>& wearRlRrFlFr);
    // The game reports running play.
    bool isRaceOn() const;
    // "R", "N" or the forward gear's number.
    std::string displayGear() const;

    bool operator==(const F1PlayerSnapshot&) const = default;
};

// What one datagram contributes to the frame built from it.
struct F1IngestOutcome {
    bool lapData = false;
    bool carTelemetry = false;
    bool carStatus = false;

    bool operator==(const F1IngestOutcome&) const = default;
};

class F1TelemetryState {
public:
    // Reads one datagram into the state; a datagram without a header leaves it
    // untouched. `consumeDirty` false leaves the change flags for the second
    // pass of the same datagram.
    F1IngestOutcome ingest(Datagram datagram, const F1Catalogue& catalogue, bool consumeDirty = true);

    // The frame of the datagram whose ingest gave `outcome`. Takes the reset
    // and flashback markers, so only one frame carries each.
    TelemetryFrame buildFrame(const F1IngestOutcome& outcome, const F1Catalogue& catalogue);
    TelemetryOverlaySnapshot buildOverlaySnapshot() const;

    const F1PlayerSnapshot& player() const { return player_; }
    std::optional<std::int64_t> trackId() const { return trackId_; }
    std::optional<double> trackLengthMeters() const { return trackLengthMeters_; }
    std::optional<double> sector2StartMeters() const { return sector2StartMeters_; }
    std::optional<double> sector3StartMeters() const { return sector3StartMeters_; }
    // The game's sector 1 and 2 times last seen, s.
    std::array<double, 2> currentSectorTimes() const { return {sector1Time_, sector2Time_}; }
    // A copy: later packets do not change it.
    std::array<double, 3> lastCompletedSectors() const { return lastCompletedSectors_; }
    std::int64_t overlayResetFrames() const { return overlayResetFrames_; }
    std::optional<std::uint64_t> sessionUid() const { return sessionUid_; }

    bool operator==(const F1TelemetryState&) const = default;

private:
    void resetForNewSession();
    void noteFrameProgress(const F1PacketHeader& header);
    bool consumeFlashbackFlag();
    bool consumeOverlayResetFrame();
    bool takeFlashbackFrameIndicator();

    void ingestSessionData(const F1PacketHeader& header, Datagram datagram);
    bool ingestLapData(const F1PacketHeader& header, Datagram datagram);
    void ingestParticipants(const F1PacketHeader& header, Datagram datagram, const F1Catalogue& catalogue);
    bool ingestCarTelemetry(const F1PacketHeader& header, Datagram datagram);
    bool ingestCarStatus(const F1PacketHeader& header, Datagram datagram);
    void ingestFinalClassification(const F1PacketHeader& header, Datagram datagram);
    bool ingestCarDamage(const F1PacketHeader& header, Datagram datagram);
    void updatePlayerDistanceState(std::int64_t lapNumber, double currentLapTime, double lapDistance,
                                   double previousLapTime, double totalDistance);
    double estimateLapLengthMeters(std::optional<double> oldLapDistance) const;

    double distanceKm() const;
    std::optional<double> lookupTrackDistanceKm(const F1Catalogue& catalogue) const;

    F1PlayerSnapshot player_{};
    std::optional<std::int64_t> trackId_{};
    std::optional<double> trackLengthMeters_{};
    std::optional<double> sector2StartMeters_{}; // lap distance where sector 2 begins
    std::optional<double> sector3StartMeters_{};
    // Distance driven before the current lap, m.
    double distanceBeforeLap_ = 0.0;
    // Largest lap distance or track length seen this session, m: a fallback
    // lap length when a lap ends without a distance.
    double longestLapDistance_ = 0.0;
    // Frames still to carry the distance -1 that marks a new session.
    std::int64_t overlayResetFrames_ = 0;
    double sector1Time_ = 0.0; // s, as the game last reported them
    double sector2Time_ = 0.0;
    std::int64_t sector1LapNumber_ = 0; // the game's lap number with each
    std::int64_t sector2LapNumber_ = 0;
    std::array<double, 3> lastCompletedSectors_{0.0, 0.0, 0.0};
    // A car-telemetry (or car-status / car-damage) packet changed the
    // snapshot since the last lap-data frame consumed the flag.
    bool carTelemetryDirty_ = false;
    bool carStatusDirty_ = false;
    std::optional<std::uint64_t> sessionUid_{};
    std::optional<std::uint32_t> lastFrameIdentifier_{};
    std::optional<std::uint32_t> lastOverallFrameIdentifier_{};
    // A flashback was seen in the frame counters and the distance state has
    // not absorbed it yet.
    bool flashbackPending_ = false;
    // The distance state absorbed a flashback; the next frame reports it.
    bool flashbackFrameIndicator_ = false;
};

} // namespace halvex::telemetry

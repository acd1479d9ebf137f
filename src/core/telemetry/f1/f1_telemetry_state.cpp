/*
 * Reads the F1 packets and merges the player's record from each kind into one running picture of
 * car, lap and session. A datagram enters through ingest, which checks for a new session, then for
 * a flashback, and hands the body to the reader of its packet kind. Readers write into the shared
 * player_ snapshot and mostly keep the last good value when a field is missing or out of range.
 * buildFrame and buildOverlaySnapshot then render that state; buildFrame also uses up the reset
 * and flashback markers, so it belongs once after each ingest, while the overlay snapshot changes
 * nothing.
 */
#include "telemetry/f1/f1_telemetry_state.h"

#include "catalog/display_helpers.h"
#include "catalog/display_tables.h"
#include "model/numeric.h"
#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::telemetry {

namespace {

constexpr double kMphPerKmh = 0.621371;
// The divisor for the fuel fraction as long as no positive tank capacity is stored.
constexpr double kDefaultFuelCapacityKg = 110.0;
constexpr std::int64_t kUnknownTeam = 255;
// The team id given to a player's own team, and to a car nothing identifies.
constexpr std::int64_t kMyTeam = 104;
// After a session change this many built frames carry -1.0 as their distance instead of a real
// one.
constexpr std::int64_t kResetFrames = 5;

// The bytes of a record each reader needs.
constexpr std::size_t kLapDataRecord = kF1LapDataRecordBytes;
// Reaches through the engine speed at bytes 16 and 17. The rev lights and tyre temperatures lie
// beyond it, so their reads must cope with a datagram that ends earlier.
constexpr std::size_t kCarTelemetryMinimum = 18;
// Ends just after the tyre compound at byte 26, the last field ingestCarStatus reads.
constexpr std::size_t kCarStatusMinimum = 27;
constexpr std::size_t kDamageMinimum = kF1DamageTyreWearBytes;
// The name field of a participant record: 48 bytes in the 2024 format,
// 32 in 2025.
constexpr std::size_t kParticipantNameOffset = 7;
constexpr std::size_t kNameBytes2024 = 48;
constexpr std::size_t kNameBytes2025 = 32;
// The lap distances where sectors 2 and 3 begin are the session packet's last
// two fields; its body is 724 bytes in the 2024 and 2025 formats.
constexpr std::size_t kSessionBodyBytes = 724;

// Low when not finite, else bounded to low..100.
double clampPercent(double value, double low) {
    return std::isfinite(value) ? std::clamp(value, low, 100.0) : low;
}
double percent(double fraction) {
    return clampPercent(100.0 * fraction, 0.0);
}
// Zero stands for "no time" from here on: the lap completion check in ingestLapData asks for a
// last lap above 0.0.
double sanitizeTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0 ? seconds : 0.0;
}

// Race number -> team id, for participants whose team the game does not name.
constexpr std::array<std::pair<int, int>, 27> kTeamByRaceNumber{{
    {1, 2},  {2, 3},  {3, 6},  {4, 8},  {7, 1},  {10, 5}, {11, 2}, {14, 4}, {16, 1},
    {18, 4}, {20, 7}, {22, 6}, {23, 3}, {24, 9}, {27, 7}, {31, 5}, {33, 2}, {44, 0},
    {55, 1}, {57, 8}, {63, 0}, {77, 9}, {81, 8}, {88, 5}, {91, 6}, {95, 4}, {99, 142},
}};
// The game's driver id -> team id.
constexpr std::array<std::pair<int, int>, 17> kTeamByDriverId{{
    {0, 1},
    {1, 2},
    {3, 2},
    {4, 0},
    {6, 9},
    {7, 9},
    {9, 1},
    {10, 5},
    {11, 1},
    {17, 4},
    {20, 7},
    {31, 3},
    {32, 3},
    {34, 7},
    {50, 0},
    {52, 5},
    {54, 2},
}};

// Scans the table in order. An empty result is needed for "not found" because 0 is a real team id
// in both tables, for example for race number 44.
template <std::size_t N>
std::optional<std::int64_t> lookup(const std::array<std::pair<int, int>, N>& table, std::int64_t key) {
    for (const auto& [k, v] : table) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

// The team of a participant: the game's team id when it names one; else the
// player's own team; else what the race number or the driver id tells; else
// the team seen before; else the own-team id. (A table of driver names could
// come between race number and driver id; the first three decide for every
// car the game fills in, so none is kept.)
std::int64_t resolveTeamId(std::int64_t driverId, bool myTeam, std::int64_t previousTeam,
                           std::int64_t raceNumber, std::int64_t teamId) {
    // With team id 255 and no own-team flag, race number 44 gives team 0 from the first table.
    // Race number 12 is not listed there, so driver id 50 decides and gives 0 as well. With
    // neither listed, a negative previous team counts as none and the result is 104.
    if (teamId != kUnknownTeam) {
        return teamId;
    }
    if (myTeam) {
        return kMyTeam;
    }
    if (const auto team = lookup(kTeamByRaceNumber, raceNumber)) {
        return *team;
    }
    if (const auto team = lookup(kTeamByDriverId, driverId)) {
        return *team;
    }
    return previousTeam >= 0 ? previousTeam : kMyTeam;
}

// Only a value that is not finite counts as missing, so that the caller can fall back to what it
// had. A negative distance such as -250.0 is a reading and becomes 0.0.
std::optional<double> finiteNonNegative(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return std::max(value, 0.0);
}

// Missing, non-finite, zero and negative values all come back empty, which lets ingestSessionData
// keep the sector start it already has.
std::optional<double> positiveFinite(std::optional<float> value) {
    if (value && std::isfinite(*value) && *value > 0.0f) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> maybeKm(const std::optional<double>& meters) {
    return meters ? std::optional(*meters / 1000.0) : std::nullopt;
}

// Negative ids mean "not known yet" inside the state; the frame reports them as absent.
std::optional<std::int64_t> nonNegative(std::int64_t value) {
    return value >= 0 ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> atLeastOne(std::int64_t value) {
    return value >= 1 ? std::optional(value) : std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- snapshot

void F1PlayerSnapshot::reset() {
    // The new snapshot is filled before it replaces this one, since the compound and lap count to
    // carry over are read from the old values. Everything not named here falls back to its
    // default.
    F1PlayerSnapshot fresh;
    fresh.visualTyreCompound = visualTyreCompound;
    fresh.totalLaps = totalLaps;
    fresh.totalDistance = 0.0;
    fresh.lapDistance = 0.0;
    *this = std::move(fresh);
}

void F1PlayerSnapshot::updateTyreWear(const std::array<double, 4>& wearRlRrFlFr) {
    const auto anyWear = [](const std::array<double, 4>& w) {
        return std::any_of(w.begin(), w.end(), [](double v) { return v > 0.0; });
    };
    // An all-zero reading does not erase wear already seen. With 3, 3, 2, 2 stored, 0, 0, 0, 0 is
    // ignored, while 0, 0, 1, 0 replaces all four wheels, zeros included. If the stored set is all
    // zero too, the new one is simply taken.
    if (anyWear(wearRlRrFlFr) || !anyWear(tyreWearRlRrFlFr)) {
        tyreWearRlRrFlFr = wearRlRrFlFr;
    }
}

// Without a driver status, speed or distance must show that the car is out. Once a status is
// known, the garage overrules both, and for other statuses a running session clock is enough, even
// for a car standing still. The -1.0 distances set by a session reset stay below the 5 m threshold
// and do not count.
bool F1PlayerSnapshot::isRaceOn() const {
    const bool moving = speedMph > 1.2;
    const auto far = [](const std::optional<double>& m) { return m && std::isfinite(*m) && *m > 5.0; };
    const bool distance = far(lapDistance) || far(totalDistance);
    if (!driverStatus) {
        return moving || distance;
    }
    if (*driverStatus == 0) { // in the garage
        return false;
    }
    return moving || distance || sessionTime > 0.0;
}

std::string F1PlayerSnapshot::displayGear() const {
    if (gear <= -1) {
        return "R";
    }
    if (gear == 0) {
        return "N";
    }
    return std::to_string(gear);
}

// ---------------------------------------------------------------- ingest

F1IngestOutcome F1TelemetryState::ingest(Datagram datagram, const F1Catalogue& catalogue, bool consumeDirty) {
    // A datagram without a readable game header leaves the state untouched and yields an outcome
    // with no flags set.
    const auto header = F1PacketHeader::tryParseGame(datagram);
    if (!header) {
        return {};
    }
    // The first packet ever has no earlier session to compare with, so it does not trigger a
    // reset.
    if (sessionUid_ && *sessionUid_ != header->sessionUid) {
        resetForNewSession();
    }
    sessionUid_ = header->sessionUid;
    // Has to follow the reset, which clears the remembered identifiers. The new session's first
    // packet is then stored as a starting point instead of being compared with frames of the old
    // session.
    noteFrameProgress(*header);
    player_.sessionTime = model::finiteOr(header->sessionTime, 0.0);

    switch (header->packetId) {
    case f1_packet_id::session:
        ingestSessionData(*header, datagram);
        return {};
    case f1_packet_id::lapData: {
        if (!ingestLapData(*header, datagram)) {
            return {};
        }
        // Lap data also reports what other packets changed since the flags were last consumed. A
        // telemetry packet and a damage packet followed by lap data give true, true, true; another
        // lap data packet right after gives true, false, false. Without consumeDirty the flags
        // stay set for the next pass over the same datagram. If the lap record cannot be read,
        // they wait for the next one that can.
        const F1IngestOutcome outcome{true, carTelemetryDirty_, carStatusDirty_};
        if (consumeDirty) {
            carTelemetryDirty_ = false;
            carStatusDirty_ = false;
        }
        return outcome;
    }
    case f1_packet_id::participants:
        ingestParticipants(*header, datagram, catalogue);
        return {};
    case f1_packet_id::carTelemetry: {
        const bool read = ingestCarTelemetry(*header, datagram);
        // The read is reported twice: at once in this outcome, and through the flag in the next
        // lap data outcome. A failed read must not clear a flag set earlier.
        carTelemetryDirty_ = carTelemetryDirty_ || read;
        return {false, read, false};
    }
    case f1_packet_id::carStatus: {
        const bool read = ingestCarStatus(*header, datagram);
        carStatusDirty_ = carStatusDirty_ || read;
        return {false, false, read};
    }
    case f1_packet_id::finalClassification:
        ingestFinalClassification(*header, datagram);
        return {};
    case f1_packet_id::carDamage:
        // The reader stands left of the || on purpose: with the flag first, an already set flag
        // would short-circuit and the damage record would not be read. Wear has no outcome flag of
        // its own and shows up as a status change with the next lap data.
        carStatusDirty_ = ingestCarDamage(*header, datagram) || carStatusDirty_;
        return {};
    default:
        return {};
    }
}

void F1TelemetryState::noteFrameProgress(const F1PacketHeader& header) {
    // After a flashback the game's frame identifier goes back while the
    // overall identifier does not: the first packet after the rewind carries
    // the same overall identifier as the packet before it, later ones count
    // on. Packets that merely arrive out of order move both back, and the
    // second pass of a datagram moves neither.
    if (lastFrameIdentifier_ && header.frameIdentifier < *lastFrameIdentifier_) {
        // Going from frame 5000, overall 9000 to frame 4400, overall 9000 is a flashback. A late
        // packet with frame 4999 and overall 8999 is not. When either overall identifier is
        // missing, the lower frame identifier alone decides.
        const bool overallKept = !header.overallFrameIdentifier || !lastOverallFrameIdentifier_ ||
                                 *header.overallFrameIdentifier >= *lastOverallFrameIdentifier_;
        if (overallKept) {
            flashbackPending_ = true;
            distanceBeforeLap_ = 0.0;
        }
    }
    // Stored even when it went back. If the highest value were kept, every packet after a
    // flashback would look like another rewind until the game had caught up with frame 5000 of the
    // example above.
    lastFrameIdentifier_ = header.frameIdentifier;
    if (header.overallFrameIdentifier) {
        lastOverallFrameIdentifier_ = header.overallFrameIdentifier;
    }
}

// Drops everything that belongs to the old session or its track. The session id is left alone, as
// ingest overwrites it straight afterwards.
void F1TelemetryState::resetForNewSession() {
    trackId_.reset();
    trackLengthMeters_.reset();
    sector2StartMeters_.reset();
    sector3StartMeters_.reset();
    distanceBeforeLap_ = 0.0;
    longestLapDistance_ = 0.0;
    player_.reset();
    // These follow player_.reset(), which sets both distances to 0.0. The -1.0 means "nothing
    // measured yet": it is below any distance a packet can deliver, so updatePlayerDistanceState
    // accepts the first reading. Lap 0 likewise keeps the first lap data from counting as a
    // completed lap.
    player_.totalDistance = -1.0;
    player_.lapDistance = -1.0;
    player_.lapNumber = 0;
    lastFrameIdentifier_.reset();
    lastOverallFrameIdentifier_.reset();
    flashbackPending_ = false;
    flashbackFrameIndicator_ = false;
    overlayResetFrames_ = kResetFrames;
    lastCompletedSectors_ = {0.0, 0.0, 0.0};
    sector1Time_ = 0.0;
    sector2Time_ = 0.0;
    sector1LapNumber_ = 0;
    sector2LapNumber_ = 0;
    carTelemetryDirty_ = false;
    carStatusDirty_ = false;
}

// Each field is taken on its own, if the datagram reaches it and its value passes the check;
// otherwise the earlier value stays. A short packet can thus update some fields and leave the
// rest.
void F1TelemetryState::ingestSessionData(const F1PacketHeader& header, Datagram datagram) {
    const ByteReader r(datagram);
    const std::size_t h = header.headerSize;
    const std::size_t length = datagram.size();
    if (length >= h + 8) {
        const double trackLength = r.readOr<std::uint16_t>(h + 4, 0);
        // A zero length is stored too, and readers of this field test for a value above 0. The
        // longest distance only grows, so a zero cannot lower that fallback.
        trackLengthMeters_ = trackLength;
        if (trackLength > 0.0) {
            longestLapDistance_ = std::max(longestLapDistance_, trackLength);
        }
        // A negative track id does not replace one already known.
        if (const auto track = r.i8(h + 7); track && *track >= 0) {
            trackId_ = *track;
        }
    }
    if (const auto formula = r.u8(h + 8)) {
        player_.formulaId = *formula;
        player_.formulaName = catalog::getF1FormulaType(*formula);
    }
    if (const auto type = r.u8(h + 6)) {
        player_.sessionType = *type;
    }
    if (const auto laps = r.u8(h + 3); laps && *laps >= 1 && *laps <= 100) {
        player_.totalLaps = *laps;
    }
    if (const auto limit = r.u8(h + 13); limit && *limit >= 1 && *limit <= 119) {
        player_.pitSpeedLimit = *limit;
    }
    if (const auto spectating = r.u8(h + 15)) {
        player_.isSpectating = *spectating != 0;
    }
    // A shorter packet does not reach them: its last bytes are other fields.
    if (length >= h + kSessionBodyBytes) {
        // Both starts are addressed from the end of the datagram: 8 bytes before it for sector 2,
        // 4 bytes before it for sector 3.
        if (const auto start = positiveFinite(r.f32(length - 8))) {
            sector2StartMeters_ = start;
        }
        if (const auto start = positiveFinite(r.f32(length - 4))) {
            sector3StartMeters_ = start;
        }
    }
}

bool F1TelemetryState::ingestLapData(const F1PacketHeader& header, Datagram datagram) {
    // If the player's record cannot be located, nothing has been changed yet, and ingest neither
    // reports lap data nor consumes the change flags.
    const auto o =
        f1PlayerRecordOffset(header, datagram.size(), header.headerSize, kLapDataRecord, kLapDataRecord);
    if (!o) {
        return false;
    }
    const ByteReader r(datagram);
    const auto byte = [&](std::size_t at) -> std::int64_t { return r.readOr<std::uint8_t>(*o + at, 0); };

    // Saved before the next lines overwrite it: a drop from this time to the new one is how
    // updatePlayerDistanceState recognises a restarted lap timer.
    const double previousLapTime = player_.currentLapTime;
    player_.lastLapTime = sanitizeTime(f1MillisecondsToSeconds(r.readOr<std::uint32_t>(*o, 0)));
    player_.currentLapTime = sanitizeTime(f1MillisecondsToSeconds(r.readOr<std::uint32_t>(*o + 4, 0)));

    // Kept for the completion check at the end, because updatePlayerDistanceState may raise the
    // stored lap number.
    const std::int64_t lapBefore = player_.lapNumber;
    const std::int64_t packetLap = byte(33);
    updatePlayerDistanceState(packetLap, player_.currentLapTime, r.readOr<float>(*o + 20, 0.0f),
                              previousLapTime, r.readOr<float>(*o + 24, 0.0f));

    player_.carPosition = byte(32);
    player_.pitStatus = byte(34);
    player_.currentSector = byte(36);
    player_.currentLapInvalid = byte(37) != 0;

    // The game splits a sector time into whole minutes and leftover milliseconds: 1 minute and
    // 23456 ms give 60 + 23.456 = 83.456 s.
    const auto sectorTime = [&](std::size_t msAt, std::size_t minutesAt) {
        return byte(minutesAt) * 60.0 + r.readOr<std::uint16_t>(*o + msAt, 0) / 1000.0;
    };
    // A zero does not overwrite the stored time. That keeps the finished lap's sectors available
    // when the packet that raises the lap already shows empty ones. The lap number stored
    // alongside lets the overlay tell such leftovers from times of the current lap.
    if (const double s1 = sectorTime(8, 10); s1 > 0.0 && s1 < 300.0) {
        sector1Time_ = s1;
        sector1LapNumber_ = packetLap;
    }
    if (const double s2 = sectorTime(11, 13); s2 > 0.0 && s2 < 300.0) {
        sector2Time_ = s2;
        sector2LapNumber_ = packetLap;
    }

    player_.driverStatus = byte(44);
    player_.resultStatus = byte(45);
    player_.pitLaneTimerActive = byte(46) != 0;

    // Only a lap that was being timed completes: the first lap-data packet
    // of a session joined mid-race raises the lap from 0 with the sectors of
    // a lap this adapter never saw.
    if (lapBefore > 0 && player_.lapNumber > lapBefore && player_.lastLapTime > 0.0) {
        // The third sector is what remains of the lap: 91.0 s with sectors of 28.5 and 33.0 leaves
        // 29.5. If the two sectors already add up to more than the lap time, it becomes 0.0
        // instead of a negative time.
        double s3 = player_.lastLapTime - sector1Time_ - sector2Time_;
        if (!std::isfinite(s3) || s3 <= 0.0) {
            s3 = 0.0;
        }
        if (sector1Time_ > 0.0 || sector2Time_ > 0.0 || s3 > 0.0) {
            lastCompletedSectors_ = {sector1Time_, sector2Time_, s3};
        }
    }
    return true;
}

// Hands a flashback over in two steps. Any packet kind can raise the pending flag, the next
// readable lap data uses it to rebase the distances, and the indicator set here then waits for the
// next built frame.
bool F1TelemetryState::consumeFlashbackFlag() {
    if (!flashbackPending_) {
        return false;
    }
    flashbackPending_ = false;
    flashbackFrameIndicator_ = true;
    return true;
}

// Prefers the distance the car really reached on the old lap, then the track length from the
// session packet, then the longest lap distance seen. A result of 0.0 means nothing is known, and
// the caller then adds no distance.
double F1TelemetryState::estimateLapLengthMeters(std::optional<double> oldLapDistance) const {
    if (oldLapDistance && std::isfinite(*oldLapDistance) && *oldLapDistance > 0.0) {
        return *oldLapDistance;
    }
    if (trackLengthMeters_ && *trackLengthMeters_ > 0.0) {
        return *trackLengthMeters_;
    }
    return longestLapDistance_ > 0.0 ? longestLapDistance_ : 0.0;
}

// Reconciles lap number, lap distance and total distance so that they do not jump back unless a
// flashback explains it. distanceBeforeLap_ is the total at the start of the current lap and links
// the two distances. All decisions compare the packet with the old values in player_, which is
// therefore written only at the very end.
void F1TelemetryState::updatePlayerDistanceState(std::int64_t lapNumber, double currentLapTime,
                                                 double lapDistance, double previousLapTime,
                                                 double totalDistance) {
    const bool afterFlashback = consumeFlashbackFlag();
    const std::int64_t f = player_.lapNumber;
    const std::optional<double> oldLap = player_.lapDistance;
    const std::optional<double> oldTotal = player_.totalDistance;

    std::int64_t n = std::max<std::int64_t>(lapNumber, 0);
    // The lap timer restarted before the game raised its lap number.
    if (currentLapTime >= 0.0 && currentLapTime < 1.5 &&
        (previousLapTime > 3.0 || previousLapTime > currentLapTime + 0.5) && n <= f) {
        // With lap 5 stored and sent, a timer falling from 88.2 to 0.4 already makes this lap 6.
        // If the next packet still says 5 with the timer at 0.5, no restart is seen, and the rule
        // against falling lap numbers below holds it at 6.
        n = f + 1;
    }

    std::optional<double> l = finiteNonNegative(lapDistance);
    // Within a lap the distance does not fall back by more than 1 m, except
    // after a flashback.
    if (!afterFlashback && oldLap && l && n == f && *oldLap > *l + 1.0) {
        l = oldLap;
    }
    if (!l) {
        // A distance that was not finite leaves the old one in place.
        l = oldLap;
    }
    // The lap number goes back only after a flashback.
    if (!afterFlashback && n < f) {
        n = f;
    }

    for (const auto& seen : {oldLap, l}) {
        if (seen) {
            longestLapDistance_ = std::max(longestLapDistance_, *seen);
        }
    }
    if (n > f) {
        // Moves the base forward by the laps gained: from lap 3 to 4 with 5280 m reached, it grows
        // by 5280. Joining at lap 12 from lap 0 on a 5000 m track gives a first guess of 60000,
        // which a usable total from the packet corrects further down.
        const double estimate = estimateLapLengthMeters(oldLap);
        if (estimate > 0.0) {
            distanceBeforeLap_ += estimate * static_cast<double>(n - f);
        }
    }

    const double lapOrZero = l.value_or(0.0);
    std::optional<double> t = finiteNonNegative(totalDistance);
    if (oldTotal && t && n >= f && *oldTotal > *t + 1.0) {
        if (afterFlashback) {
            // After a flashback the lower total is genuine, so the base is moved to match it.
            distanceBeforeLap_ = std::max(0.0, *t - lapOrZero);
        } else {
            // Otherwise the fall is rejected. With a base of 10000 and an old lap distance of
            // 2500, a late packet saying 2000 and 12000 has its lap distance held at 2500, and the
            // total is rebuilt as 12500.
            t = l ? distanceBeforeLap_ + *l : *oldTotal;
        }
    }
    // When the packet has no finite total, base plus lap distance stands in for it.
    double total = t ? *t : distanceBeforeLap_ + lapOrZero;
    if (afterFlashback) {
        distanceBeforeLap_ = std::max(0.0, total - lapOrZero);
    }
    if (l && total >= *l) {
        // Ties the base to the accepted total again, so that an error in the lap length estimate
        // does not build up over laps. A total smaller than the lap distance would make the base
        // negative and is not used here.
        distanceBeforeLap_ = total - *l;
    }
    if (!std::isfinite(distanceBeforeLap_) || distanceBeforeLap_ < 0.0) {
        distanceBeforeLap_ = 0.0;
    }
    if (!std::isfinite(total)) {
        total = oldTotal.value_or(0.0);
    }
    total = std::max(total, 0.0);

    player_.lapNumber = n;
    player_.lapDistance = l;
    player_.totalDistance = total;
}

void F1TelemetryState::ingestParticipants(const F1PacketHeader& header, Datagram datagram,
                                          const F1Catalogue& catalogue) {
    const std::size_t arrayStart = header.headerSize + 1; // after the count of active cars
    if (arrayStart >= datagram.size()) {
        return;
    }
    // The record size differs between formats, so it is worked out from the datagram's size.
    const std::size_t stride = deriveF1PacketLayout(datagram.size(), arrayStart).carStride;
    const auto o = f1PlayerRecordOffset(header, datagram.size(), arrayStart, 1, stride);
    if (!o) {
        return;
    }
    const ByteReader r(datagram);
    const auto byte = [&](std::size_t at) -> std::int64_t { return r.readOr<std::uint8_t>(*o + at, 0); };
    const std::int64_t driverId = byte(1);
    const std::int64_t packetTeam = byte(3);
    const bool myTeam = byte(4) != 0;
    const std::int64_t raceNumber = byte(5);

    const std::size_t nameField = header.packetFormat == 2024 ? kNameBytes2024 : kNameBytes2025;
    std::optional<std::string> name;
    if (stride > kParticipantNameOffset) {
        // The second limit keeps the name inside its own record: a stride of 30 allows 23 bytes
        // even where the field could hold 32, so the text cannot run into the next car's data. An
        // empty name leaves the earlier driver name in place.
        const std::size_t maxBytes = std::min(nameField, stride - kParticipantNameOffset);
        std::string decoded = trimmedUtf8(r.cString(*o + kParticipantNameOffset, maxBytes));
        if (!decoded.empty()) {
            name = std::move(decoded);
        }
    }

    const std::int64_t team = resolveTeamId(driverId, myTeam, player_.resolvedTeamId, raceNumber, packetTeam);
    player_.resolvedTeamId = team;
    player_.raceNumber = raceNumber;
    if (name) {
        player_.driverName = name;
    }
    // A name from the catalogue replaces the current one. The fallbacks, driver name and then a
    // text such as "Team #104", only fill a gap, so they do not displace a name found earlier. The
    // catalogue may come without a lookup function, hence the test before the call.
    std::optional<std::string> teamName = catalogue.teamName ? catalogue.teamName(team) : std::nullopt;
    if (teamName && !teamName->empty()) {
        player_.teamName = std::move(teamName);
    } else if (!player_.teamName || player_.teamName->empty()) {
        if (name) {
            player_.teamName = name;
        } else if (team >= 0) {
            player_.teamName = "Team #" + std::to_string(team);
        }
    }
    if (team >= 0 && team != kUnknownTeam) {
        player_.teamId = team;
    }
}

bool F1TelemetryState::ingestCarTelemetry(const F1PacketHeader& header, Datagram datagram) {
    const auto o = f1PlayerRecordOffset(header, datagram.size(), header.headerSize, kCarTelemetryMinimum,
                                        kCarTelemetryMinimum);
    if (!o) {
        return false;
    }
    const ByteReader r(datagram);
    player_.speedMph = r.readOr<std::uint16_t>(*o, 0) * kMphPerKmh;
    // Throttle and brake arrive as fractions, so 0.75 becomes 75. Steering is signed and keeps the
    // range -100 to 100, while the clutch is already a percentage and is only bounded.
    player_.throttlePercent = percent(r.readOr<float>(*o + 2, 0.0f));
    player_.steerPercent = clampPercent(100.0 * r.readOr<float>(*o + 6, 0.0f), -100.0);
    player_.brakePercent = percent(r.readOr<float>(*o + 10, 0.0f));
    player_.clutchPercent = clampPercent(r.readOr<std::uint8_t>(*o + 14, 0), 0.0);
    player_.gear = r.readOr<std::int8_t>(*o + 15, 0);
    player_.engineRpm = r.readOr<std::uint16_t>(*o + 16, 0);
    player_.revLightsPercent = std::min<std::int64_t>(r.readOr<std::uint8_t>(*o + 19, 0), 100);
    // Keeps the lower 15 bits and drops the top one.
    player_.revLightsBits = r.readOr<std::uint16_t>(*o + 20, 0) & 0x7FFF;
    // All four bytes must be present. Reading them with a default of 0 would replace known
    // temperatures with zeros when the datagram is short.
    if (r.has(*o + 34, 4)) {
        for (std::size_t wheel = 0; wheel < 4; ++wheel) {
            player_.tyreInnerTemperaturesRlRrFlFr[wheel] = r.readOr<std::uint8_t>(*o + 34 + wheel, 0);
        }
    }
    return true;
}

bool F1TelemetryState::ingestCarStatus(const F1PacketHeader& header, Datagram datagram) {
    const auto o = f1PlayerRecordOffset(header, datagram.size(), header.headerSize, 1, kCarStatusMinimum);
    if (!o) {
        return false;
    }
    const ByteReader r(datagram);
    // The default of -1.0 marks a missing fuel value, which the check below rejects, so the last
    // fraction stays. A tank that is really empty sends 0.0 and is accepted.
    const double fuel = r.readOr<float>(*o + 5, -1.0f);
    const double capacity = r.readOr<float>(*o + 9, 0.0f);
    if (std::isfinite(capacity) && capacity > 0.0) {
        player_.fuelCapacity = capacity;
    }
    if (std::isfinite(fuel) && fuel >= 0.0) {
        // Uses the capacity stored just above, so that fuel and capacity of one packet go
        // together. With none stored, 55 kg gives 55 / 110 = 0.5. The clamp covers a car carrying
        // more than its stated capacity.
        const double divisor = player_.fuelCapacity > 0.0 ? player_.fuelCapacity : kDefaultFuelCapacityKg;
        player_.fuelFraction = std::clamp(fuel / divisor, 0.0, 1.0);
    }
    if (const auto maxRpm = r.readOr<std::uint16_t>(*o + 17, 0); maxRpm != 0) {
        player_.maxRpm = maxRpm;
    }
    player_.visualTyreCompound = r.readOr<std::uint8_t>(*o + 26, 0);
    return true;
}

void F1TelemetryState::ingestFinalClassification(const F1PacketHeader& header, Datagram datagram) {
    const ByteReader r(datagram);
    const auto count = r.u8(header.headerSize);
    if (!count || *count == 0 || !header.hasValidPlayerIndex()) {
        return;
    }
    // The count comes from the sender: it never indexes past the 22 records.
    const std::size_t cars = std::min<std::size_t>(*count, kF1CarCount);
    const std::size_t arrayStart = header.headerSize + 1;
    const std::size_t stride = deriveF1PacketLayout(datagram.size(), arrayStart).carStride;
    constexpr std::size_t kResultStatus = 5;
    // A stride this small has no status byte of its own; the read would land in another car's
    // record.
    if (stride <= kResultStatus) {
        return;
    }
    // The result is the player's own row: a player beyond the cars the
    // packet classifies has none, and another car's is no answer.
    if (header.playerCarIndex >= cars) {
        return;
    }
    if (const auto status = r.u8(arrayStart + stride * header.playerCarIndex + kResultStatus)) {
        player_.resultStatus = *status;
    }
}

bool F1TelemetryState::ingestCarDamage(const F1PacketHeader& header, Datagram datagram) {
    const auto o = f1PlayerRecordOffset(header, datagram.size(), header.headerSize, 1, kDamageMinimum);
    if (!o) {
        return false;
    }
    const ByteReader r(datagram);
    std::array<double, 4> wear{};
    for (std::size_t wheel = 0; wheel < 4; ++wheel) {
        // A value that is not finite counts as no wear, so one bad wheel does not spoil the set.
        // Whether the set is stored is up to updateTyreWear, and the method returns true even if
        // that keeps the old wear.
        wear[wheel] = clampPercent(model::finiteOr(r.readOr<float>(*o + wheel * 4, 0.0f), 0.0), 0.0);
    }
    player_.updateTyreWear(wear);
    return true;
}

// ---------------------------------------------------------------- records

bool F1TelemetryState::consumeOverlayResetFrame() {
    // Counts from 5 down to 0, giving the marker to exactly five frames. Each built frame uses one
    // up, whatever kind of packet it came from.
    if (overlayResetFrames_ <= 0) {
        return false;
    }
    --overlayResetFrames_;
    return true;
}

bool F1TelemetryState::takeFlashbackFrameIndicator() {
    // Reads and clears in one step, so a flashback is reported by a single frame.
    return std::exchange(flashbackFrameIndicator_, false);
}

double F1TelemetryState::distanceKm() const {
    // The total is preferred; the lap distance serves only while no total is set at all.
    const std::optional<double>& meters = player_.totalDistance ? player_.totalDistance : player_.lapDistance;
    const double km = meters ? *meters / 1000.0 : 0.0;
    return model::finiteOr(km, 0.0);
}

std::optional<double> F1TelemetryState::lookupTrackDistanceKm(const F1Catalogue& catalogue) const {
    // The length the game sent goes before the catalogue's, which needs a known track id and must
    // be above 0 to count.
    if (trackLengthMeters_ && *trackLengthMeters_ > 0.0) {
        return *trackLengthMeters_ / 1000.0;
    }
    if (trackId_) {
        const double km = catalogue.tracks.distanceOf(*trackId_, model::GameId::f125);
        if (km > 0.0) {
            return km;
        }
    }
    return std::nullopt;
}

TelemetryFrame F1TelemetryState::buildFrame(const F1IngestOutcome& outcome, const F1Catalogue& catalogue) {
    // Both calls change the state, so building a second frame from the same datagram would use up
    // another reset frame and lose the flashback mark.
    const bool resetMarker = consumeOverlayResetFrame();
    const bool flashback = takeFlashbackFrameIndicator();
    const F1PlayerSnapshot& p = player_;
    // The state holds the rear wheels first; the frame's fields want the front ones first.
    const auto wheels = [](const std::array<double, 4>& v) {
        return std::array{v[f1_wheel::frontLeft], v[f1_wheel::frontRight], v[f1_wheel::rearLeft],
                          v[f1_wheel::rearRight]};
    };
    const auto wear = wheels(p.tyreWearRlRrFlFr);
    const auto temp = wheels(p.tyreInnerTemperaturesRlRrFlFr);
    const std::optional<double> trackKm = lookupTrackDistanceKm(catalogue);

    std::string carClass;
    if (p.formulaName) {
        carClass = *p.formulaName;
    } else {
        // A negative id means no session packet has told the formula yet, and "Formula 1" is
        // assumed. An id of 3 without a name gives "Formula 3".
        carClass = p.formulaId < 0 ? "Formula 1" : "Formula " + std::to_string(p.formulaId);
    }
    std::optional<std::string> raceNumber;
    if (p.raceNumber >= 1) {
        // Single digits are padded: 7 becomes "07", 44 stays "44". A race number of 0 leaves the
        // field empty.
        raceNumber = (p.raceNumber < 10 ? "0" : "") + std::to_string(p.raceNumber);
    }
    std::optional<std::string> carName;
    if (p.teamName && !p.teamName->empty()) {
        carName = p.teamName;
    } else if (p.driverName && !p.driverName->empty()) {
        carName = p.driverName;
    }

    // Distances leave here in kilometres, so 5280 m becomes 5.28, except for the -1.0 reset
    // marker. The sector distances are the points where sectors end: the start of sector 2 closes
    // sector 1, the start of sector 3 closes sector 2, and the track length closes the last.
    return TelemetryFrame{
        .gameId = model::GameId::f125,
        .distanceTraveled = resetMarker ? -1.0 : distanceKm(),
        .lapNumber = p.lapNumber,
        .currentRaceTime = p.sessionTime,
        .trackOrdinal = trackId_.value_or(-1),
        .trackName =
            trackId_ ? std::optional(catalogue.tracks.nameOf(*trackId_, model::GameId::f125)) : std::nullopt,
        .trackDistanceKm = trackKm,
        .lapDistance = maybeKm(p.lapDistance),
        .totalDistance = maybeKm(p.totalDistance),
        .sector1Distance = maybeKm(sector2StartMeters_),
        .sector2Distance = maybeKm(sector3StartMeters_),
        .sector3Distance = trackKm,
        .lastLap = p.lastLapTime,
        .carOrdinal = p.resolvedTeamId >= 0 ? p.resolvedTeamId : p.teamId,
        .gear = p.displayGear(),
        .rawGear = p.gear,
        .rpm = p.engineRpm,
        .accel = p.throttlePercent,
        .brake = p.brakePercent,
        .speed = p.speedMph,
        .fuel = p.fuelFraction,
        .power = 0.0,
        .racePosition = p.carPosition,
        .currentLap = p.currentLapTime,
        .tireWearFrontLeft = wear[0],
        .tireWearFrontRight = wear[1],
        .tireWearRearLeft = wear[2],
        .tireWearRearRight = wear[3],
        .tireTempFrontLeft = temp[0],
        .tireTempFrontRight = temp[1],
        .tireTempRearLeft = temp[2],
        .tireTempRearRight = temp[3],
        .drivetrain = "RWD",
        .torque = 0.0,
        .isRaceOn = p.isRaceOn(),
        .carClass = std::move(carClass),
        .carPerformanceIndex = std::move(raceNumber),
        .carName = std::move(carName),
        .currentLapInvalid = p.currentLapInvalid,
        .f1SessionType = p.sessionType,
        .f1DriverStatus = p.driverStatus,
        .f1ResultStatus = p.resultStatus,
        .f1PitLaneTimerActive = p.pitLaneTimerActive,
        .f1IsSpectating = p.isSpectating,
        .f1PitStatus = p.pitStatus,
        .f1CurrentSector = p.currentSector,
        .f1FormulaId = nonNegative(p.formulaId),
        .f1TeamId = nonNegative(p.resolvedTeamId),
        .f1RaceNumber = atLeastOne(p.raceNumber),
        .f1PitSpeedLimit = atLeastOne(p.pitSpeedLimit),
        .flashbackApplied = flashback,
        .includesLapData = outcome.lapData,
        .includesCarTelemetry = outcome.carTelemetry,
        .includesCarStatus = outcome.carStatus,
    };
}

TelemetryOverlaySnapshot F1TelemetryState::buildOverlaySnapshot() const {
    const F1PlayerSnapshot& p = player_;
    const auto& wear = p.tyreWearRlRrFlFr;
    const auto& temp = p.tyreInnerTemperaturesRlRrFlFr;
    // The overlay numbers gears differently: reverse is 0, neutral is 11, and forward gears keep
    // their number.
    std::int64_t gear = p.gear;
    if (gear <= -1) {
        gear = 0; // reverse, in the overlay's numbering
    } else if (gear == 0) {
        gear = 11; // neutral
    }
    // A sector time is shown only once the car has left that sector and only if it was set on the
    // current lap. currentSector counts from 0, so at 1 on lap 6 a first sector of 28.5 s tagged
    // lap 6 appears, while the second slot stays 0.0.
    const auto completedSector = [&](std::int64_t sector, double time, std::int64_t lap) {
        return p.currentSector >= sector && time > 0.0 && lap == p.lapNumber ? std::clamp(time, 0.0, 300.0)
                                                                             : 0.0;
    };
    // Unlike the first two slots, the third sector time is from the last completed lap, since the
    // current lap's is known only when it ends. The last lap time is held back until lap 2. The
    // reset counter is only read here, so building a snapshot uses up no marker frame.
    return TelemetryOverlaySnapshot{
        .accelerationZ = 0.0,
        .accelerationX = 0.0,
        .rpm = p.engineRpm,
        .accel = p.throttlePercent,
        .brake = p.brakePercent,
        .speed = p.speedMph,
        .gear = gear,
        .clutch = p.clutchPercent,
        .boost = 0.0,
        .steering = p.steerPercent,
        .power = 0.0,
        .maxRpm = p.maxRpm,
        .trackOrdinal = trackId_.value_or(-1),
        .carOrdinal = p.teamId,
        .distanceTraveled = overlayResetFrames_ > 0 ? -1.0 : distanceKm(),
        .lapNumber = p.lapNumber,
        .racePosition = p.carPosition,
        .currentRaceTime = p.sessionTime,
        .fuel = p.fuelFraction,
        .lastLap = p.lapNumber >= 2 ? p.lastLapTime : 0.0,
        .tireWearFrontLeft = wear[f1_wheel::frontLeft],
        .tireWearFrontRight = wear[f1_wheel::frontRight],
        .tireWearRearLeft = wear[f1_wheel::rearLeft],
        .tireWearRearRight = wear[f1_wheel::rearRight],
        .tireTempFrontLeft = temp[f1_wheel::frontLeft],
        .tireTempFrontRight = temp[f1_wheel::frontRight],
        .tireTempRearLeft = temp[f1_wheel::rearLeft],
        .tireTempRearRight = temp[f1_wheel::rearRight],
        .isRaceOn = p.isRaceOn(),
        .gameSectorIndex = 0,
        .gameSectorTimes = {},
        .currentLap = p.currentLapTime,
        .currentSector = p.currentSector + 1,
        .completedSectorTimes = {completedSector(1, sector1Time_, sector1LapNumber_),
                                 completedSector(2, sector2Time_, sector2LapNumber_),
                                 std::clamp(lastCompletedSectors_[2], 0.0, 300.0)},
        .lapDistance = p.lapDistance ? *p.lapDistance / 1000.0 : 0.0,
        .tireWearPerLap = 0.0,
        .tireLifeLaps = -1,
    };
}

// Builds the catalogue from the application's own tables; translate goes to the track lookup
// alone. An unknown team id returns nothing, which makes ingestParticipants choose its own
// fallback name.
F1Catalogue catalogF1Catalogue(model::TextLookup translate) {
    F1Catalogue catalogue;
    catalogue.tracks = catalogTrackLookup(std::move(translate));
    catalogue.teamName = [](std::int64_t teamId) -> std::optional<std::string> {
        if (const auto name = catalog::f1TeamName(teamId)) {
            return std::string(*name);
        }
        return std::nullopt;
    };
    return catalogue;
}

} // namespace halvex::telemetry

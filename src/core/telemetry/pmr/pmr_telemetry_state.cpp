/*
 * Joins race-info, participant and vehicle-telemetry datagrams into one running picture of the
 * player's car and turns it into frames, overlay snapshots, radar positions and PMR1 records.
 * ingest picks a handler by the first byte; the handler decodes and updates the shared state, and
 * the builders then work from that state. A participant datagram flagged as the player sets
 * playerId_, and vehicle telemetry counts as the player's only when its id matches. Each player
 * datagram is checked for a restart, then a pause, then a new lap, against values the previous one
 * left.
 */
#include "telemetry/pmr/pmr_telemetry_state.h"

#include "catalog/pmr_car_registry.h"
#include "catalog/pmr_track_registry.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace halvex::telemetry {

namespace {

constexpr double kMetresPerSecondToMph = 2.2369362920544;
constexpr std::int64_t kFailureReportIntervalMs = 60'000;
// The player's state goes to the debug console at most this often.
constexpr std::int64_t kStateLogIntervalMs = 5'000;

struct NamedCapacity {
    std::string_view name;
    double litres;
};

// Tanks of the cars whose telemetry reports no capacity; exact names.
constexpr std::array<NamedCapacity, 12> kCarCapacities{{{"M8 GTE", 100.0},
                                                        {"Corvette C8.R", 100.0},
                                                        {"911 RSR", 90.0},
                                                        {"SRT Viper GTS-R", 100.0},
                                                        {"Ford GT", 95.0},
                                                        {"Ferrari 488 GTE", 100.0},
                                                        {"Aston Martin Vantage GTE", 100.0},
                                                        {"Porsche 911 RSR", 90.0},
                                                        {"Porsche 919", 62.5},
                                                        {"Audi R18", 54.0},
                                                        {"MX-5", 100.0},
                                                        {"Mazda MX-5", 100.0}}};
constexpr std::array<NamedCapacity, 1> kClassCapacities{{{"MX-5", 100.0}}};
constexpr double kDefaultCapacity = 100.0;

template <std::size_t N>
std::optional<double> capacityOf(const std::array<NamedCapacity, N>& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) {
            return row.litres;
        }
    }
    return std::nullopt;
}

// max(a, b), NaN when either is.
double nanMax(double a, double b) {
    // std::max compares with <, which is false for NaN, so it would return whichever argument came
    // first. The check makes the result the same in either order.
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::max(a, b);
}

double pedalPercent(double value) {
    return value <= 1.0 ? value * 100.0 : value;
}

// The gear as the overlay and the raw-gear fields carry it: 0 reverse, 11 neutral.
std::int64_t rawGear(std::int64_t gear) {
    if (gear < 0) {
        return 0;
    }
    return gear == 0 ? 11 : gear;
}

// Gives 0.0 both without telemetry and for a wheel the datagram did not bring, so callers can ask
// for all four wheels unchecked.
double wheelTemp(const PmrVehicleTelemetry* t, std::size_t wheel) {
    return t != nullptr && wheel < t->wheels.size() ? t->wheels[wheel].avgTemp : 0.0;
}

const char* boolText(bool b) {
    return b ? "true" : "false";
}

} // namespace

double pmrFuelCapacity(std::optional<std::string_view> vehicleName,
                       std::optional<std::string_view> vehicleClass, double reportedCapacity) {
    // A capacity from the game wins over the tables. NaN fails this test as 0 does and falls
    // through to the name, then the class, then the default: "Porsche 919" with 0 reported gives
    // 62.5, an unlisted car 100.
    if (reportedCapacity > 0.0) {
        return reportedCapacity;
    }
    if (vehicleName) {
        if (const auto litres = capacityOf(kCarCapacities, *vehicleName)) {
            return *litres;
        }
    }
    if (vehicleClass && !vehicleClass->empty()) {
        if (const auto litres = capacityOf(kClassCapacities, *vehicleClass)) {
            return *litres;
        }
    }
    return kDefaultCapacity;
}

double pmrEngineMaxRpm(const PmrConstants* constants, double rpm) {
    const double a = constants != nullptr ? constants->engineRpmA : 0.0;
    const double b = constants != nullptr ? constants->engineRpmB : 0.0;
    const double c = constants != nullptr ? constants->engineRpmC : 0.0;
    // The largest candidate wins. With engineRpmC 7500, engineRpmB 7000, engineRpmA 6000 and 7200
    // rpm the candidates are 7500, 7420, 6720 and 7776, so the result is 7776. As the current rpm
    // takes part, the maximum stays above the needle when the constants are too low.
    double value = c;
    if (b > 1000.0) {
        value = nanMax(value, 1.06 * b);
    }
    if (a > 1000.0) {
        value = nanMax(value, 1.12 * a);
    }
    if (rpm > 0.0) {
        value = nanMax(value, 1.08 * rpm);
    }
    // Catches missing constants at low revs and values that are not finite. At 2000 rpm without
    // constants the candidate is 2160, so 8000 is used; with a NaN engineRpmC and 7000 rpm the
    // result is 8750.
    if (!std::isfinite(value) || value < 2500.0) {
        value = 8000.0;
        if (rpm > 0.0) {
            value = nanMax(1.25 * rpm, 8000.0);
        }
    }
    if (std::isnan(value)) {
        return 8000.0;
    }
    return std::clamp(value, 2500.0, 22000.0);
}

PmrTelemetryState::PmrTelemetryState(PmrStateHooks hooks)
    : hooks_(std::move(hooks)) {
    // Later code calls the clock without checking it, so a missing one is refused here and not in
    // the middle of an ingest.
    if (!hooks_.nowMs) {
        throw std::invalid_argument("PmrTelemetryState needs a clock");
    }
}

std::int64_t PmrTelemetryState::nowMs() const {
    return hooks_.nowMs();
}

void PmrTelemetryState::ingest(PmrDatagram datagram) {
    if (datagram.empty()) {
        return;
    }
    switch (datagram[0]) {
    case pmr_packet::raceInfo:
        ingestRaceInfo(datagram);
        break;
    case pmr_packet::participantState:
        ingestParticipant(datagram);
        break;
    case pmr_packet::vehicleTelemetry:
        ingestVehicleTelemetry(datagram);
        break;
    case pmr_packet::marker:
        // Only noted here. The state stays whole until buildFrame consumes the mark, so an overlay
        // snapshot built in between still shows the car and the lap.
        markerSeen_ = true;
        break;
    default:
        break;
    }
}

void PmrTelemetryState::rejected(std::string_view what) {
    ++counts_.malformed;
    ++failuresSinceReport_;
    const auto now = nowMs();
    // The first failure is reported at once, as no earlier report time exists. With one at 0 ms,
    // 40 more within the minute stay silent, and the next at 60,000 ms reports 41 dropped.
    if (lastFailureReportMs_ && now - *lastFailureReportMs_ < kFailureReportIntervalMs) {
        return;
    }
    if (hooks_.decodeFailed) {
        hooks_.decodeFailed("PMR datagram dropped: " + std::string(what) + " (" +
                            std::to_string(failuresSinceReport_) + " dropped since the last report)");
    }
    lastFailureReportMs_ = now;
    failuresSinceReport_ = 0;
}

void PmrTelemetryState::ingestRaceInfo(PmrDatagram datagram) {
    std::optional<PmrRaceInfo> info;
    try {
        info = PmrRaceInfo::decode(datagram);
    } catch (const std::exception& e) {
        writeLine(hooks_.log, std::string("[PMR][DECODE] ERROR: ") + e.what());
        writeLine(hooks_.log, "[PMR][DECODE] Stack: race info");
        rejected(e.what());
        return;
    }
    // An empty result without an exception counts as another version, not as malformed, so it does
    // not reach the failure report.
    if (!info) {
        ++counts_.wrongVersion;
        return;
    }
    const std::int64_t ordinal = info->trackOrdinal();
    // A negative trackOrdinal_ means no track is known, so the first race info after reset() sets
    // the track without starting a new session. resetForNewSession leaves the ordinal and the race
    // info alone; both are replaced below.
    if (trackOrdinal_ >= 0 && trackOrdinal_ != ordinal) {
        writeLine(hooks_.log, "[PMR] Track changed from " + std::to_string(trackOrdinal_) + " to " +
                                  std::to_string(ordinal) + " - resetting session");
        resetForNewSession();
    }
    trackOrdinal_ = ordinal;
    raceInfo_ = std::move(info);
}

void PmrTelemetryState::ingestParticipant(PmrDatagram datagram) {
    std::optional<PmrParticipantState> decoded;
    try {
        decoded = PmrParticipantState::decode(datagram);
    } catch (const std::exception& e) {
        writeLine(hooks_.log, std::string("[PMR][DECODE] ERROR: ") + e.what());
        writeLine(hooks_.log, "[PMR][DECODE] Stack: participant state");
        rejected(e.what());
        return;
    }
    if (!decoded) {
        ++counts_.wrongVersion;
        return;
    }
    const PmrParticipantState& p = *decoded;
    storeParticipant(p);
    // Other cars only need their entry in participants_; the lap, pause and restart state below
    // belongs to the player alone.
    if (!p.isPlayer) {
        return;
    }
    playerId_ = p.id;
    if (detectRestart(p)) {
        // The restart emptied the participants; the datagram that showed it
        // is the new session's first sample of the player.
        storeParticipant(p);
        playerId_ = p.id;
    }
    // Compares with the previous datagram, so it has to run before the two values below are
    // overwritten. After a restart they are -1 and the check returns without counting.
    detectPause(p);
    previousProgress_ = p.lapProgress;
    previousLapTime_ = p.currentLapTime;
    ++sampleCount_;
    trackLap(p);
    logStateNowAndThen(p);
}

void PmrTelemetryState::logStateNowAndThen(const PmrParticipantState& p) {
    const std::int64_t now = nowMs();
    if (lastDebugLogMs_ && now - *lastDebugLogMs_ < kStateLogIntervalMs) {
        return;
    }
    lastDebugLogMs_ = now;
    writeLine(hooks_.log,
              "[PMR] State: player=" + std::to_string(p.id) + ", lap=" + std::to_string(lapNumber_) +
                  ", progress=" + std::to_string(p.lapProgress) +
                  ", lapTime=" + std::to_string(p.currentLapTime) +
                  ", lastLap=" + std::to_string(lastCompletedLapTime_) + ", paused=" + boolText(isPaused_) +
                  ", samples=" + std::to_string(sampleCount_) + ", cars=" + std::to_string(cars_.size()));
}

void PmrTelemetryState::storeParticipant(const PmrParticipantState& participant) {
    ++participantUpdateCounter_;
    // participants_ and participantUpdates_ run in parallel: index i in one belongs to index i in
    // the other, so an insert, erase or clear must touch both. The update counter, not the clock,
    // tells which entry is oldest.
    const auto it = std::find_if(participants_.begin(), participants_.end(),
                                 [&](const PmrParticipantState& p) { return p.id == participant.id; });
    if (it != participants_.end()) {
        *it = participant;
        participantUpdates_[static_cast<std::size_t>(it - participants_.begin())] = participantUpdateCounter_;
        return;
    }
    if (participants_.size() >= kMaxTrackedCars) {
        // The entry heard from longest ago, never the player's.
        std::size_t oldest = participants_.size();
        for (std::size_t i = 0; i < participants_.size(); ++i) {
            if (playerId_ && participants_[i].id == *playerId_) {
                continue;
            }
            // An index equal to the size means nothing is chosen yet, so the first entry that is
            // not the player's is taken without a comparison. With update counts 12, 5 (the
            // player) and 9, the third entry is dropped.
            if (oldest == participants_.size() || participantUpdates_[i] < participantUpdates_[oldest]) {
                oldest = i;
            }
        }
        if (oldest < participants_.size()) {
            participants_.erase(participants_.begin() + static_cast<std::ptrdiff_t>(oldest));
            participantUpdates_.erase(participantUpdates_.begin() + static_cast<std::ptrdiff_t>(oldest));
        }
    }
    participants_.push_back(participant);
    participantUpdates_.push_back(participantUpdateCounter_);
}

bool PmrTelemetryState::detectRestart(const PmrParticipantState& p) {
    const std::int64_t prevLap = lapNumber_;
    const double prevProgress = previousProgress_;
    // Keeps a session that has barely begun from being reset again: on lap 1 at progress 0.2 with
    // no completed lap, even a fall to 0 is ignored.
    const bool established = prevProgress > 0.3 || prevLap > 1 || lastCompletedLapTime_ > 0.0;
    // Jumps backwards count only while race info says the session is active and the player has not
    // finished; without race info no restart is detected.
    const bool live = raceInfo_ && raceInfo_->sessionState == PmrRaceSessionState::active && !p.isFinished;
    if (!established || !live) {
        return false;
    }
    const std::int64_t lap = p.lapNumber;
    const double progress = p.lapProgress;
    // Lap 0 has its own test because lapWentBackwards asks for a lap of at least 1.
    const bool lapWentToZero = lap == 0 && prevLap >= 1;
    const bool progressNegative = progress < 0.0 && prevProgress >= 0.0;
    // Going from progress 0.8 to 0.02 while still on lap 1 is a restart. The same fall together
    // with lap 2 is an ordinary lap change, which is why the lap has to be below 2.
    const bool progressDropped = prevProgress > 0.3 && progress < 0.05 && lap < 2;
    const bool lapNumberReset = prevLap > 1 && lap == 1 && progress < 0.1;
    const bool lapWentBackwards = lap >= 1 && prevLap >= 1 && lap < prevLap;
    if (!(lapWentToZero || progressNegative || progressDropped || lapNumberReset || lapWentBackwards)) {
        return false;
    }
    writeLine(hooks_.log, std::string("[PMR] Session restart detected: lapWentToZero=") +
                              boolText(lapWentToZero) + ", progressNegative=" + boolText(progressNegative) +
                              ", progressDropped=" + boolText(progressDropped) + ", lapNumberReset=" +
                              boolText(lapNumberReset) + ", lapWentBackwards=" + boolText(lapWentBackwards) +
                              ", prevLap=" + std::to_string(prevLap) + ", currentLap=" + std::to_string(lap));
    resetForNewSession();
    isPaused_ = false;
    unchangedCount_ = 0;
    return true;
}

void PmrTelemetryState::detectPause(const PmrParticipantState& p) {
    // -1 stands for no sample since the last reset. A negative progress also skips the check, and
    // then the count and the paused flag stay as they are.
    if (previousProgress_ < 0.0 || previousLapTime_ < 0.0) {
        return;
    }
    // Both values have to hold still. A car standing on the track while its lap time runs on is
    // not paused, and the first datagram that moves either value ends a pause.
    if (std::abs(p.lapProgress - previousProgress_) < 0.0001 &&
        std::abs(p.currentLapTime - previousLapTime_) < 0.001) {
        ++unchangedCount_;
        // The fifth datagram in a row that has not moved: the game is paused.
        if (unchangedCount_ >= 5) {
            isPaused_ = true;
        }
    } else {
        unchangedCount_ = 0;
        isPaused_ = false;
    }
}

void PmrTelemetryState::trackLap(const PmrParticipantState& p) {
    const std::int64_t prevLap = lapNumber_;
    const std::int64_t lap = p.lapNumber;
    const double lapTimeNow = p.currentLapTime;
    // A higher lap number closes the lap before it; from lap 0 there is nothing to close. A jump
    // from 3 to 5 closes lap 3 only.
    if (prevLap > 0 && prevLap < lap) {
        const auto& sectors = currentLapSectorTimes_;
        const double sum = std::accumulate(sectors.begin(), sectors.end(), 0.0);
        // Three or more sectors give the lap time as their sum: 30.1, 41.2 and 28.7 make 100.0.
        // With fewer, or a sum that is not positive, the highest lap time seen during the lap is
        // used.
        double lapTime = sectors.size() >= 3 && sum > 0.0 ? sum : 0.0;
        if (!(lapTime > 0.0) && currentLapMaxTime_ > 0.0) {
            lapTime = currentLapMaxTime_;
        }
        // Without a usable time the last lap and the race total stay as they were, though
        // lapNumber_ still moves on at the end.
        if (lapTime > 0.0) {
            lastCompletedLapTime_ = lapTime;
            lastCompletedLapNumber_ = prevLap;
            completedLapsTotalTime_ += lapTime;
        }
        // Always this lap's sectors or none: the sectors of a lap nobody took
        // must not show up as a later lap's.
        pendingCompletedLapSectors_.clear();
        if (sectors.size() >= 3) {
            // A positive sum has already become lapTime, so the difference is 0 and the sectors
            // are kept. Otherwise lapTime is the highest time seen, and a sum of 0 against 100 is
            // off by far more than the tolerance of 10, so they are dropped.
            const double tolerance = lapTime > 0.0 ? 0.1 * lapTime : 5.0;
            if (lapTime > 0.0 && std::abs(sum - lapTime) < tolerance) {
                pendingCompletedLapSectors_ = sectors;
            }
        }
        // Replaces the old lap's maximum; left at 100, it would hide the new lap's smaller times
        // and be taken as its lap time.
        currentLapMaxTime_ = lapTimeNow;
        // sectors refers to this vector, so it may be emptied only after the copy into
        // pendingCompletedLapSectors_.
        currentLapSectorTimes_.clear();
    } else if (prevLap == 0 && lap > 0) {
        currentLapMaxTime_ = lapTimeNow;
    }
    // The datagram is a sample of the lap it names, the first of a lap too.
    if (lapTimeNow > currentLapMaxTime_) {
        currentLapMaxTime_ = lapTimeNow;
    }
    // An empty list does not erase what the lap has brought so far; the last list with entries is
    // the one used when the lap closes.
    if (!p.currentSectorTimes.empty()) {
        currentLapSectorTimes_ = p.currentSectorTimes;
    }
    // Set last because the tests above need the old number. The next player datagram's
    // detectRestart and trackLap read it as the previous lap.
    lapNumber_ = lap;
}

void PmrTelemetryState::ingestVehicleTelemetry(PmrDatagram datagram) {
    // Checked before decoding so that another version is counted as such and not reported as
    // malformed. A datagram too short to hold a version is left for decode to judge.
    if (const auto version = ByteReader(datagram).u16(1);
        version && *version != pmr_packet::vehicleTelemetryVersion) {
        ++counts_.wrongVersion;
        return;
    }
    std::string failure;
    auto decoded = PmrVehicleTelemetry::decode(datagram, hooks_.log, &failure);
    if (!decoded) {
        rejected(failure);
        return;
    }
    // Cars of all ids are stored for the radar before the player test, and before decoded is moved
    // from. Until a participant datagram has named the player, telemetry goes no further than this
    // list.
    storeCar(*decoded);
    if (!playerId_ || *playerId_ != decoded->participantId) {
        return;
    }
    vehicleTelemetry_ = std::move(decoded);
    hasNewVehicleTelemetry_ = true;
}

void PmrTelemetryState::storeCar(const PmrVehicleTelemetry& telemetry) {
    const std::int64_t id = telemetry.participantId;
    auto it = std::find_if(cars_.begin(), cars_.end(), [id](const Car& car) { return car.id == id; });
    if (it == cars_.end()) {
        if (cars_.size() >= kMaxTrackedCars) {
            // The car seen longest ago (one never timed first), never the player's.
            auto oldest = cars_.end();
            for (auto c = cars_.begin(); c != cars_.end(); ++c) {
                if (playerId_ && c->id == *playerId_) {
                    continue;
                }
                if (oldest == cars_.end() ||
                    c->lastSeenMs.value_or(std::numeric_limits<std::int64_t>::min()) <
                        oldest->lastSeenMs.value_or(std::numeric_limits<std::int64_t>::min())) {
                    oldest = c;
                }
            }
            if (oldest != cars_.end()) {
                cars_.erase(oldest);
            }
        }
        Car car;
        car.id = id;
        cars_.push_back(car);
        // push_back can move the elements to new storage, so the iterator is taken again
        // afterwards.
        it = cars_.end() - 1;
    }
    // A car with an id of 0 or less gets no time. radarVehicles skips such cars, and they are the
    // first to go when the list is full.
    if (id > 0) {
        it->lastSeenMs = nowMs();
    }
    it->position = telemetry.chassis.position;
    it->yaw = telemetry.chassis.yawRadians();
    it->length = telemetry.constants.carLength;
    it->width = telemetry.constants.carWidth;
}

// Clears what belongs to one session but keeps raceInfo_, trackOrdinal_, cars_ and
// vehicleTelemetry_, so the car and the track stay visible across a restart. playerId_ is emptied
// too, so a caller that is handling a player datagram has to set it again and store the
// participant anew.
void PmrTelemetryState::resetForNewSession() {
    writeLine(hooks_.log, "[PMR] Resetting session state");
    sessionResetPending_ = true;
    lapNumber_ = 0;
    lastCompletedLapTime_ = 0.0;
    lastCompletedLapNumber_ = 0;
    currentLapMaxTime_ = 0.0;
    completedLapsTotalTime_ = 0.0;
    unchangedCount_ = 0;
    sampleCount_ = 0;
    // With -1 here, detectPause skips its comparison and detectRestart sees no progress to fall
    // back from until a player datagram has been stored.
    previousProgress_ = -1.0;
    previousLapTime_ = -1.0;
    isPaused_ = false;
    currentLapSectorTimes_.clear();
    participants_.clear();
    participantUpdates_.clear();
    playerId_.reset();
    pendingCompletedLapSectors_.clear();
}

// Goes further than resetForNewSession: race info, cars, the player's telemetry and the track are
// forgotten too, so the next race info is not taken for a track change. A session reset nobody has
// consumed stays pending, and the failure counts run on.
void PmrTelemetryState::reset() {
    raceInfo_.reset();
    vehicleTelemetry_.reset();
    playerId_.reset();
    participants_.clear();
    participantUpdates_.clear();
    cars_.clear();
    currentLapSectorTimes_.clear();
    pendingCompletedLapSectors_.clear();
    lapNumber_ = 0;
    lastCompletedLapTime_ = 0.0;
    lastCompletedLapNumber_ = 0;
    currentLapMaxTime_ = 0.0;
    completedLapsTotalTime_ = 0.0;
    previousProgress_ = -1.0;
    previousLapTime_ = -1.0;
    unchangedCount_ = 0;
    sampleCount_ = 0;
    trackOrdinal_ = -1;
    hasNewVehicleTelemetry_ = false;
    isPaused_ = false;
}

bool PmrTelemetryState::consumeSessionReset() {
    return std::exchange(sessionResetPending_, false);
}

std::vector<double> PmrTelemetryState::consumeCompletedLapSectors() {
    return std::exchange(pendingCompletedLapSectors_, {});
}

const PmrParticipantState* PmrTelemetryState::player() const {
    // The flagged entry comes first; the id helps when the player's latest datagram no longer
    // carries the flag. The pointer leads into participants_, so it must not be kept across an
    // ingest or a reset.
    const auto flagged = std::find_if(participants_.begin(), participants_.end(),
                                      [](const PmrParticipantState& p) { return p.isPlayer; });
    if (flagged != participants_.end()) {
        return &*flagged;
    }
    if (playerId_) {
        const auto byId = std::find_if(participants_.begin(), participants_.end(),
                                       [this](const PmrParticipantState& p) { return p.id == *playerId_; });
        if (byId != participants_.end()) {
            return &*byId;
        }
    }
    return nullptr;
}

const PmrVehicleTelemetry* PmrTelemetryState::playerTelemetry() const {
    // Without a playerId_ the stored telemetry still counts, because it was taken only while it
    // matched the player. This bridges the time between a session reset and the player's next
    // participant datagram.
    if (!vehicleTelemetry_ || (playerId_ && vehicleTelemetry_->participantId != *playerId_)) {
        return nullptr;
    }
    return &*vehicleTelemetry_;
}

PmrTelemetryState::TrackMeta PmrTelemetryState::resolveTrackMeta() const {
    if (!raceInfo_) {
        return {0, "Unknown Track"};
    }
    if (const auto* row =
            catalog::PmrTrackOrdinalRegistry::resolve(raceInfo_->trackName, raceInfo_->layoutName)) {
        return {row->ordinal, std::string(row->displayName)};
    }
    // A track the registry does not list keeps the game's own names: track "Alpha" with layout
    // "Short" becomes "Alpha - Short".
    const auto& info = *raceInfo_;
    return {trackOrdinal_ >= 0 ? trackOrdinal_ : info.trackOrdinal(),
            info.layoutName.empty() ? info.trackName : info.trackName + " - " + info.layoutName};
}

PmrTelemetryState::CarMeta PmrTelemetryState::resolveCarMeta(const PmrParticipantState* player,
                                                             const PmrVehicleTelemetry* telemetry) const {
    const std::string name = player != nullptr ? player->vehicleName : std::string();
    if (const auto* row = catalog::PmrCarOrdinalRegistry::resolve(name)) {
        return {row->ordinal, std::string(row->fullName), std::string(row->carClass)};
    }
    CarMeta meta;
    // Without a registry row the participant id stands in as ordinal, so it tells the entry in the
    // session, not the car model.
    meta.ordinal = player != nullptr ? player->id : telemetry != nullptr ? telemetry->participantId : 0;
    meta.name = name.empty() ? "Unknown Vehicle" : name;
    if (player != nullptr) {
        meta.carClass = player->vehicleClass;
    }
    return meta;
}

double PmrTelemetryState::fuelCapacity(const PmrParticipantState* player,
                                       const PmrVehicleTelemetry* telemetry) const {
    std::optional<std::string_view> name;
    std::optional<std::string_view> vehicleClass;
    if (player != nullptr) {
        name = player->vehicleName;
        vehicleClass = player->vehicleClass;
    }
    return pmrFuelCapacity(name, vehicleClass,
                           telemetry != nullptr ? telemetry->constants.fuelCapacity : 0.0);
}

double PmrTelemetryState::distanceIntoLapKm(const PmrParticipantState* player) const {
    if (player == nullptr || !raceInfo_) {
        return 0.0;
    }
    // Progress 0.25 on a track of 4000 m gives 1.0 km. A negative progress gives 0, so no negative
    // distance gets out.
    const double km = player->lapProgress * raceInfo_->trackLength * 0.001;
    return km < 0.0 ? 0.0 : km;
}

bool PmrTelemetryState::raceActive(const PmrParticipantState* player) const {
    return raceInfo_ && raceInfo_->sessionState == PmrRaceSessionState::active &&
           !(player != nullptr && player->isFinished);
}

TelemetryFrame PmrTelemetryState::buildFrame() {
    // Taken and cleared in one step, so a marker finishes a single frame and the next one starts
    // from the emptied state.
    const bool marker = std::exchange(markerSeen_, false);
    const auto* p = player();
    const auto* t = playerTelemetry();
    const auto track = resolveTrackMeta();
    const auto car = resolveCarMeta(p, t);
    const double capacity = fuelCapacity(p, t);
    const bool finished = marker || (raceInfo_ && raceInfo_->sessionState == PmrRaceSessionState::complete) ||
                          (p != nullptr && p->isFinished);

    TelemetryFrame f;
    f.gameId = model::GameId::projectMotorRacing;
    f.distanceTraveled = distanceIntoLapKm(p);
    f.lapDistance = f.distanceTraveled;
    // Frames count laps from 0, the game from 1: lap 3 becomes 2, and laps 0 and 1 both give 0.
    f.lapNumber = p != nullptr && p->lapNumber >= 1 ? p->lapNumber - 1 : 0;
    f.currentLap = p != nullptr ? p->currentLapTime : 0.0;
    // Completed laps of 200.0 s in total and 35.5 s into the current one give 235.5. A lap closed
    // without a usable time is not in the total.
    f.currentRaceTime = completedLapsTotalTime_ + f.currentLap;
    f.trackOrdinal = track.ordinal;
    f.trackName = track.name;
    if (raceInfo_ && raceInfo_->trackLength > 0.0) {
        f.trackDistanceKm = raceInfo_->trackLength * 0.001;
    }
    f.lastLap = lastCompletedLapTime_ > 0.0 ? lastCompletedLapTime_ : 0.0;
    f.carOrdinal = car.ordinal;
    f.carName = car.name;
    f.carClass = car.carClass.value_or(std::string());
    if (p != nullptr) {
        // Carries the game's raw vehicle name. The session object passes it on as driverName and
        // falls back on it for the vehicle name.
        f.carPerformanceIndex = p->vehicleName;
        f.racePosition = p->racePosition;
        f.inPits = p->inPits;
    }
    const std::int64_t gear = t != nullptr ? t->input.gear : 0;
    f.gear = pmrFormatGear(gear);
    f.rawGear = rawGear(gear);
    if (t != nullptr) {
        f.rpm = t->drivetrain.rpm;
        f.torque = t->drivetrain.torque;
        f.power = t->drivetrain.power;
        f.accel = pedalPercent(t->input.throttle);
        f.brake = pedalPercent(t->input.brake);
        f.speed = t->chassis.speed * kMetresPerSecondToMph;
        if (capacity > 0.0) {
            const double fraction = t->drivetrain.fuel / capacity;
            // std::clamp would let NaN through, since its comparisons are false for it. 45 litres
            // in a tank of 90 give 0.5, and more than a full tank gives 1.
            f.fuel = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
        }
    }
    f.tireTempFrontLeft = wheelTemp(t, 0);
    f.tireTempFrontRight = wheelTemp(t, 1);
    f.tireTempRearLeft = wheelTemp(t, 2);
    f.tireTempRearRight = wheelTemp(t, 3);
    f.drivetrain = "RWD";
    // After a marker the race is off and the session finished, even if the last race info still
    // says active.
    f.isRaceOn = !marker && raceActive(p);
    f.sessionFinished = finished;
    f.includesLapData = p != nullptr;
    f.includesCarTelemetry = t != nullptr;
    if (raceInfo_) {
        f.pmrSessionLabel = raceInfo_->sessionLabel;
    }
    // p and t point into the state, so it can be emptied only after the frame has been filled.
    if (marker) {
        reset();
    }
    return f;
}

TelemetryOverlaySnapshot PmrTelemetryState::buildOverlaySnapshot() const {
    const auto* p = player();
    const auto* t = playerTelemetry();
    TelemetryOverlaySnapshot s;
    if (t != nullptr) {
        s.accelerationZ = t->chassis.acceleration.x;
        s.accelerationX = t->chassis.acceleration.z;
        s.rpm = t->drivetrain.rpm;
        s.power = t->drivetrain.power;
        s.accel = pedalPercent(t->input.throttle);
        s.brake = pedalPercent(t->input.brake);
        s.speed = t->chassis.speed * kMetresPerSecondToMph;
        s.clutch = t->input.clutch * 100.0;
        s.boost = t->drivetrain.boost;
        // A steering value from -1 to 1 becomes -127 to 127.
        s.steering = t->input.steering * 127.0;
        const double capacity = fuelCapacity(p, t);
        s.fuel = capacity > 0.0 ? t->drivetrain.fuel / capacity : 0.0;
    }
    s.gear = rawGear(t != nullptr ? t->input.gear : 0);
    // Needs s.rpm, so it has to follow the telemetry block above.
    s.maxRpm = pmrEngineMaxRpm(t != nullptr ? &t->constants : nullptr, s.rpm);
    s.trackOrdinal = resolveTrackMeta().ordinal;
    s.carOrdinal = resolveCarMeta(p, t).ordinal;
    s.distanceTraveled = distanceIntoLapKm(p);
    s.lapDistance = s.distanceTraveled;
    s.lapNumber = p != nullptr && p->lapNumber >= 1 ? p->lapNumber - 1 : 0;
    s.currentLap = p != nullptr ? p->currentLapTime : 0.0;
    s.currentRaceTime = completedLapsTotalTime_ + s.currentLap;
    s.lastLap = lastCompletedLapTime_ > 0.0 ? lastCompletedLapTime_ : 0.0;
    s.tireTempFrontLeft = wheelTemp(t, 0);
    s.tireTempFrontRight = wheelTemp(t, 1);
    s.tireTempRearLeft = wheelTemp(t, 2);
    s.tireTempRearRight = wheelTemp(t, 3);
    s.isRaceOn = raceActive(p);
    if (p != nullptr) {
        s.racePosition = p->racePosition;
        s.gameSectorIndex = p->currentSector;
        s.gameSectorTimes = p->currentSectorTimes;
        // The game's index counts from 0 and currentSector from 1, so index 2 is sector 3. Without
        // a player the first sector is shown.
        s.currentSector = static_cast<std::int64_t>(p->currentSector) + 1;
    } else {
        s.currentSector = 1;
    }
    s.completedSectorTimes = {0.0, 0.0, 0.0};
    s.tireWearPerLap = 0.0;
    s.tireLifeLaps = -1;
    return s;
}

std::vector<PmrRadarVehicle> PmrTelemetryState::radarVehicles() const {
    const auto* t = playerTelemetry();
    if (t == nullptr || !playerId_) {
        return {};
    }
    const double px = t->chassis.position.x;
    const double pz = t->chassis.position.z;
    const double heading = t->chassis.yawRadians();
    const double cosH = std::cos(heading);
    const double sinH = std::sin(heading);
    const std::int64_t now = nowMs();

    std::vector<PmrRadarVehicle> vehicles;
    for (const Car& car : cars_) {
        if (car.id <= 0) {
            continue;
        }
        const bool isPlayer = car.id == *playerId_;
        // The player's own entry stays however old it is; another car must have been timed and
        // heard from recently enough.
        if (!isPlayer && !(car.lastSeenMs && now - *car.lastSeenMs <= kRadarMaxAgeMs)) {
            continue;
        }
        const double dx = car.position.x - px;
        const double dz = car.position.z - pz;
        const double distance = std::hypot(dx, dz);
        // A NaN distance would pass the range test, as NaN > x is false, so it is ruled out first.
        if (!std::isfinite(distance) || (!isPlayer && distance > kRadarRangeMetres)) {
            continue;
        }
        PmrRadarVehicle v;
        // Turns the offset into the player's view. At heading 0 an offset of dx 3, dz 10 gives
        // lateral -3 and longitudinal 10; at a quarter turn (sine 1, cosine 0) dx 10, dz 0 gives
        // lateral 0 and longitudinal 10.
        v.lateral = -(dx * cosH - dz * sinH);
        v.longitudinal = dx * sinH + dz * cosH;
        // The distance can be finite and the result still NaN when the heading is not finite.
        if (!std::isfinite(v.lateral) || !std::isfinite(v.longitudinal)) {
            continue;
        }
        v.isPlayer = isPlayer;
        v.participantId = car.id;
        // A plain difference, not brought back into one turn: yaw 3.0 against heading -3.0 gives
        // 6.0.
        v.relativeHeading = car.yaw - heading;
        // A car whose constants gave no size keeps the defaults.
        if (car.length > 0.0) {
            v.length = car.length;
        }
        if (car.width > 0.0) {
            v.width = car.width;
        }
        vehicles.push_back(v);
    }
    return vehicles;
}

std::optional<std::vector<std::uint8_t>> PmrTelemetryState::serializeState() const {
    const auto* t = playerTelemetry();
    // The record cannot be written without telemetry, while the player and the race info may be
    // missing. The new-telemetry flag is left alone; the adapter clears it once it has a record.
    if (t == nullptr) {
        return std::nullopt;
    }
    const auto* p = player();
    return writePmr1Record({.telemetry = t,
                            .player = p,
                            .raceInfo = raceInfo_ ? &*raceInfo_ : nullptr,
                            .fuelCapacity = fuelCapacity(p, t)});
}

} // namespace halvex::telemetry

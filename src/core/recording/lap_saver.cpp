/*
 * Turns a finished lap into a job for the lap writer and tells the user and the crash reporter how
 * the save went. saveLap fills the lap record from the telemetry and the stored packets, keeps a
 * snapshot in lastSaved_ for a stop, hands the record to the recorder and then sends the job. The
 * writer's answers come back through callbacks, which count pending and failed laps for each
 * session in sessions_; finishRecording reads those counts to decide what the user is told at the
 * end. attach must run before saveLap can do anything.
 */
#include "recording/lap_saver.h"

#include "live/datagram_loop.h"
#include "live/live_core.h"
#include "model/lap_reducers.h"
#include "model/released_handle.h"
#include "model/required.h"
#include "recording/recorder.h"
#include "recording/recording_start_rules.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

namespace halvex::recording {

namespace {

constexpr const char* kOwner = "LapSaver";

double lastOr(const std::vector<double>& series, double fallback) {
    return series.empty() ? fallback : series.back();
}

// Sectors as stored: three finite values of 0 or more.
std::vector<double> normalizedSectors(const std::vector<double>& sectors) {
    // Starting from three zeros pads a short list and ignores entries past the third: 31.2 and NaN
    // become 31.2, 0, 0.
    std::vector<double> result(3, 0.0);
    for (std::size_t i = 0; i < 3 && i < sectors.size(); ++i) {
        result[i] = std::isfinite(sectors[i]) && sectors[i] > 0.0 ? sectors[i] : 0.0;
    }
    return result;
}

// The snapshot's own copy of a lap's packets.
decltype(LastSavedLap::packets) snapshotPackets(const LapPacketBuffer& buffer) {
    return buffer.toPacketList();
}

} // namespace

bool sessionCarUnknown(const model::FMSession& session, model::GameId game) {
    if (game == model::GameId::f125) {
        // Team id 0 is a team: only none (-1) is unknown.
        return session.carOrdinal < 0 || session.carClass.empty() || session.carPerformanceIndex.empty();
    }
    // Outside F1 25 an ordinal of 0 also means that no car is known.
    return session.carOrdinal <= 0;
}

bool didFirstLapStartInPits(model::GameId game, const LapPacketBuffer& packets) {
    // Two limits end the walk: at most 80 packets are looked at, and at most 6 (F1 25) or 10 (Le
    // Mans Ultimate) that decode are counted. Packets that do not decode use up the first limit
    // only.
    constexpr std::size_t kLooked = 80;
    std::size_t limit = 0;
    if (game == model::GameId::f125) {
        limit = 6;
    } else if (game == model::GameId::lmu) {
        limit = 10;
    } else {
        return false;
    }
    // With 6 counted packets, 4 in the pits are enough (20 against 18) and 3 are not (15 against
    // 18). When nothing decodes the answer is false.
    std::size_t counted = 0;
    std::size_t inPits = 0;
    for (std::size_t i = 0; i < packets.size() && i < kLooked && counted < limit; ++i) {
        const auto packet = packets.packet(i);
        if (game == model::GameId::f125) {
            const auto sample = telemetry::parseF1LapDataPacket(packet);
            if (!sample) {
                continue;
            }
            ++counted;
            inPits += sample->pitStatus == 1 || sample->pitStatus == 2 ? 1 : 0;
        } else {
            const telemetry::Hxlmu1ExtendedView view(packet);
            if (!view.isValid()) {
                continue;
            }
            ++counted;
            inPits += view.inPits() ? 1 : 0;
        }
    }
    // 60 % or more, in whole numbers: 5 * hits >= 3 * counted.
    return counted > 0 && 5 * inPits >= 3 * counted;
}

// For F1 25 the result is in kg, taken from the fuel status packets when they show a drop and
// otherwise estimated from the sampled series. Other games use the series alone. It needs the
// packets still in the buffer, so saveLap calls it before moving the bytes out.
double lapFuelConsumption(model::GameId game, std::span<const double> fuelSamples,
                          const LapPacketBuffer& packets) {
    if (game != model::GameId::f125) {
        return model::getFuelConsumption(fuelSamples);
    }
    constexpr double kDefaultTankKg = 110.0;
    std::optional<double> firstKg;
    double lastKg = 0.0;
    std::optional<double> capacityKg;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        if (const auto sample = telemetry::parseF1FuelStatusPacket(packets.packet(i))) {
            if (!firstKg) {
                firstKg = sample->fuelInTank;
            }
            lastKg = sample->fuelInTank;
            capacityKg = sample->fuelCapacity;
        }
    }
    if (firstKg) {
        // 40.0 kg at the first status packet and 38.2 at the last give 1.8 kg. No drop, a rise or
        // a NaN falls through to the estimate.
        const double usedKg = *firstKg - lastKg;
        if (std::isfinite(usedKg) && usedKg > 0.0) {
            return usedKg;
        }
    }
    double fraction = model::getFuelConsumption(fuelSamples);
    // The F1 25 series is treated as a share of the tank, so the result is held to 0 to 1 before
    // it is scaled: 0.02 of a 110 kg tank is 2.2 kg.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    // The capacity comes from the lap's last fuel status packet; the default stands in when there
    // was none or its value is unusable.
    const double tankKg =
        capacityKg && std::isfinite(*capacityKg) && *capacityKg > 0.0 ? *capacityKg : kDefaultTankKg;
    return fraction * tankKg;
}

LapSaver::LapSaver(LapSaverDependencies d)
    : writer_(model::required(d.writer, kOwner, "the lap writer"))
    , store_(model::required(d.store, kOwner, "the recording store"))
    , screens_(model::required(d.screens, kOwner, "the screens"))
    , debugLog_(model::required(d.debugLog, kOwner, "the persistence debug log"))
    , settings_(model::required(d.settings, kOwner, "the settings store"))
    , reporter_(model::required(std::move(d.reporter), kOwner, "the crash reporter"))
    , wallClock_(std::move(d.wallClock)) {
    // An empty callable is turned into a null pointer so that it goes through the same check as
    // the other dependencies. The member is tested, since the argument has been moved from by now.
    model::required(wallClock_ ? &wallClock_ : nullptr, kOwner, "the wall clock");
}

// Keeps plain pointers without owning them, so all three objects must outlive their use here. They
// are set together, which is why saveLap tests only two of them before it also uses loop_.
void LapSaver::attach(Recorder& recorder, const live::LiveCore& core, const live::DatagramLoop& loop) {
    recorder_ = &recorder;
    core_ = &core;
    loop_ = &loop;
}

// Laps sent to the writer and not yet answered; a session with no entry has 0.
std::size_t LapSaver::pendingJobsOf(const model::ObjectId& sessionId) const {
    const auto found = sessions_.find(sessionId);
    return found == sessions_.end() ? 0 : found->second.pending;
}

// Takes the finished lap by value because it is taken apart on the way: the record and the packet
// bytes are moved out, so whatever reads them has to come first. Failures are caught inside and
// shown to the user instead of reaching the caller.
void LapSaver::saveLap(FinishedLap finished, const model::LapTelemetry& telemetry) {
    if (recorder_ == nullptr || core_ == nullptr) {
        return;
    }
    try {
        const bool debug = settings_.persistenceDebugLogging();
        const auto& state = core_->state();
        // Without a database the job still goes to the writer, which keeps
        // the lap for the next open.
        const auto path = store_.databasePath();
        // The recorder's game wins over the session's own, and is written to both the lap and the
        // job's session below.
        const model::GameId game = recorder_->recordingGameId().value_or(finished.session.gameId());
        const auto bestSectors = state.sectors.liveBestSectors;
        const auto sectors = normalizedSectors(finished.sectors);

        // The session's car, when the start did not know it: from the
        // latest frame, in the start's own format. The recording's copy
        // takes it, and this job sets it on a session already stored.
        bool carCompleted = false;
        const auto& frame = loop_->currentFrame();
        if (frame && sessionCarUnknown(finished.session, game)) {
            const SessionCarFields car = carFieldsFromFrame(&*frame);
            // One function fills both copies of the session, so the job and the recorder cannot
            // end up with different cars. It holds the car by value and does not depend on the
            // frame.
            const auto apply = [car](model::FMSession& session) {
                session.carOrdinal = car.carOrdinal;
                session.carClass = car.carClass;
                session.carDriveTrainType = car.drivetrain;
                session.carPerformanceIndex = car.performanceIndex;
            };
            apply(finished.session);
            recorder_->updateCurrentSessionSafely(apply);
            carCompleted = true;
        }

        model::FMLap lap = std::move(finished.lap);
        // The packets travel as the job's bytes and sizes, not inside the record.
        lap.data.clear();
        lap.lapTime = finished.lapTime;
        // The last distance sample counts; the telemetry's single value is used only when the
        // series is empty.
        lap.distanceTraveled = lastOr(telemetry.distanceSamples, telemetry.distanceTraveled);
        lap.averageGrip = model::getAverageGrip(telemetry.gripSamples);
        lap.averageSpeed = model::getAverageSpeed(telemetry.speedSamples);
        lap.maxSpeed = model::getMaxSpeed(telemetry.speedSamples);
        lap.minSpeed = model::getMinSpeed(telemetry.speedSamples);
        lap.fullThrottle = model::getFullThrottle(telemetry.throttleSamples);
        lap.fullBrake = model::getFullBrake(telemetry.brakeSamples);
        lap.fuelConsumption = lapFuelConsumption(game, telemetry.fuelSamples, finished.buffers.packets);
        lap.tireWearFrontLeft = lastOr(telemetry.tireWearFLSamples, 0.0);
        lap.tireWearFrontRight = lastOr(telemetry.tireWearFRSamples, 0.0);
        lap.tireWearRearLeft = lastOr(telemetry.tireWearRLSamples, 0.0);
        lap.tireWearRearRight = lastOr(telemetry.tireWearRRSamples, 0.0);
        lap.avgTireWearFrontLeft = model::getTireWear(telemetry.tireWearFLSamples);
        lap.avgTireWearFrontRight = model::getTireWear(telemetry.tireWearFRSamples);
        lap.avgTireWearRearLeft = model::getTireWear(telemetry.tireWearRLSamples);
        lap.avgTireWearRearRight = model::getTireWear(telemetry.tireWearRRSamples);
        // Positions start at 1. Anything lower falls back on the last position seen, and 0 is
        // stored when there was none.
        lap.racePosition =
            telemetry.racePosition >= 1 ? telemetry.racePosition : state.inputs.lastRacePosition.value_or(0);
        lap.peakEngineRpm = state.inputs.rpmAtPeakPower;
        lap.avgShiftRpm =
            telemetry.shiftRpmSamples.empty()
                ? 0.0
                : std::accumulate(telemetry.shiftRpmSamples.begin(), telemetry.shiftRpmSamples.end(), 0.0) /
                      static_cast<double>(telemetry.shiftRpmSamples.size());
        lap.setGameId(game);
        lap.sectors = sectors;
        const bool firstLap = lap.lapNumber == 1;
        // Only lap 1 without a type is tested, so a type that is already set is not overwritten.
        if (firstLap && !lap.lapType() && didFirstLapStartInPits(game, finished.buffers.packets)) {
            lap.setLapType(model::LapType::outlap);
        }

        // The snapshot a stop may fall back on.
        const auto& packets = finished.buffers.packets;
        // Has to copy, and to do so before takeBytes empties the buffer further down; otherwise a
        // stop would find a snapshot without packets.
        lastSaved_.packets = snapshotPackets(packets);
        lastSaved_.telemetry = telemetry;
        lastSaved_.telemetry->lapNumber = lap.lapNumber;
        lastSaved_.sectors = sectors;
        lastSaved_.lapTime = lap.lapTime;
        lastSaved_.distance = lap.distanceTraveled;

        model::LapJob job;
        job.databasePath = path.value_or(std::filesystem::path());
        job.isFirstLap = firstLap;
        // The first lap goes out without best sectors and is marked by isFirstLap instead.
        if (!firstLap) {
            job.bestSectors = std::vector<double>(bestSectors.begin(), bestSectors.end());
        }
        job.session = finished.session;
        job.session.setGameId(game);
        job.sessionType = job.session.sessionType();
        job.updateCar = carCompleted;
        // The sizes are the only record of where each packet ends in the joined bytes: 100, 40 and
        // 60 split 200 bytes into three. They must be read before takeBytes, which clears the
        // offsets they come from.
        job.packetSizes.reserve(packets.size());
        for (std::size_t i = 0; i < packets.size(); ++i) {
            job.packetSizes.push_back(static_cast<std::uint32_t>(packets.packetSize(i)));
        }
        job.packetBytes = std::move(finished.buffers.packets).takeBytes();

        if (debug) {
            debugLog_.log("saveLap.enqueued", {{"sessionId", job.session.id.toHex()},
                                               {"lapId", lap.id.toHex()},
                                               {"lapNumber", lap.lapNumber},
                                               {"lapTime", lap.lapTime},
                                               {"packetCount", job.packetSizes.size()},
                                               {"packetSizes", job.packetSizes},
                                               {"sectors", sectors}});
        }
        // Copied out because the lap is moved into the job before send needs its number.
        const std::int64_t lapNumber = lap.lapNumber;
        // The recorder gets the lap before the writer has answered, and a save that fails later
        // does not take it back here.
        recorder_->addRecordedLap(lap);
        job.lap = std::move(lap);
        send(std::move(job), lapNumber, debug);
    } catch (...) {
        // The database closed or was restored under the save: not a fault to
        // report, but the lap is not stored, and the user hears so.
        const auto error = std::current_exception();
        if (!model::isReleasedHandleError(error)) {
            report(model::describeError(error), "saveLap", finished.session.id);
        }
        screens_.showLapNotSaved(finished.lap.lapNumber, model::SaveFailure::other, false);
    }
}

// Overwrites the same snapshot that saveLap fills, here from the lap that was running at the stop.
// The sectors are taken as they come, without the clean-up that saveLap gives them.
void LapSaver::keepLapForStop(const live::StopLapSnapshot& snapshot, const LapPacketBuffer& packets) {
    lastSaved_.packets = snapshotPackets(packets);
    lastSaved_.telemetry = snapshot.telemetry;
    lastSaved_.telemetry->lapNumber = snapshot.lapNumber;
    // A lap time of 0 means unknown: the telemetry then keeps its own value, and the snapshot's
    // lap time below stays empty.
    if (snapshot.lapTime > 0.0) {
        lastSaved_.telemetry->lapTime = snapshot.lapTime;
    }
    lastSaved_.sectors.assign(snapshot.sectors.begin(), snapshot.sectors.end());
    lastSaved_.lapTime =
        snapshot.lapTime > 0.0 ? std::optional<double>(snapshot.lapTime) : std::optional<double>();
    lastSaved_.distance =
        snapshot.distanceKm > 0.0 ? std::optional<double>(snapshot.distanceKm) : std::optional<double>();
}

void LapSaver::send(model::LapJob job, std::int64_t lapNumber, bool debug) {
    const auto sessionId = job.session.id;
    // Read before the job is moved away, as the callback needs it for the log. A job without a lap
    // gives an empty id.
    const auto lapId = job.lap ? job.lap->id.toHex() : std::string();
    auto& progress = sessions_[sessionId];
    // Counted before the job is handed over, so an answer finds the lap already pending however
    // soon it comes.
    ++progress.pending;
    writer_.send(std::move(job), [this, sessionId, lapId, lapNumber,
                                  debug](const model::LapJobResult& result) {
        // Looked up again by id rather than through the reference above, which would dangle if the
        // entry had been erased in between.
        auto& answered = sessions_[sessionId];
        // The count is unsigned, so going below 0 would wrap to a huge number and the session's
        // entry would never be erased.
        if (answered.pending > 0) {
            --answered.pending;
        }
        if (!result.error) {
            if (debug) {
                debugLog_.log("persistLap.success",
                              {{"sessionId", sessionId.toHex()}, {"lapId", lapId}, {"lapNumber", lapNumber}});
            }
            return;
        }
        // The failure stays counted until finishRecording reads it, so that the session is not
        // announced as saved.
        ++answered.failed;
        if (debug) {
            debugLog_.log("persistLap.error", {{"sessionId", sessionId.toHex()},
                                               {"lapId", lapId},
                                               {"lapNumber", lapNumber},
                                               {"error", *result.error},
                                               {"kept", result.kept}});
        }
        if (faultWorthAReport(result)) {
            report(*result.error, "persistLap", sessionId);
        }
        screens_.showLapNotSaved(lapNumber, result.failure, result.kept);
    });
}

// Sends a job without a lap, whose answer tells how many laps of the session are stored. It
// belongs after the session's last saveLap, since its callback draws the final result from the
// counts gathered until then.
void LapSaver::finishRecording(const model::FMSession& session) {
    const auto path = store_.databasePath();
    model::LapJob job;
    job.databasePath = path.value_or(std::filesystem::path());
    job.session = session;
    job.sessionType = session.sessionType();
    const auto sessionId = session.id;
    writer_.send(std::move(job), [this, sessionId](const model::LapJobResult& result) {
        const auto found = sessions_.find(sessionId);
        // Read before the entry is erased. With three laps sent and one failed, the answer shows
        // two stored laps and failed is 1: the user has already heard of the lost lap, so no saved
        // message follows.
        const std::size_t failed = found == sessions_.end() ? 0 : found->second.failed;
        // An entry with laps still pending stays, because their answers will count down on it.
        if (found != sessions_.end() && found->second.pending == 0) {
            sessions_.erase(found);
        }
        // An answer without an error but with no stored lap also counts as not confirmed. It has
        // no failure of its own, so it is shown as other and is reported in any case.
        if (result.error || result.storedLapsOfSession == 0) {
            // Saving could not be confirmed: said once, reported once when it
            // is a fault of the program or the file.
            if (!result.error || faultWorthAReport(result)) {
                report(result.error.value_or("the session has no stored lap"), "finishRecording", sessionId);
            }
            screens_.showSessionNotConfirmed(sessionId,
                                             result.error ? result.failure : model::SaveFailure::other);
            return;
        }
        if (failed == 0) {
            screens_.showSessionSaved(sessionId);
        }
    });
}

void LapSaver::storeSessionType(const model::ObjectId& sessionId, model::SessionType type) {
    // The recorder's copy is changed only when the answer belongs to the session it holds now; an
    // answer for an earlier session goes to the writer alone.
    if (recorder_ != nullptr && recorder_->currentSession().id == sessionId) {
        recorder_->updateCurrentSessionType(type);
    }
    // Without a database the answer is kept with the laps for the next open.
    const auto path = store_.databasePath();
    model::LapJob job;
    job.databasePath = path.value_or(std::filesystem::path());
    // The job's session carries nothing but its id, so its other fields are defaults and not the
    // real session's values.
    job.session.id = sessionId;
    job.sessionType = type;
    job.onlyWhenStored = true;
    writer_.send(std::move(job), [this, sessionId](const model::LapJobResult& result) {
        // A failure here is not shown on the screens; it is at most reported.
        if (result.error && faultWorthAReport(result)) {
            report(*result.error, "storeSessionType", sessionId);
        }
    });
}

// Names the failures that are reported, so a new SaveFailure value stays unreported until it is
// added here. none is included because callers ask after seeing an error, which then has no known
// cause.
bool LapSaver::faultWorthAReport(const model::LapJobResult& result) {
    // A database another program holds, a read-only file, a full disk or no
    // database at all are the machine's state, told to the user, not faults.
    return result.failure == model::SaveFailure::other || result.failure == model::SaveFailure::damaged ||
           result.failure == model::SaveFailure::none;
}

// The reporter takes an exception, so the text is wrapped in a new runtime_error; the type of an
// error caught in saveLap is not carried along. The operation name tells the callers apart.
void LapSaver::report(const std::string& error, const char* operation,
                      const model::ObjectId& sessionId) const {
    reporter_->captureException(
        std::make_exception_ptr(std::runtime_error(error)),
        model::CrashContext{
            "lapSaving", nlohmann::ordered_json{{"operation", operation}, {"sessionId", sessionId.toHex()}}});
}

} // namespace halvex::recording

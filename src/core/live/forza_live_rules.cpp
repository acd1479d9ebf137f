/*
 * Turns each Forza frame into calls on the live core and the recorder, and supplies the answers
 * the core asks for while it processes that frame. One handler serves both games and does its
 * sector work only when it was given a session. For Forza Motorsport the rules object owns that
 * session and shares it with the handler, so sector detection, delta, lap closing and rebuilt
 * references all work on the same data. The handler prepares the lap and the splits first and then
 * runs the core. An exception anywhere in the handler is reported and ends that frame, with the
 * steps already done left in place.
 */
#include "live/forza_live_rules.h"

#include "live/live_aggregates.h"
#include "live/live_core.h"
#include "model/required.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::live {

namespace {

constexpr auto kLapRewindHold = std::chrono::seconds(2);
// The completed sectors stay on the display this long after the line.
constexpr auto kSectorHold = std::chrono::seconds(5);
// A race time this much below the previous frame's is the game restarting.
constexpr double kRaceTimeRewind = 0.1;
// The third sector is taken from the lap time only when it is this much
// longer than the first two.
constexpr double kMinThirdSector = 0.5;

// Written to the display after a completed lap when the core is not holding it.
constexpr std::array<double, 3> kNoSectors{0.0, 0.0, 0.0};

// Shortest text that reads back as the same double, as the sector debug line
// shows its numbers.
std::string number(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 is enough. std::to_chars
    // writes no terminating zero, hence the string is built from the range.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// Show must return text for one value; the result looks like "[30.5, 35, 0]".
template <typename T, typename Show>
std::string listText(const std::array<T, 3>& values, Show show) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + show(values[i]);
    }
    return text + "]";
}

std::string sectorsText(const std::array<double, 3>& values) {
    return listText(values, number);
}

std::string colorsText(const std::array<SectorColor, 3>& colors) {
    return listText(colors, [](SectorColor c) { return std::to_string(static_cast<int>(c)); });
}

// Fixed to three decimals: 12.3456 becomes "12.346".
std::string raceTimeText(double seconds) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return buffer;
}

} // namespace

// The session may be null and is not owned. The game name is kept as a pointer, so the text must
// outlive the handler; the callers here pass literals.
ForzaHandler::ForzaHandler(ForzaHandlerEnvironment env, telemetry::ForzaSession* session, const char* game)
    : core_(model::required(env.core, "ForzaHandler", "the live core"))
    , recorder_(model::required(env.recorder, "ForzaHandler", "the recorder"))
    , session_(session)
    , tracks_(std::move(env.tracks))
    , autoRecord_(std::move(env.autoRecord))
    , previousFrame_(std::move(env.previousFrame))
    , log_(std::move(env.log))
    , reporter_(model::required(std::move(env.reporter), "ForzaHandler", "a crash reporter"))
    , game_(game) {
    // The first two were moved out of env above, so the members are tested; makeTimer is still in
    // env.
    if (!autoRecord_ || !previousFrame_ || !env.makeTimer) {
        throw std::invalid_argument(
            "ForzaHandler needs the autoRecord setting, the previous frame and timers");
    }
    releaseTimer_ = env.makeTimer();
}

void ForzaHandler::handle(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    try {
        // Comes first so that the rest of this frame already works on the reset session.
        detectSessionReset(frame);
        if (frame.isRaceOn) {
            core_.setLapStarted(true);
        }
        if (session_ != nullptr && session_->isValidPacket(datagram)) {
            trackSectors(frame, datagram);
        }

        // The game counts laps from 0 and the core and recorder from 1, so the game's lap 0 is
        // passed on as lap 1.
        const std::int64_t lapNumber = frame.lapNumber + 1;
        const double distance = frame.distanceTraveled;
        // Before the first crossing of the line the game's race distance is
        // negative; -0 counts as behind the line too.
        const bool behindLine = std::signbit(distance) && !std::isnan(distance);
        if (behindLine) {
            core_.startLapBehindLine();
            // The name in the frame wins; the lookup by track ordinal runs only when the frame has
            // none.
            const std::string trackName =
                frame.trackName ? *frame.trackName
                                : tracks_.nameOf(frame.trackOrdinal, recorder_.currentSessionGame());
            recorder_.lapStarting({.game = frame.gameId,
                                   .lapNumber = lapNumber,
                                   .trackOrdinal = frame.trackOrdinal,
                                   .trackName = trackName});
        } else {
            recorder_.markLapUnderway();
        }

        // Decided after the lap was prepared, so a recording started below finds its lap already
        // announced to the recorder.
        hold_ = startHold(behindLine);
        // The hold is also none while a recording runs, so the second test keeps a running one
        // from being started again on each frame.
        if (hold_ == AutoStartHold::none && !recorder_.recordingActive()) {
            recorder_.startRecording(lapNumber);
        }

        core_.processFrame(frame, lapNumber, distance);

        if (behindLine) {
            // Has to follow processFrame, which has just run on a frame from before the line; the
            // reset keeps its per-lap values out of the lap to come.
            recorder_.resetLapVariables();
        }
    } catch (...) {
        reportHandlerError(*reporter_, game_);
    }
}

// Sets a provisional answer for each datagram. With the setting on and no recording it is
// raceNotOn, which stays until handle() reaches startHold() and replaces it.
void ForzaHandler::datagramArrived() {
    if (!autoRecord_()) {
        hold_ = AutoStartHold::autoRecordOff;
    } else {
        hold_ = recorder_.recordingActive() ? AutoStartHold::none : AutoStartHold::raceNotOn;
    }
}

AutoStartHold ForzaHandler::startHold(bool behindLine) {
    if (!autoRecord_()) {
        return AutoStartHold::autoRecordOff;
    }
    // The order of the tests decides which reason is reported. A running recording is tested
    // before the line, so crossing the line does not turn its state into waitingOnGrid.
    if (recorder_.recordingActive()) {
        return AutoStartHold::none;
    }
    if (!behindLine) {
        return AutoStartHold::waitingOnGrid;
    }
    if (recorder_.isAutoRecordSuppressed()) {
        return AutoStartHold::heldAfterStop;
    }
    return AutoStartHold::none;
}

void ForzaHandler::detectSessionReset(const telemetry::TelemetryFrame& frame) {
    const telemetry::TelemetryFrame* previous = previousFrame_();
    if (previous == nullptr || previous->gameId != model::GameId::forzaMotorsport || !frame.isRaceOn) {
        return;
    }
    // All tests run even after one has matched, so the log names each change at once, as in "track
    // 3 -> 7, lap 4 -> 0".
    std::vector<std::string> reasons;
    // A negative track ordinal, or a car ordinal below 1 in the next test, is not compared, so a
    // frame without a usable value does not count as a change.
    if (previous->trackOrdinal >= 0 && frame.trackOrdinal >= 0 &&
        previous->trackOrdinal != frame.trackOrdinal) {
        reasons.push_back("track " + std::to_string(previous->trackOrdinal) + " -> " +
                          std::to_string(frame.trackOrdinal));
    }
    if (previous->carOrdinal >= 1 && frame.carOrdinal >= 1 && previous->carOrdinal != frame.carOrdinal) {
        reasons.push_back("car " + std::to_string(previous->carOrdinal) + " -> " +
                          std::to_string(frame.carOrdinal));
    }
    // A drop from lap 2 to 0 counts as a restart; a step from 1 to 0 does not, by this test.
    if (previous->lapNumber >= 2 && frame.lapNumber <= 0) {
        reasons.push_back("lap " + std::to_string(previous->lapNumber) + " -> " +
                          std::to_string(frame.lapNumber));
    }
    // The margin absorbs small steps back: from 50.0 s, 49.95 s is ignored and 49.8 s counts.
    // Nothing is compared while the previous race time is 1 s or less.
    if (previous->currentRaceTime > 1.0 &&
        frame.currentRaceTime + kRaceTimeRewind < previous->currentRaceTime) {
        reasons.push_back("raceTime " + raceTimeText(previous->currentRaceTime) + " -> " +
                          raceTimeText(frame.currentRaceTime));
    }
    if (reasons.empty()) {
        return;
    }
    std::string line = "[Forza] Session reset detected (";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        line += (i == 0 ? "" : ", ") + reasons[i];
    }
    telemetry::writeLine(log_, line + ")");
    recorder_.resetSessionIfNewLap(true);
    // Written after the reset, so the frame's track is the last value set here.
    core_.setLiveTrackOrdinal(frame.trackOrdinal);
}

void ForzaHandler::trackSectors(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    // Read before the core's sector is updated at the end of this method; the difference between
    // the two is what reveals a sector change.
    const std::int64_t sectorBefore = core_.state().sectors.currentSectorNumber;
    const auto [sector1, sector2, unused] = session_->processSectorDetection(datagram);

    const auto& delta = core_.state().delta;
    // Start from the stored splits, so a datagram that yields no new sector time leaves them as
    // they are.
    double split1 = delta.sector1Split;
    double split2 = delta.sector2Split;
    if (sector1 > 0.0) {
        split1 = sector1;
    }
    // Splits count from the start of the lap while sector times stand alone: a first split of 30 s
    // and a second sector of 35 s give a second split of 65 s. Without a first split there is no
    // base, and the second split is kept.
    if (sector2 > 0.0) {
        const double base = split1 > 0.0 ? split1 : (sector1 > 0.0 ? sector1 : 0.0);
        if (base > 0.0) {
            split2 = base + sector2;
        }
    }
    // Must come before showCompletedLap(), which reads the splits back from the core's state.
    core_.setSectorSplits(split1, split2);

    const std::int64_t sector = session_->currentSector();
    // Falling back to sector 1 from a later one means the line was crossed. Other changes touch
    // the display only while it is not frozen, so a held lap stays visible.
    if (sector == 1 && sectorBefore > 1) {
        showCompletedLap(frame, sector1, sector2);
    } else if (sector != sectorBefore && sectorBefore >= 1 && sectorBefore <= 3 &&
               !core_.state().sectors.sectorFreezeActive) {
        auto shown = core_.state().sectors.displayedSectorTimes;
        // Entering sector 2 starts a fresh row with only the first time; entering sector 3 keeps
        // that first time, adds the second and clears the third.
        if (sectorBefore == 1 && sector == 2 && sector1 > 0.0) {
            core_.showSectorTimes({sector1, 0.0, 0.0});
        } else if (sectorBefore == 2 && sector == 3 && sector2 > 0.0) {
            shown[1] = sector2;
            shown[2] = 0.0;
            core_.showSectorTimes(shown);
        }
    }
    // Stored even when the display did not change, because the next datagram compares against it.
    core_.setCurrentSectorNumber(sector);
}

void ForzaHandler::showCompletedLap(const telemetry::TelemetryFrame& frame, double sector1Time,
                                    double sector2Time) {
    const auto& state = core_.state();
    const double split1 = state.delta.sector1Split;
    const double split2 = state.delta.sector2Split;
    // The stored split is preferred, and the time from the current datagram is the fallback. The
    // second sector is the difference of the splits, 65 - 30 = 35 s, and cannot go below 0.
    const double s1 = split1 > 0.0 ? split1 : sector1Time;
    const double s2 = split2 > 0.0 && s1 > 0.0 ? std::max(0.0, split2 - s1) : sector2Time;
    const double last = frame.lastLap > 0.0 ? frame.lastLap : state.lap.liveLastLapTime;

    // A copy of the current display: a sector that cannot be determined keeps the value already
    // shown.
    auto shown = state.sectors.displayedSectorTimes;
    std::optional<std::array<double, 3>> lastLapSectors;
    if (s1 > 0.0) {
        shown[0] = s1;
    }
    if (s2 > 0.0) {
        shown[1] = s2;
    }
    // With sectors of 30 s and 35 s, a lap of 95 s gives a third sector of 30 s. A lap of 65.3 s
    // leaves only 0.3 s, so no third sector is derived and the core gets no last-lap sectors.
    if (s1 > 0.0 && s2 > 0.0 && last - (s1 + s2) > kMinThirdSector) {
        const double s3 = last - s1 - s2;
        shown[2] = s3;
        lastLapSectors = std::array<double, 3>{s1, s2, s3};
    }
    const auto& reference = state.sectors.referenceSectors;
    const auto& best = state.sectors.comparisonBestSectors;
    const auto colors = sectorColors(shown, reference, best);
    const std::uint64_t generation = core_.showCompletedSectors(shown, colors, lastLapSectors);
    telemetry::writeLine(log_, "[SectorDebug] freeze lap=" + std::to_string(state.lap.currentLapNumber) +
                                   " completed=" + sectorsText(shown) + " ref=" + sectorsText(reference) +
                                   " best=" + sectorsText(best) + " colors=" + colorsText(colors));
    // The release passes back the generation returned for this display, which ties it to this lap.
    // The callback uses this, so the handler must stay at its address while the timer is pending.
    releaseTimer_->start(kSectorHold, [this, generation] { core_.releaseSectorHold(generation); });
    // Held only when the core froze the display at the lap change.
    if (!core_.state().sectors.sectorFreezeActive) {
        core_.showSectorTimes(kNoSectors);
    }
}

// The session and the log take copies before the environment is moved into the handler. Members
// are built in declaration order, so handler_ must stay declared last in the class.
ForzaMotorsportLiveRules::ForzaMotorsportLiveRules(ForzaHandlerEnvironment environment, SourceNow now)
    : session_(environment.tracks, environment.log)
    , now_(std::move(now))
    , log_(environment.log)
    , handler_(std::move(environment), &session_, "forzaMotorsport") {
    if (!now_) {
        throw std::invalid_argument("ForzaMotorsportLiveRules needs a clock");
    }
}

void ForzaMotorsportLiveRules::afterRaceOn(const telemetry::TelemetryFrame& /*frame*/) {
    handler_.datagramArrived();
}

void ForzaMotorsportLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                                telemetry::Datagram datagram) {
    handler_.handle(frame, datagram);
}

void ForzaMotorsportLiveRules::beforeFrame(const telemetry::TelemetryFrame& frame, double distanceKm) {
    const auto previous = extras_.lastLapNumber;
    const std::int64_t lap = frame.lapNumber;
    // Stored before the comparison and on each frame, so every backward step is measured against
    // the frame just before it.
    extras_.lastLapNumber = lap;
    if (previous && lap < *previous) {
        // The game steps the lap number back one lap at a time when it
        // rewinds; one rebuild covers a whole run of such steps.
        const auto now = now_();
        // The time is noted only when a rebuild happens: a step 1 s after it is skipped, one 2.5 s
        // after it rebuilds again.
        if (!extras_.lastLapRewindAt || now - *extras_.lastLapRewindAt > kLapRewindHold) {
            extras_.lastLapRewindAt = now;
            // Both numbers are shifted to count from 1, so a step from the game's lap 5 to 4 is
            // passed as 5 and 6.
            session_.handleLapNumberRewind(lap + 1, *previous + 1);
        }
    }
    // Behind the line no lap has been completed yet; lapCompleted() counts up from here and
    // lapDistance() uses the count.
    if (distanceKm < 0.0) {
        extras_.distanceResetLaps = 0;
    }
}

double ForzaMotorsportLiveRules::bestLapTime(const LiveCore& /*core*/) const {
    return session_.bestLapReference().lapTime;
}

double ForzaMotorsportLiveRules::lapDistance(LiveCore& core, const telemetry::TelemetryFrame& /*frame*/,
                                             const LiveFrameContext& /*context*/) {
    // Works from the core's stored lap values and not from the frame, so the result is only as
    // current as that state.
    const auto& lap = core.state().lap;
    return resolveForzaLapDistance(lap.lastDistanceKm, lap.trackLengthKm, lap.lapStartDistanceKm,
                                   extras_.distanceResetLaps);
}

std::optional<double> ForzaMotorsportLiveRules::liveDelta(const LiveCore& /*core*/,
                                                          const telemetry::TelemetryFrame& /*frame*/,
                                                          bool useLastLapReference, double lapDistanceKm,
                                                          double lapTime) {
    return session_.calculateDelta(useLastLapReference, lapDistanceKm, lapTime);
}

GameLapCompletion ForzaMotorsportLiveRules::completeLapForGame(LiveCore& core,
                                                               const LapCompletionContext& lap) {
    const auto& s = core.state();
    // While the track length is unknown (0), the longest distance reached in a lap stands in for
    // it.
    const double trackKm = s.lap.trackLengthKm > 0.0 ? s.lap.trackLengthKm : s.lap.maxLapDistanceKm;
    GameLapCompletion completion;
    completion.result = session_.onLapComplete(
        s.lap.draftTelemetry, s.sectors.sessionBestSectors, lap.newLapNumber, lap.useLastLapReference,
        s.lap.referenceBestLapTime, s.lap.liveLastLapTime, lap.lapTime, trackKm);
    completion.showsSectors = true;
    return completion;
}

bool ForzaMotorsportLiveRules::restartsLapOnJump(const LapDistanceJump& jump) {
    // Only a jump inside the lap rebuilds the references. The lap restarts in both cases, since
    // the method returns true either way.
    if (jump.withinLap) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "[Forza DEBUG] handleDistanceWrap triggered: lap=%lld, dropMagnitudeKm=%.3f, "
                      "trackDistanceKm=%.3f - THIS WILL RESET DELTA REFERENCES!",
                      static_cast<long long>(jump.lapNumber), jump.dropKm, jump.trackLengthKm);
        telemetry::writeLine(log_, line);
        session_.handleDistanceWrap(jump.trackLengthKm);
    }
    return true;
}

// The null session makes the handler skip sector detection, so no sector splits or completed laps
// are shown from here.
ForzaHorizonLiveRules::ForzaHorizonLiveRules(ForzaHandlerEnvironment environment)
    : handler_(std::move(environment), nullptr, "forzaHorizon5") {}

void ForzaHorizonLiveRules::afterRaceOn(const telemetry::TelemetryFrame& /*frame*/) {
    handler_.datagramArrived();
}

void ForzaHorizonLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                             telemetry::Datagram datagram) {
    handler_.handle(frame, datagram);
}

} // namespace halvex::live

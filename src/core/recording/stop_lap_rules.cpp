/*
 * Decides at the end of a recording whether the unfinished lap is stored, under which number and
 * with which distance. It first picks a candidate lap number, then tests the distance, then may
 * swap in the last saved lap, and finally applies the rules of single games. The order matters,
 * because the swap changes the lap, distance and threshold that the later steps read. The
 * functions only read their inputs and return results, and a separate one chooses the sectors for
 * a Project Motor Racing lap.
 */
#include "recording/stop_lap_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace halvex::recording {

using model::GameId;

namespace {

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

// Three entries are required because the callers read indexes 0 to 2; one positive value among
// those three is enough, and later entries are not looked at.
bool anyPositive(const std::vector<double>& values) {
    return values.size() >= 3 && std::any_of(values.begin(), values.begin() + 3, positiveFinite);
}

// Sources are tried in a fixed order, and a number below 1 counts as missing: the lap's series,
// for F1 the series just closed, the lap record, then the frame.
std::optional<std::int64_t> candidateLap(const StopLapInputs& in, bool lastLapReported) {
    if (in.lapTelemetryLap >= 1) {
        return in.lapTelemetryLap;
    }
    if (in.game == GameId::f125 && in.draftTelemetryLap >= 1) {
        return in.draftTelemetryLap;
    }
    if (in.currentLapNumber >= 1) {
        return in.currentLapNumber;
    }
    if (in.frameLap && *in.frameLap >= 1) {
        // Once F1 reports a last lap time, the frame is taken to count the following lap already:
        // frame lap 8 gives 7, and frame lap 1 stays 1.
        if (in.game == GameId::f125 && lastLapReported) {
            return std::max<std::int64_t>(*in.frameLap - 1, 1);
        }
        return *in.frameLap;
    }
    return std::nullopt;
}

// Le Mans Ultimate reports the lap it completed: the stop targets that one,
// not the lap the recorder has opened since.
std::optional<std::int64_t> lmuReportedLap(const StopLapInputs& in, std::optional<std::int64_t> lap) {
    std::optional<std::int64_t> reported; // the frame's one-based lap less one
    std::optional<std::int64_t> oneBased;
    if (in.frameLap) {
        // With frame lap 4, oneBased is 5 and reported is 4. Frame lap 0 gives 1 for both, so the
        // result never falls below 1.
        oneBased = *in.frameLap + 1;
        reported = std::max<std::int64_t>(*oneBased - 1, 1);
    }
    const std::int64_t current = in.currentLapNumber;
    // Used only without a frame lap: an open lap 5 gives 4, while 1 or 0 ends as 1.
    std::int64_t previous = current >= 2 ? current - 1 : current;
    previous = reported ? *reported : std::max<std::int64_t>(previous, 1);
    if (!lap || *lap < 1) {
        return previous;
    }
    if (*lap == current && current > 1) {
        lap = previous;
    }
    // Catches a candidate that matches the frame's one-based lap but not the lap record: frame lap
    // 4 and candidate 5 give 4.
    if (reported && *lap == *oneBased) {
        lap = reported;
    }
    return lap;
}

} // namespace

StopLapDecision decideStopLap(const StopLapInputs& in) {
    StopLapDecision out;
    const bool lastLapReported = positiveFinite(in.finalLastLap);
    const double k = in.trackLengthKm;
    double d = in.distanceKm;
    bool packetsEmpty = in.lapPacketsEmpty;

    auto lap = candidateLap(in, lastLapReported);
    // Kept before the Le Mans Ultimate correction and the snapshot swap, so it can differ from the
    // final lapNumber.
    out.candidateLapNumber = lap;
    if (in.game == GameId::lmu && lastLapReported) {
        lap = lmuReportedLap(in, lap);
    }
    const auto recorded = [&in](std::optional<std::int64_t> number) {
        return number &&
               std::find(in.recordedLaps.begin(), in.recordedLaps.end(), *number) != in.recordedLaps.end();
    };

    // Written as !(k > 0.0) so that a NaN length counts as unknown too; any positive distance then
    // passes. With a 5 km track, 4.6 km gives 0.92 and passes, while 4.0 km gives 0.8 and does
    // not.
    bool threshold = d > 0.0 && (!(k > 0.0) || d / k >= 0.9);
    // A reported F1 last lap can meet the threshold despite a short distance. This leaves d
    // unchanged, so the F1 minimum further down still applies to it.
    if (in.game == GameId::f125 && lastLapReported && !threshold && !recorded(lap)) {
        const double last = in.lapSeriesLastDistanceKm.value_or(d);
        threshold = !packetsEmpty && (positiveFinite(last) || positiveFinite(k));
    }

    // Just after a roll-over whose lap is not among the recorded ones, with
    // the next lap hardly begun: the snapshot's lap is the one to store.
    const auto& snapshot = in.snapshot;
    if (snapshot && snapshot->hasPackets && !recorded(lap) && lap && *lap >= 1 &&
        *lap == snapshot->lapNumber + 1 && !recorded(snapshot->lapNumber)) {
        // The reference is the track length, else the current distance, else the snapshot's. When
        // it is the current distance, d < 0.5 * d cannot hold, so only empty packets lead to the
        // swap.
        double reference = 0.0;
        if (k > 0.0) {
            reference = k;
        } else if (positiveFinite(d)) {
            reference = d;
        } else {
            reference = snapshot->distanceKm.value_or(0.0);
        }
        // With a 5 km reference, 0.3 km is under the 2.5 km half and the snapshot takes over; at 3
        // km the lap in progress stays.
        if (packetsEmpty || (positiveFinite(reference) && d < 0.5 * reference)) {
            out.useSnapshot = true;
            // The condition above has established that the snapshot has packets, so the empty
            // state of the current lap must no longer block storing.
            packetsEmpty = false;
            lap = snapshot->lapNumber;
            double reached = snapshot->distanceKm.value_or(0.0);
            if (!positiveFinite(reached)) {
                reached = snapshot->lastSeriesDistanceKm.value_or(0.0);
            }
            if (positiveFinite(reached)) {
                d = reached;
            }
            // Judged again with the snapshot's distance: 4.8 of 5 km gives 0.96 and passes.
            // Without two usable distances the saved lap is accepted as complete.
            threshold = positiveFinite(reference) && positiveFinite(d) ? d / reference >= 0.9 : true;
        }
    }

    out.persistedNow = recorded(lap);
    bool persist = threshold && !out.persistedNow && !packetsEmpty;
    if (in.game == GameId::f125) {
        // A 5 km track needs 4.5 km. The snapshot's distance is the one compared if it was taken
        // over above.
        out.f1MinimumKm = k > 0.0 ? 0.9 * k : 0.9;
        if (persist && d < out.f1MinimumKm) {
            out.belowF1Minimum = true;
            persist = false;
        }
    }
    // With no track length, any positive distance met the threshold, so a reported last lap time
    // is required as evidence of a finished lap.
    if (persist && !(k > 0.0) && !lastLapReported) {
        persist = false;
    }

    // Project Motor Racing stores only laps the game completed.
    if (in.game == GameId::projectMotorRacing && persist && lap) {
        const std::int64_t highestRecorded =
            in.recordedLaps.empty() ? 0 : *std::max_element(in.recordedLaps.begin(), in.recordedLaps.end());
        if (snapshot && snapshot->lapNumber < *lap) {
            out.lines.push_back("[stopRecording] PMR: Skipping lap " + std::to_string(*lap) +
                                " because it is beyond last completed snapshot (" +
                                std::to_string(snapshot->lapNumber) + ").");
            persist = false;
        } else if (highestRecorded < *lap && in.pmrLastCompletedLap < *lap) {
            out.lines.push_back("[stopRecording] PMR: Skipping incomplete lap " + std::to_string(*lap) +
                                " (lastCompleted=" + std::to_string(in.pmrLastCompletedLap) +
                                ", lastSaved=" + std::to_string(highestRecorded) + ")");
            persist = false;
        }
    }
    // The lap the adapter saw completing is stored with the game's time.
    if (in.pmrFrame && !out.persistedNow && !packetsEmpty && in.pmrLastCompletedLap >= 1 && lap &&
        in.pmrLastCompletedLap == *lap && in.pmrLastCompletedLapTime > 0.0) {
        // Must follow the Project Motor Racing skips, because it overrules them as well; a line
        // they have added stays in out.lines.
        out.pmrCompletedLap = true;
        persist = true;
    }

    out.lapNumber = lap;
    out.distanceKm = d;
    out.thresholdMet = threshold;
    out.shouldPersist = persist;
    return out;
}

std::array<double, 3> pmrStopSectors(const std::array<double, 3>& current, const std::vector<double>& pending,
                                     const std::vector<double>& newestCompleted, double lapTime) {
    if (!anyPositive(pending)) {
        return current;
    }
    std::array<double, 3> sectors = current;
    const double sum = std::accumulate(pending.begin(), pending.end(), 0.0);
    // For a 90 s lap the limit is 9 s: pending sectors adding up to 88 s are used, a sum of 60 s
    // is not. The sum covers every pending entry, though only the first three are copied.
    if (std::abs(sum - lapTime) >= 0.1 * lapTime) {
        if (anyPositive(newestCompleted)) {
            sectors = {newestCompleted[0], newestCompleted[1], newestCompleted[2]};
        }
    } else {
        sectors = {pending[0], pending[1], pending[2]};
    }
    // Applies to whichever sectors were chosen above: 30 and 31 s of a 90 s lap leave 29 s. A rest
    // of zero or less leaves the third sector as it was.
    if (!(sectors[2] > 0.0) && sectors[0] > 0.0 && sectors[1] > 0.0) {
        const double rest = lapTime - sectors[0] - sectors[1];
        if (rest > 0.0) {
            sectors[2] = rest;
        }
    }
    return sectors;
}

} // namespace halvex::recording

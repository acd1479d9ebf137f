/*
 * Carries the pit state from one lap to the next in flags that this code shares with the live
 * rules. When a lap is kept, completeKeptLap turns those flags into its lap type and leaves
 * nextLapOutLap behind for lapOpened, which the recorder calls for the lap that follows. The stop
 * takes another path: it reads the adapter's last completed lap and lets pmrStopSectors choose
 * among the sector sources.
 */
#include "recording/pmr_recording_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace halvex::recording {

namespace {

// The size test must come first, since begin() + 3 is valid only with three elements. Elements
// after the third are not looked at; {31.2, 40.5, 0.0} fails on its zero.
bool threePositiveFinite(const std::vector<double>& sectors) {
    return sectors.size() >= 3 && std::all_of(sectors.begin(), sectors.begin() + 3,
                                              [](double s) { return std::isfinite(s) && s > 0.0; });
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

void PmrRecordingRules::recordingStarts() {
    auto& extras = env_.liveRules->pmr().extras();
    extras.lapHadPitStop = false;
    extras.nextLapOutLap = false;
    extras.pitStopMarked = false;
    extras.wasInPits = false;
}

// An unknown session track (-1) needs no adopting: it differs from every ordinal of 0 or more, so
// the followed case binds it as well.
LapStartRules PmrRecordingRules::lapStartRules() const {
    return {.sessionTakesGame = true,
            .adoptsFirstTrack = false,
            .otherTrack = LapStartRules::OtherTrack::followed,
            .opensLapWhileRecording = false};
}

void PmrRecordingRules::lapOpened(model::FMLap& lap) {
    // The flag is read but not cleared. completeKeptLap still needs it to mark the same lap when
    // it is kept.
    if (env_.liveRules->pmr().extras().nextLapOutLap) {
        lap.setLapType(model::LapType::outlap);
        line("[PMR] New lap " + std::to_string(lap.lapNumber) + " marked as OUTLAP (previous was pitstop)");
    }
}

void PmrRecordingRules::completeKeptLap(RecordingLap& lap, const KeptLap& kept,
                                        std::vector<double>& sectors) {
    const auto completed = env_.pmr->consumeCompletedLapSectors();
    // Unless the game gave three usable sectors, the ones passed in stay as they are.
    if (threePositiveFinite(completed)) {
        sectors.assign(completed.begin(), completed.begin() + 3);
    }
    auto& extras = env_.liveRules->pmr().extras();
    const std::int64_t lapNumber = lap.record.lapNumber;
    const bool inPits = kept.frame.inPits;
    const bool pitLap = extras.lapHadPitStop || inPits;
    line("[PMR SaveLap] lap=" + std::to_string(lapNumber) +
         ", _pmrLapHadPitStop=" + flag(extras.lapHadPitStop) + ", crossLineInPits=" + flag(inPits) +
         ", pmrPitStopLap=" + flag(pitLap) + ", _pmrNextLapOutLap=" + flag(extras.nextLapOutLap));
    // The pit stop is tested first, so a stop on an out-lap wins. If lap 5 ends in the pit lane it
    // is a pit-stop lap and raises nextLapOutLap; a lap 6 without a stop becomes the out-lap and
    // clears it, and lap 7 keeps its type.
    if (pitLap) {
        lap.record.setLapType(model::LapType::pitstop);
        extras.nextLapOutLap = true;
        extras.pitStopMarked = true;
        line("[PMR] Marked lap " + std::to_string(lapNumber) + " as PITSTOP");
    } else if (extras.nextLapOutLap) {
        lap.record.setLapType(model::LapType::outlap);
        extras.nextLapOutLap = false;
        line("[PMR] Marked lap " + std::to_string(lapNumber) + " as OUTLAP");
    }
    // Cleared for every kept lap, or the next one would count as a pit-stop lap too.
    extras.lapHadPitStop = false;
}

void PmrRecordingRules::addStopInputs(StopLapInputs& inputs, const telemetry::TelemetryFrame* frame) const {
    inputs.pmrFrame = frame != nullptr;
    inputs.pmrLastCompletedLap = env_.pmr->lastCompletedLapNumber();
    inputs.pmrLastCompletedLapTime = env_.pmr->lastCompletedLapTime();
}

void PmrRecordingRules::takeCompletedLapAtStop(model::LapTelemetry& series,
                                               std::array<double, 3>& sectors) const {
    // The lap the game completed: its own time, and its sectors when they
    // add up to it.
    const double completedTime = env_.pmr->lastCompletedLapTime();
    series.lapTime = completedTime;
    // Before any lap is completed there is no newest lap, and an empty list stands in for its
    // sectors.
    const auto* newest = env_.core->state().lap.completedLaps.last();
    sectors = pmrStopSectors(sectors, env_.pmr->pendingCompletedLapSectors(),
                             newest != nullptr ? newest->sectors : std::vector<double>{}, completedTime);
}

} // namespace halvex::recording

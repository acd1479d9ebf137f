#pragma once

// The recording rules of every game the engine records, made together over
// the same environment: the recorder asks rulesFor(game) at each step, and
// every family's rules at the steps that reach all of them (a recording's
// start, a session reset, the per-lap reset). A game's recording plugs in by
// filling its rules file and entering it here.

#include "model/enums.h"
#include "recording/f1_recording_rules.h"
#include "recording/forza_recording_rules.h"
#include "recording/lmu_recording_rules.h"
#include "recording/pmr_recording_rules.h"
#include "recording/recording_rules.h"

#include <array>
#include <cstddef>
#include <memory>

namespace halvex::recording {

class RecordingRulesSet {
public:
    explicit RecordingRulesSet(const RecordingRulesEnvironment& environment);
    RecordingRulesSet(const RecordingRulesSet&) = delete;
    RecordingRulesSet& operator=(const RecordingRulesSet&) = delete;

    RecordingRules& rulesFor(model::GameId game);
    const RecordingRules& rulesFor(model::GameId game) const;

    // Every game's rules: a recording starts.
    void recordingStarts();
    // Every game's rules: the session reset.
    void sessionReset();
    // Every game's rules: the per-lap reset.
    void lapValuesReset();

private:
    static std::size_t slot(model::GameId game);
    template <typename Step>
    void forEachFamily(Step step);

    // In the order the steps reach them.
    ForzaMotorsportRecordingRules forzaMotorsport_;
    ForzaHorizonRecordingRules forzaHorizon_;
    F1RecordingRules f1_;
    PmrRecordingRules pmr_;
    LmuRecordingRules lmu_;
    std::array<RecordingRules*, 5> byGame_{};
};

} // namespace halvex::recording

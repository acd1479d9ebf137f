/*
 * One rules object per game family is built over the same environment, then reached either by
 * game, through a table of pointers, or together with all the others in a fixed order. The table
 * points at the set's own members, so a copied table would still lead into the original set.
 */
#include "recording/recording_rules_set.h"

#include <stdexcept>
#include <tuple>

namespace halvex::recording {

using model::GameId;

RecordingRulesSet::RecordingRulesSet(const RecordingRulesEnvironment& environment)
    : forzaMotorsport_(environment)
    , forzaHorizon_(environment)
    , f1_(environment)
    , pmr_(environment)
    , lmu_(environment) {
    byGame_[slot(GameId::forzaMotorsport)] = &forzaMotorsport_;
    byGame_[slot(GameId::forzaHorizon5)] = &forzaHorizon_;
    byGame_[slot(GameId::f125)] = &f1_;
    byGame_[slot(GameId::projectMotorRacing)] = &pmr_;
    byGame_[slot(GameId::lmu)] = &lmu_;
}

std::size_t RecordingRulesSet::slot(GameId game) {
    const std::size_t index = model::enumIndex(game);
    // The table has five entries: indexes 0 to 4 pass, 5 throws before it can read past the end.
    if (index >= std::tuple_size_v<decltype(byGame_)>) {
        throw std::out_of_range("no recording rules for the game");
    }
    return index;
}

RecordingRules& RecordingRulesSet::rulesFor(GameId game) {
    return *byGame_[slot(game)];
}

const RecordingRules& RecordingRulesSet::rulesFor(GameId game) const {
    return *byGame_[slot(game)];
}

template <typename Step>
void RecordingRulesSet::forEachFamily(Step step) {
    // A family missing from this list would still answer rulesFor but never hear of a start or
    // reset.
    step(forzaMotorsport_);
    step(forzaHorizon_);
    step(f1_);
    step(pmr_);
    step(lmu_);
}

void RecordingRulesSet::recordingStarts() {
    forEachFamily([](RecordingRules& rules) { rules.recordingStarts(); });
}

void RecordingRulesSet::sessionReset() {
    forEachFamily([](RecordingRules& rules) { rules.sessionReset(); });
}

void RecordingRulesSet::lapValuesReset() {
    forEachFamily([](RecordingRules& rules) { rules.lapValuesReset(); });
}

} // namespace halvex::recording

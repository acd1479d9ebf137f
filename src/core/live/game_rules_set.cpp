/*
 * Checks the shared environment, builds one rules object per game from it, and then enters all
 * five into the table. Each game receives just the parts of the environment its handler takes,
 * while the core, the recorder and the crash reporter go to every one. The table is filled last,
 * so a check or a constructor that throws leaves it untouched.
 */
#include "live/game_rules_set.h"

#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::live {

GameRulesSet::GameRulesSet(GameRulesEnvironment env, GameRulesTable& table) {
    constexpr const char* kOwner = "GameRulesSet";
    auto& core = model::required(env.core, kOwner, "the live core");
    auto& recorder = model::required(env.recorder, kOwner, "the recorder");
    auto& overlay = model::required(env.overlay, kOwner, "the overlay sink");
    auto& pmr = model::required(env.pmr, kOwner, "the Project Motor Racing adapter's control");
    const auto& f1 = model::required(env.f1, kOwner, "the F1 25 adapter's facts");
    // An empty callable would otherwise show up only at its first call, in the middle of a
    // session, so these are tested before any rules exist.
    if (!env.now || !env.makeTimer) {
        throw std::invalid_argument("GameRulesSet needs a clock and timers");
    }
    if (!env.autoRecord || !env.previousFrame) {
        throw std::invalid_argument("GameRulesSet needs the autoRecord setting and the previous frame");
    }
    // Moved out of the environment here; everything below copies this local and must not read
    // env.reporter again.
    auto reporter = model::required(std::move(env.reporter), kOwner, "a crash reporter");

    // Called once for each of the two Forza rules, so it copies from env; moving a member here
    // would leave the second call with a moved-from value.
    const auto forza = [&] {
        return ForzaHandlerEnvironment{.core = &core,
                                       .recorder = &recorder,
                                       .tracks = env.tracks,
                                       .autoRecord = env.autoRecord,
                                       .previousFrame = env.previousFrame,
                                       .makeTimer = env.makeTimer,
                                       .log = env.log,
                                       .reporter = reporter};
    };
    // Copies the clock, so it has to be built before the Forza Motorsport rules, which move
    // env.now away.
    pmr_ = std::make_unique<PmrLiveRules>(PmrHandlerEnvironment{.core = &core,
                                                                .recorder = &recorder,
                                                                .overlay = &overlay,
                                                                .adapter = &pmr,
                                                                .now = env.now,
                                                                .makeTimer = env.makeTimer,
                                                                .autoRecord = env.autoRecord,
                                                                .referenceLap = env.referenceLap,
                                                                .log = env.log,
                                                                .reporter = reporter});
    // The last use of the clock. The lambda does not read env.now, so the order in which the two
    // arguments are evaluated does not matter.
    forzaMotorsport_ = std::make_unique<ForzaMotorsportLiveRules>(forza(), std::move(env.now));
    forzaHorizon_ = std::make_unique<ForzaHorizonLiveRules>(forza());
    // The catalogue can be moved because no other game's rules take it.
    f1_ = std::make_unique<F1LiveRules>(F1HandlerEnvironment{.core = &core,
                                                             .recorder = &recorder,
                                                             .facts = &f1,
                                                             .catalogue = std::move(env.f1Catalogue),
                                                             .tracks = env.tracks,
                                                             .autoRecord = env.autoRecord,
                                                             .debugLogging = env.debugLogging,
                                                             .log = env.log,
                                                             .reporter = reporter});
    lmu_ = std::make_unique<LmuLiveRules>(core, recorder, reporter);

    table.set(model::GameId::forzaMotorsport, *forzaMotorsport_);
    table.set(model::GameId::forzaHorizon5, *forzaHorizon_);
    table.set(model::GameId::f125, *f1_);
    table.set(model::GameId::projectMotorRacing, *pmr_);
    table.set(model::GameId::lmu, *lmu_);
}

} // namespace halvex::live

/*
 * Builds the live telemetry engine and wires its parts together: adapters decode datagrams for the
 * loop, the loop works through the core and the per-game rules, and the source feeds the loop and
 * drives the overlay. Parts hold raw pointers to one another, so the construction order matters,
 * and callbacks that look up a member when called bridge the places where two parts need each
 * other. Starting has two stages, a preparation that may fail and then the opening of the source.
 * Game switches restart the source only between that second stage and close().
 */
#include "app/live/live_engine.h"

#include "app/logging.h"
#include "live/f1_adapter_facts.h"
#include "live/pmr_adapter_values.h"
#include "model/required.h"
#include "recording/live_sector_rules.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <utility>

namespace halvex::app {

namespace {

// Only setupRealtimeComponents() waits this long; start() opens the source at once.
constexpr auto kStartupDelay = std::chrono::milliseconds(200);
constexpr const char* kOwner = "LiveEngine";

// Callers name Port explicitly, because the given pointer has the interface type while the
// fallback has a derived type, and deduction would find two different types.
template <typename Port>
Port* orOwn(Port* port, Port& own) {
    return port != nullptr ? port : &own;
}

} // namespace

// The stand-ins for the neighbours not given, in one place.
struct LiveEngine::NullNeighbours {
    live::NullRecorder recorder;
    live::NullForwarder forwarder;
    live::NullAutoDetectSwitch autoDetectSwitch;
    NullAutoDetectListener autoDetectListener;
    NullLmuPoll lmuPoll;
    NullOverlayProcessLink overlayProcess;
    live::NullPmrAdapterControl pmr;
    live::NullF1AdapterFacts f1;

    // The result may point into this object, so it has to stay alive and in place while anything
    // uses the neighbours. The engine keeps it on the heap in nulls_ for that. With every pointer
    // filled, users of these six neighbours need no null checks.
    LiveNeighbours fill(LiveNeighbours given) {
        given.recorder = orOwn<live::RecorderAccess>(given.recorder, recorder);
        given.forwarder = orOwn<live::ForwarderAccess>(given.forwarder, forwarder);
        given.autoDetectSwitch = orOwn<live::AutoDetectSwitch>(given.autoDetectSwitch, autoDetectSwitch);
        given.autoDetectListener = orOwn<AutoDetectListener>(given.autoDetectListener, autoDetectListener);
        given.lmuPoll = orOwn<LmuPoll>(given.lmuPoll, lmuPoll);
        given.overlayProcess = orOwn<OverlayProcessLink>(given.overlayProcess, overlayProcess);
        // The watchers stay unset: the core then samples nothing for them.
        return given;
    }
};

// The recording's auto-stop on the live clock.
class LiveEngine::ClockAutoStopTimer final : public live::AutoStopTimer {
public:
    explicit ClockAutoStopTimer(LiveClock& clock)
        : timer_(clock.createTimer()) {}

    bool isArmed() const override { return timer_->isActive(); }
    // Hands the timer a copy of onFire as it is now, so onFire has to be set before the first
    // arm(); a later change reaches only the next arm().
    void arm(std::chrono::seconds delay) override { timer_->start(delay, onFire); }
    void cancel() override { timer_->stop(); }

    std::function<void()> onFire;

private:
    std::unique_ptr<OneShotTimer> timer_;
};

// The lap completion's timers on the live clock, one per slot; each ends on
// the main thread with the generation it was armed with.
class LiveEngine::ClockLapTimers final : public live::LapTimers {
public:
    explicit ClockLapTimers(LiveClock& clock) {
        for (auto& timer : timers_) {
            timer = clock.createTimer();
        }
    }

    // Arming a slot that is already running replaces its delay and generation. The generation
    // travels with the callback, so the receiver can tell an end that belongs to an earlier arming
    // from a current one. Unlike the auto-stop timer, onEnd is looked up when the timer ends, not
    // when it is armed.
    void arm(live::LapTimer slot, std::chrono::milliseconds delay, std::uint64_t generation) override {
        timers_[static_cast<std::size_t>(slot)]->start(delay, [this, slot, generation] {
            if (onEnd) {
                onEnd(slot, generation);
            }
        });
    }
    void cancelAll() override {
        for (auto& timer : timers_) {
            timer->stop();
        }
    }

    std::function<void(live::LapTimer, std::uint64_t)> onEnd;

private:
    // Indexed by the numeric value of live::LapTimer, which must therefore stay within 0 to 2; a
    // further slot needs a larger array.
    std::array<std::unique_ptr<OneShotTimer>, 3> timers_;
};

LiveEngine::LiveEngine(Dependencies dependencies)
    : settings_(model::required(dependencies.settings, kOwner, "the settings store"))
    , reporter_(model::required(std::move(dependencies.reporter), kOwner, "a crash reporter"))
    , clock_(model::required(std::move(dependencies.clock), kOwner, "a clock"))
    , nulls_(std::make_unique<NullNeighbours>())
    , neighbours_(nulls_->fill(dependencies.neighbours)) {
    const auto tracks = dependencies.tracks ? *dependencies.tracks : telemetry::catalogTrackLookup();
    // Also sets f1Facts_ and pmr_, which the overlay and the rules take below, and moves the given
    // adapters out of the dependencies.
    makeAdapters(dependencies, tracks);
    std::vector<telemetry::TelemetryAdapter*> adapterList;
    // Plain pointers for lookup; adapters_ remains the owner and must not drop an adapter while
    // the loop or the detector uses it.
    for (const auto& adapter : adapters_) {
        adapterList.push_back(adapter.get());
    }

    beta_ =
        std::make_unique<live::BetaAccess>(logTo(lcConnection), [clock = clock_] { return clock->now(); });
    connection_ = std::make_unique<live::ConnectionSettingsManager>(live::ConnectionSettingsManager::Options{
        .settings = &settings_, .beta = beta_.get(), .reporter = reporter_, .log = logTo(lcConnection)});
    autoStop_ = std::make_unique<ClockAutoStopTimer>(*clock_);
    lapTimers_ = std::make_unique<ClockLapTimers>(*clock_);
    planner_ = std::make_unique<WorkerStrategyPlanner>(&settings_, reporter_);
    if (dependencies.listenOnEveryPort && dependencies.neighbours.autoDetectListener == nullptr &&
        dependencies.neighbours.autoDetectSwitch == nullptr) {
        makeAutoDetector(adapterList, dependencies.multicastInterface);
    }

    core_ = std::make_unique<live::LiveCore>(
        live::LiveCoreServices{.tracks = tracks,
                               .carName = live::catalogueCarName,
                               .engineDamage = neighbours_.engineDamage,
                               .sectorRules = std::make_shared<recording::LiveSectorRules>(reporter_),
                               .lapTimers = lapTimers_.get(),
                               .strategy = planner_.get(),
                               .crashReporter = reporter_,
                               .log = logTo(lcTelemetry)});
    // The core receives the timers in its constructor, so the way back to the core can only be
    // connected once it exists.
    lapTimers_->onEnd = [this](live::LapTimer slot, std::uint64_t generation) {
        core_->lapTimerEnded(slot, generation);
    };
    // The request id goes back with the plans, so the core can match them to the request it made.
    planner_->setPlansHandler([this](std::uint64_t requestId, std::vector<live::StintPlan> plans) {
        core_->takeStrategyPlans(requestId, std::move(plans));
    });
    coreLink_ = std::make_unique<live::LiveCoreLink>(*core_, *neighbours_.recorder, settings_);
    // The two callbacks refer to loop_ and source_, which are made further down, and read them
    // only when called. Sending reports false while there is no source, but activeGame has no such
    // check and must not be called before the loop exists.
    overlay_ = std::make_unique<OverlayLink>(OverlayLink::Dependencies{
        .clock = clock_.get(),
        .settings = &settings_,
        .live = coreLink_.get(),
        .overlayProcess = neighbours_.overlayProcess,
        .f1 = f1Facts_,
        .pmr = pmr_,
        .activeGame = [this] { return loop_->activeAdapterGame(); },
        .sendThroughGameSocket =
            [this](const QByteArray& bytes, const QHostAddress& address, quint16 port) {
                return source_ != nullptr && source_->sendThroughGameSocket(bytes, address, port);
            },
        .reporter = reporter_,
        .endpoint = dependencies.overlayEndpoint});
    // The rules are made before the loop because the loop takes the core link they work on; what
    // they need from the loop they fetch later through previousFrame. Settings are read through
    // callbacks too, so a changed setting counts from the next call without rebuilding the rules.
    rules_ = std::make_unique<live::GameRulesSet>(
        live::GameRulesEnvironment{.core = coreLink_.get(),
                                   .recorder = neighbours_.recorder,
                                   .overlay = overlay_.get(),
                                   .pmr = pmr_,
                                   .f1 = f1Facts_,
                                   .tracks = tracks,
                                   .f1Catalogue = telemetry::catalogF1Catalogue(),
                                   .now = [clock = clock_] { return clock->now(); },
                                   .log = logTo(lcTelemetry),
                                   .reporter = reporter_,
                                   .autoRecord = [this] { return settings_.autoRecord(); },
                                   .previousFrame = [this]() -> const telemetry::TelemetryFrame* {
                                       // Points at the frame the loop holds rather than at a copy,
                                       // so callers should not keep it past the current step. It
                                       // is null before the loop exists and while there is no
                                       // previous frame.
                                       return loop_ && loop_->previousFrame() ? &*loop_->previousFrame()
                                                                              : nullptr;
                                   },
                                   .makeTimer = liveTimerFactory(clock_),
                                   .debugLogging = [this] { return settings_.persistenceDebugLogging(); },
                                   .referenceLap = [this] { return settings_.referenceLap(); }},
        core_->rules());
    // The adapter list is moved away here and must not be used below; the auto-detector was given
    // it earlier.
    loop_ = std::make_unique<live::DatagramLoop>(
        live::DatagramLoop::Options{.adapters = std::move(adapterList),
                                    .ports = {.rules = &core_->rules(),
                                              .live = coreLink_.get(),
                                              .recorder = neighbours_.recorder,
                                              .forwarder = neighbours_.forwarder,
                                              .autoDetect = neighbours_.autoDetectSwitch,
                                              .overlay = overlay_.get(),
                                              .autoStop = autoStop_.get()},
                                    .settings = &settings_,
                                    .beta = beta_.get(),
                                    .reporter = reporter_,
                                    .log = logTo(lcTelemetry)});
    // Comes after the loop and the rules, whose pointers the poller takes, and before the source,
    // which copies neighbours_.lmuPoll. A poll given from outside takes precedence over the maps.
    if (dependencies.lmuMaps != nullptr && dependencies.neighbours.lmuPoll == nullptr) {
        makeLmuPoller(*dependencies.lmuMaps);
    }
    // Made last of the linked parts, since it takes the loop, the overlay and the final listener
    // and poll. Nothing is opened until startSource() or a restart asks for it.
    source_ = std::make_unique<TelemetrySource>(
        TelemetrySource::Dependencies{.loop = loop_.get(),
                                      .connection = connection_.get(),
                                      .overlay = overlay_.get(),
                                      .clock = clock_.get(),
                                      .autoDetect = neighbours_.autoDetectListener,
                                      .lmuPoll = neighbours_.lmuPoll,
                                      .overlayProcess = neighbours_.overlayProcess,
                                      .pmr = pmr_,
                                      .reporter = reporter_,
                                      .multicastInterface = dependencies.multicastInterface});
    startupTimer_ = clock_->createTimer();
    coreLink_->setRaceFacts([this] {
        return live::RaceFacts{.totalLaps = loop_->totalLaps(), .startingTire = loop_->startingTire()};
    });

    // Has to be in place before a recording arms the timer, because arm() copies the callback.
    autoStop_->onFire = [this] { loop_->autoStopFired(); };
    // The engine's own callback is checked at each change, so its owner may set or clear it after
    // construction. The relays below work the same way.
    loop_->telemetryReceivingChanged = [this](bool receiving) {
        if (telemetryReceivingChanged) {
            telemetryReceivingChanged(receiving);
        }
    };
    loop_->raceOnChanged = [this](bool on) {
        if (raceOnChanged) {
            raceOnChanged(on);
        }
    };
    // The new game is not passed on; listeners are only told that it changed.
    connection_->activeGameChanged = [this](model::GameId) {
        if (activeConnectionGameChanged) {
            activeConnectionGameChanged();
        }
    };
    connection_->autoDetectChanged = [this](bool enabled) {
        if (autoDetectEnabledChanged) {
            autoDetectEnabledChanged(enabled);
        }
    };
}

// Timers and source are stopped while the members their callbacks reach through this are still
// alive.
LiveEngine::~LiveEngine() {
    close();
}

// Fills adapters_ with the given adapters and then a built-in one for each supported game that has
// none. With one given adapter for Le Mans Ultimate, for example, the built-in one is left out and
// the other four are added.
void LiveEngine::makeAdapters(Dependencies& dependencies, const telemetry::TrackLookup& tracks) {
    // The given adapters first: the chooser keeps the first of each game.
    for (auto& adapter : dependencies.extraAdapters) {
        // Null entries are skipped, so later code may dereference every element of adapters_.
        if (adapter) {
            adapters_.push_back(std::move(adapter));
        }
    }
    // Searches the list as it stands at each call, so it must run after the given adapters have
    // been moved in.
    const auto given = [this](model::GameId game) {
        return std::any_of(adapters_.begin(), adapters_.end(),
                           [game](const auto& adapter) { return adapter->gameId() == game; });
    };
    if (!given(model::GameId::forzaMotorsport)) {
        adapters_.push_back(std::make_unique<telemetry::StatefulForzaTelemetryAdapter>(tracks));
    }
    if (!given(model::GameId::forzaHorizon5)) {
        adapters_.push_back(std::make_unique<telemetry::StatefulForzaHorizonTelemetryAdapter>(tracks));
    }
    // Provisional: when the built-in F1 adapter is made below, its own facts replace this value.
    // Facts passed in therefore count only together with a given F1 adapter.
    f1Facts_ = dependencies.f1 != nullptr ? dependencies.f1 : &nulls_->f1;
    if (!given(model::GameId::f125)) {
        auto f1 = std::make_unique<telemetry::F1TelemetryAdapter>(
            telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue()));
        // Built from the adapter before its pointer moves into adapters_. Moving the pointer
        // leaves the adapter at the same address.
        builtInF1Facts_ = std::make_unique<live::F1AdapterValues>(*f1);
        f1Facts_ = builtInF1Facts_.get();
        adapters_.push_back(std::move(f1));
    }
    if (!given(model::GameId::lmu)) {
        // Asked last, and only for users with the Le Mans Ultimate beta: the
        // packets of the shared-memory poll and HXLMU1 packets forwarded by UDP.
        adapters_.push_back(std::make_unique<telemetry::LmuTelemetryAdapter>());
    }
    // Follows the same precedence as the F1 facts: a control passed in is used only when the
    // adapter for this game was given too.
    pmr_ = dependencies.pmr != nullptr ? dependencies.pmr : &nulls_->pmr;
    if (!given(model::GameId::projectMotorRacing)) {
        // Asked first. Its radar ages run on the engine's clock; datagrams it
        // drops as malformed reach the crash reporter at most once a minute.
        auto pmr = std::make_unique<telemetry::PmrTelemetryAdapter>(telemetry::PmrAdapterOptions{
            .log = logTo(lcTelemetry),
            .nowMs =
                [clock = clock_] {
                    // Milliseconds since the epoch of the engine's clock, not wall-clock time. A
                    // manual clock in a test therefore also ages the radar.
                    return std::chrono::duration_cast<std::chrono::milliseconds>(
                               clock->now().time_since_epoch())
                        .count();
                },
            .reportDecodeFailure =
                [reporter = reporter_](std::string_view message) {
                    reporter->captureMessage(std::string(message), model::CrashLevel::warning);
                }});
        builtInPmr_ = std::make_unique<live::PmrAdapterValues>(*pmr);
        pmr_ = builtInPmr_.get();
        adapters_.push_back(std::move(pmr));
    }
}

// Requires loop_ and rules_ to exist, as their pointers are taken here. The callbacks that use
// source_ run later, once the constructor has made it.
void LiveEngine::makeLmuPoller(telemetry::SharedMapSource& maps) {
    const auto log = logTo(lcTelemetry);
    lmuPoller_ = std::make_unique<LmuPoller>(
        LmuPoller::Dependencies{.loop = loop_.get(),
                                .rules = &rules_->lmu(),
                                .recorder = neighbours_.recorder,
                                .maps = &maps,
                                .overlayProcess = neighbours_.overlayProcess,
                                .clock = clock_,
                                .reporter = reporter_,
                                .autoDetectEnabled = [this] { return connection_->autoDetectEnabled(); },
                                .fallBackToUdp =
                                    [this] {
                                        // The source is started again only if the connection
                                        // settings report that they really fell back; otherwise it
                                        // is left untouched.
                                        if (connection_->fallBackFromLmuForThisRun()) {
                                            source_->startTelemetry();
                                        }
                                    },
                                .probeMaySwitch =
                                    [this] {
                                        // All four must hold. With the beta and auto-detection on
                                        // but a recording active, for example, the answer is no,
                                        // so the probe cannot take a running recording away from
                                        // its game.
                                        return beta_->lmuBetaEnabled() && connection_->autoDetectEnabled() &&
                                               !neighbours_.recorder->recordingActive() &&
                                               connection_->activeGame() != model::GameId::lmu;
                                    },
                                .switchToLmu =
                                    [this] {
                                        // Noted before the switch, which can restart the source
                                        // straight away, so the detector already knows the latest
                                        // choice by then. There is no detector when the engine was
                                        // built without listening on every port or with outside
                                        // neighbours.
                                        if (autoDetector_) {
                                            autoDetector_->setLastAutoDetectedGame(model::GameId::lmu);
                                        }
                                        setActiveConnectionGame(model::GameId::lmu);
                                    },
                                .log = [log](const std::string& line) { log(line); },
                                .wallClockMs = {}});
    neighbours_.lmuPoll = lmuPoller_.get();
}

// Returns the first adapter that has this class and also reports Forza Motorsport. A given adapter
// of an unrelated class for that game prevents the built-in one, and the result is then null. The
// engine keeps ownership.
telemetry::StatefulForzaTelemetryAdapter* LiveEngine::forzaMotorsportAdapter() {
    for (const auto& adapter : adapters_) {
        auto* forza = dynamic_cast<telemetry::StatefulForzaTelemetryAdapter*>(adapter.get());
        if (forza != nullptr && adapter->gameId() == model::GameId::forzaMotorsport) {
            return forza;
        }
    }
    return nullptr;
}

void LiveEngine::makeAutoDetector(const std::vector<telemetry::TelemetryAdapter*>& adapters,
                                  const std::optional<QNetworkInterface>& multicastInterface) {
    // The source and the poller do not exist yet, so the detector reaches them through callbacks
    // that look the members up when called.
    autoDetector_ = std::make_unique<AutoDetector>(AutoDetector::Dependencies{
        .connection = connection_.get(),
        .beta = beta_.get(),
        .recorder = neighbours_.recorder,
        .adapters = adapters,
        .setActiveConnectionGame = [this](model::GameId game) { setActiveConnectionGame(game); },
        .startTelemetryForActiveGame = [this] { source_->startTelemetry(connection_->activeGamePort()); },
        .startLmuProbe =
            [this] {
                // Without shared-memory maps, or with a poll given from outside, there is no
                // poller, and starting or stopping the probe does nothing.
                if (lmuPoller_) {
                    lmuPoller_->startProbe();
                }
            },
        .stopLmuProbe =
            [this] {
                if (lmuPoller_) {
                    lmuPoller_->stopProbe();
                }
            },
        .multicastInterface = multicastInterface,
        .reporter = reporter_,
        .log = logTo(lcConnection)});
    // One object fills both roles: the source opens and closes its sockets through the listener,
    // and the loop reports other games through the switch.
    neighbours_.autoDetectListener = autoDetector_.get();
    neighbours_.autoDetectSwitch = autoDetector_.get();
}

// The common path for a change of game, whether it comes from the detector, the probe or a direct
// call. Exceptions go to the crash reporter and do not reach the caller.
void LiveEngine::setActiveConnectionGame(model::GameId game) {
    try {
        // Any other result leaves both the session and the source alone, so choosing the game that
        // is already active does not interrupt telemetry.
        if (connection_->setActiveGame(game) == live::ConnectionSettingsManager::Switch::switched) {
            neighbours_.recorder->resetSessionIfNewLap(true);
            // Before the source has started only the stored game changes, and startSource() later
            // asks for that game's port. After close() this check keeps a switch from opening
            // sockets again.
            if (sourceStarted_) {
                source_->restartTelemetry(connection_->restartPortForActiveGame());
            }
        }
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void LiveEngine::setAutoDetectGame(bool enabled) {
    try {
        connection_->setAutoDetect(enabled);
        // Turning detection on restarts the source so that it can begin listening for games;
        // turning it off leaves the running source as it is.
        if (enabled && sourceStarted_) {
            source_->restartTelemetry();
        }
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void LiveEngine::setCurrentUser(const model::HXUser& user) {
    beta_->setUser(user.betaTester, user.featureBetaTester);
}

void LiveEngine::setupRealtimeComponents() {
    // A failed preparation never arms the timer, so no socket is opened.
    if (prepareStart()) {
        // Everything prepared is in place before the first socket is bound.
        startupTimer_->start(kStartupDelay, [this] { startSource(); });
    }
}

void LiveEngine::start() {
    if (prepareStart()) {
        startSource();
    }
}

// Loads what the source needs before it opens. A failure in the recorder or the connection
// settings is reported and returns false, and both callers then leave the source closed.
bool LiveEngine::prepareStart() {
    try {
        neighbours_.recorder->createPlaceholderSession();
        connection_->load();
        // Has its own handler because forwarding is optional: if the targets cannot be loaded, the
        // error is reported and telemetry still starts.
        try {
            neighbours_.forwarder->loadTargets();
        } catch (...) {
            reporter_->captureException(std::current_exception());
        }
        return true;
    } catch (...) {
        reporter_->captureException(std::current_exception());
        return false;
    }
}

void LiveEngine::startSource() {
    // Set before the attempt and kept if it throws, so after a failed start, such as a port that
    // cannot be bound, a later game switch or turning auto-detection on still tries again.
    sourceStarted_ = true;
    try {
        // If this throws, the forwarder and the watch on incoming telemetry are skipped as well.
        source_->startTelemetry(connection_->startPortForActiveGame());
        neighbours_.forwarder->ensureForwarder();
        loop_->watchTelemetryReceiving();
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

// May be called more than once, as the destructor calls it again after an explicit close.
void LiveEngine::close() {
    sourceStarted_ = false;
    if (startupTimer_) {
        // Keeps a delayed start that is still pending from opening the source after the engine was
        // closed.
        startupTimer_->stop();
    }
    if (lapTimers_) {
        lapTimers_->cancelAll();
    }
    if (autoStop_) {
        autoStop_->cancel();
    }
    if (source_) {
        source_->close();
    }
}

} // namespace halvex::app

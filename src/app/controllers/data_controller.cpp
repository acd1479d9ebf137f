#include "app/controllers/data_controller.h"

#include "app/logging.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/source/f1_adapter_facts.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <utility>

namespace halvex::app {

namespace {

constexpr auto kStartupDelay = std::chrono::milliseconds(200);

template <typename Port>
Port* orOwn(Port* port, Port& own) {
    return port != nullptr ? port : &own;
}

} // namespace

struct DataController::NullNeighbours {
    telemetry::NullGameHandlers handlers;
    telemetry::NullLiveCore live;
    telemetry::NullRecorder recorder;
    telemetry::NullForwarder forwarder;
    telemetry::NullAutoDetectSwitch autoDetectSwitch;
    NullAutoDetectListener autoDetectListener;
    NullLmuPoll lmuPoll;
    NullOverlayProcessLink overlayProcess;

    LiveNeighbours fill(LiveNeighbours given) {
        given.handlers = orOwn<telemetry::GameHandlers>(given.handlers, handlers);
        given.live = orOwn<telemetry::LiveCoreAccess>(given.live, live);
        given.recorder = orOwn<telemetry::RecorderAccess>(given.recorder, recorder);
        given.forwarder = orOwn<telemetry::ForwarderAccess>(given.forwarder, forwarder);
        given.autoDetectSwitch = orOwn<telemetry::AutoDetectSwitch>(given.autoDetectSwitch, autoDetectSwitch);
        given.autoDetectListener = orOwn<AutoDetectListener>(given.autoDetectListener, autoDetectListener);
        given.lmuPoll = orOwn<LmuPoll>(given.lmuPoll, lmuPoll);
        given.overlayProcess = orOwn<OverlayProcessLink>(given.overlayProcess, overlayProcess);
        return given;
    }
};

// The recording's auto-stop on the live clock.
class DataController::ClockAutoStopTimer final : public telemetry::AutoStopTimer {
public:
    explicit ClockAutoStopTimer(LiveClock& clock)
        : timer_(clock.createTimer()) {}

    bool isArmed() const override { return timer_->isActive(); }
    void arm(std::chrono::seconds delay) override { timer_->start(delay, onFire); }
    void cancel() override { timer_->stop(); }

    std::function<void()> onFire;

private:
    std::unique_ptr<OneShotTimer> timer_;
};

DataController::DataController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , settings_(dependencies.settings != nullptr ? *dependencies.settings
                                                 : model::SharedPreferences::instance())
    , reporter_(dependencies.reporter ? std::move(dependencies.reporter) : model::processCrashReporter())
    , clock_(dependencies.clock ? std::move(dependencies.clock) : systemLiveClock())
    , nulls_(std::make_unique<NullNeighbours>())
    , neighbours_(nulls_->fill(dependencies.neighbours)) {
    // The given adapters first: the chooser keeps the first of each game.
    for (auto& adapter : dependencies.extraAdapters) {
        if (adapter) {
            adapters_.push_back(std::move(adapter));
        }
    }
    const auto given = [this](model::GameId game) {
        return std::any_of(adapters_.begin(), adapters_.end(),
                           [game](const auto& adapter) { return adapter->gameId() == game; });
    };
    const auto tracks = dependencies.tracks ? *dependencies.tracks : telemetry::catalogTrackLookup();
    if (!given(model::GameId::forzaMotorsport)) {
        adapters_.push_back(std::make_unique<telemetry::StatefulForzaTelemetryAdapter>(tracks));
    }
    if (!given(model::GameId::forzaHorizon5)) {
        adapters_.push_back(std::make_unique<telemetry::StatefulForzaHorizonTelemetryAdapter>(tracks));
    }
    const telemetry::F1AdapterFacts* f1Facts = dependencies.f1;
    if (!given(model::GameId::f125)) {
        auto f1 = std::make_unique<telemetry::F1TelemetryAdapter>(
            telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue()));
        builtInF1Facts_ = std::make_unique<telemetry::F1AdapterValues>(*f1);
        f1Facts = builtInF1Facts_.get();
        adapters_.push_back(std::move(f1));
    }
    if (!given(model::GameId::lmu)) {
        // Asked last, and only for users with the Le Mans Ultimate beta: the
        // packets of the shared-memory poll and HXLMU1 packets forwarded by UDP.
        adapters_.push_back(std::make_unique<telemetry::LmuTelemetryAdapter>());
    }
    std::vector<telemetry::TelemetryAdapter*> adapterList;
    for (const auto& adapter : adapters_) {
        adapterList.push_back(adapter.get());
    }

    beta_ = std::make_unique<telemetry::BetaAccess>(logTo(lcConnection),
                                                    [clock = clock_] { return clock->now(); });
    connection_ =
        std::make_unique<telemetry::ConnectionSettingsManager>(telemetry::ConnectionSettingsManager::Options{
            .settings = &settings_, .beta = beta_.get(), .reporter = reporter_, .log = logTo(lcConnection)});
    autoStop_ = std::make_unique<ClockAutoStopTimer>(*clock_);
    overlay_ = std::make_unique<OverlayLink>(OverlayLink::Dependencies{
        .clock = clock_.get(),
        .settings = &settings_,
        .live = neighbours_.live,
        .overlayProcess = neighbours_.overlayProcess,
        .f1 = f1Facts,
        .pmr = dependencies.pmr,
        .activeGame = [this] { return loop_->activeAdapterGame(); },
        .sendThroughGameSocket =
            [this](const QByteArray& bytes, const QHostAddress& address, quint16 port) {
                return source_ != nullptr && source_->sendThroughGameSocket(bytes, address, port);
            },
        .reporter = reporter_});
    loop_ = std::make_unique<telemetry::DatagramLoop>(
        telemetry::DatagramLoop::Options{.adapters = std::move(adapterList),
                                         .ports = {.handlers = neighbours_.handlers,
                                                   .live = neighbours_.live,
                                                   .recorder = neighbours_.recorder,
                                                   .forwarder = neighbours_.forwarder,
                                                   .autoDetect = neighbours_.autoDetectSwitch,
                                                   .overlay = overlay_.get(),
                                                   .autoStop = autoStop_.get(),
                                                   .pmr = dependencies.pmr,
                                                   .f1 = f1Facts},
                                         .settings = &settings_,
                                         .beta = beta_.get(),
                                         .reporter = reporter_,
                                         .log = logTo(lcTelemetry)});
    source_ = std::make_unique<TelemetrySource>(
        TelemetrySource::Dependencies{.loop = loop_.get(),
                                      .connection = connection_.get(),
                                      .overlay = overlay_.get(),
                                      .autoStop = autoStop_.get(),
                                      .clock = clock_.get(),
                                      .autoDetect = neighbours_.autoDetectListener,
                                      .lmuPoll = neighbours_.lmuPoll,
                                      .overlayProcess = neighbours_.overlayProcess,
                                      .pmr = dependencies.pmr,
                                      .reporter = reporter_,
                                      .multicastInterface = dependencies.multicastInterface});
    startupTimer_ = clock_->createTimer();

    autoStop_->onFire = [this] { loop_->autoStopFired(); };
    loop_->telemetryReceivingChanged = [this](bool receiving) { emit telemetryReceivingChanged(receiving); };
    loop_->raceOnChanged = [this](bool on) { emit raceOnChanged(on); };
    connection_->activeGameChanged = [this](model::GameId) { emit activeConnectionGameChanged(); };
    connection_->autoDetectChanged = [this](bool enabled) { emit autoDetectEnabledChanged(enabled); };
}

DataController::~DataController() {
    close();
}

void DataController::processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame) {
    loop_->processTelemetry(datagram, std::move(frame));
}

model::GameConnectionSettings DataController::getConnectionSettings(model::GameId game) const {
    return connection_->settingsFor(game);
}

bool DataController::updateConnectionSettings(model::GameId game,
                                              const model::GameConnectionSettings& settings) {
    return connection_->updateSettings(game, settings);
}

QString DataController::activeConnectionGameName() const {
    return QString::fromUtf8(model::enumName(connection_->activeGame()).data());
}

void DataController::setActiveConnectionGame(model::GameId game) {
    try {
        if (connection_->setActiveGame(game) == telemetry::ConnectionSettingsManager::Switch::switched) {
            neighbours_.recorder->resetSessionIfNewLap(true);
            restartWithActiveGameSettings();
        }
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void DataController::restartWithActiveGameSettings() {
    source_->restartTelemetry(connection_->restartPortForActiveGame());
}

void DataController::setAutoDetectGame(bool enabled) {
    try {
        connection_->setAutoDetect(enabled);
        if (enabled) {
            source_->restartTelemetry();
        }
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void DataController::setCurrentUser(const model::HXUser& user) {
    beta_->setUser(user.betaTester, user.featureBetaTester);
}

void DataController::setupRealtimeComponents() {
    try {
        neighbours_.recorder->createPlaceholderSession();
        connection_->load();
        try {
            neighbours_.forwarder->loadTargets();
        } catch (...) {
            reporter_->captureException(std::current_exception());
        }
        // Everything above is in place before the first socket is bound.
        startupTimer_->start(kStartupDelay, [this] {
            try {
                source_->startTelemetry(connection_->startPortForActiveGame());
                neighbours_.forwarder->ensureForwarder();
                loop_->watchTelemetryReceiving();
            } catch (...) {
                reporter_->captureException(std::current_exception());
            }
        });
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void DataController::close() {
    if (startupTimer_) {
        startupTimer_->stop();
    }
    if (source_) {
        source_->close();
    }
}

} // namespace halvex::app

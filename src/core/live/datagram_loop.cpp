#include "live/datagram_loop.h"

#include "model/required.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::live {

namespace {

using model::GameId;

template <typename Port>
Port* orOwn(Port* port, Port& own) {
    return port != nullptr ? port : &own;
}

} // namespace

struct DatagramLoop::NullPorts {
    NullGameHandlers handlers;
    NullLiveCore live;
    NullRecorder recorder;
    NullForwarder forwarder;
    NullAutoDetectSwitch autoDetect;
    NullOverlaySink overlay;
    NullAutoStopTimer autoStop;
};

DatagramLoopPorts DatagramLoop::withNullPorts(DatagramLoopPorts ports, NullPorts& nulls) {
    ports.handlers = orOwn<GameHandlers>(ports.handlers, nulls.handlers);
    ports.live = orOwn<LiveCoreAccess>(ports.live, nulls.live);
    ports.recorder = orOwn<RecorderAccess>(ports.recorder, nulls.recorder);
    ports.forwarder = orOwn<ForwarderAccess>(ports.forwarder, nulls.forwarder);
    ports.autoDetect = orOwn<AutoDetectSwitch>(ports.autoDetect, nulls.autoDetect);
    ports.overlay = orOwn<OverlaySink>(ports.overlay, nulls.overlay);
    ports.autoStop = orOwn<AutoStopTimer>(ports.autoStop, nulls.autoStop);
    return ports;
}

bool raceOnVerdict(GameId game, const telemetry::TelemetryOverlaySnapshot& snapshot,
                   const telemetry::TelemetryFrame& frame) {
    if (game == GameId::projectMotorRacing) {
        return snapshot.isRaceOn;
    }
    return snapshot.isRaceOn || frame.speed > 1.0;
}

std::int64_t raceLengthAfterF1Report(std::int64_t known, std::int64_t reported) {
    constexpr std::int64_t kLongestRace = 100;
    if (reported >= 1 && reported <= kLongestRace && (known <= 1 || known < reported)) {
        return reported;
    }
    return known;
}

std::optional<model::TireType> startingTireFromF1Compound(std::int64_t visualTyreCompound) {
    switch (visualTyreCompound) {
    case 16:
        return model::TireType::Soft;
    case 17:
    case 7:
        return model::TireType::Medium;
    case 18:
    case 8:
        return model::TireType::Hard;
    default:
        return std::nullopt;
    }
}

DatagramLoop::DatagramLoop(Options options)
    : settings_(model::required(options.settings, "DatagramLoop", "the settings store"))
    , beta_(model::required(options.beta, "DatagramLoop", "the user's beta access"))
    , reporter_(model::required(std::move(options.reporter), "DatagramLoop", "a crash reporter"))
    , log_(std::move(options.log))
    , nulls_(std::make_unique<NullPorts>())
    , ports_(withNullPorts(options.ports, *nulls_))
    , chooser_(std::move(options.adapters),
               telemetry::AdapterChoiceHooks{
                   .debugLog = log_,
                   .reportError =
                       [reporter = reporter_](std::string_view message) {
                           reporter->captureMessage(std::string(message), model::CrashLevel::error);
                       },
                   .forzaHorizonGate = [&beta = beta_](std::string_view place) { beta.logFh5Gate(place); }}) {
    activeAdapter_ = chooser_.adapterFor(GameId::projectMotorRacing);
}

DatagramLoop::~DatagramLoop() = default;

GameId DatagramLoop::activeAdapterGame() const {
    return activeAdapter_ != nullptr ? activeAdapter_->gameId() : GameId::projectMotorRacing;
}

DatagramLoop::Outcome DatagramLoop::handleDatagram(telemetry::Datagram datagram, SourceTime now) {
    if (datagram.empty()) {
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    }
    telemetry::TelemetryAdapter* adapter =
        chooser_.select(datagram, beta_.choiceContext(listeningToPmrPort_));
    if (adapter == nullptr) {
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    }
    activeAdapter_ = adapter;

    std::optional<telemetry::TelemetryOverlaySnapshot> snapshot;
    std::optional<telemetry::TelemetryFrame> frame;
    try {
        snapshot = adapter->buildOverlaySnapshot(datagram);
        frame = adapter->buildFrame(datagram);
    } catch (const telemetry::UnsupportedAdapterOperation&) {
        report(std::current_exception());
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }

    if (!beta_.isAllowed(frame->gameId)) {
        if (frame->gameId == GameId::forzaHorizon5) {
            beta_.logFh5Gate("startTelemetry.listen");
        }
        handleNonDatagramEvent(now);
        return Outcome::notAllowed;
    }

    try {
        return handleAccepted(datagram, *snapshot, std::move(*frame), now);
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }
}

DatagramLoop::Outcome DatagramLoop::handleAccepted(telemetry::Datagram datagram,
                                                   const telemetry::TelemetryOverlaySnapshot& snapshot,
                                                   telemetry::TelemetryFrame frame, SourceTime now) {
    const GameId game = activeAdapter_->gameId();
    lmuForwardedSource_ = frame.gameId == GameId::lmu;
    lastTelemetryAt_ = now;
    ports_.autoDetect->handleAutoDetectGame(game);
    setTelemetryReceiving(true);
    lastRawPacket_.assign(datagram.begin(), datagram.end());

    if (std::isfinite(snapshot.clutch)) {
        liveClutch_ = snapshot.clutch;
    }
    if (std::isfinite(snapshot.power)) {
        ports_.live->setLivePower(snapshot.power);
    }
    if (std::isfinite(snapshot.steering)) {
        liveSteering_ = snapshot.steering;
    }
    if (std::isfinite(snapshot.maxRpm) && snapshot.maxRpm > 100.0) {
        liveMaxRpm_ = snapshot.maxRpm;
    }

    RecorderAccess& recorder = *ports_.recorder;
    if (!recorder.recordingActive() && !recorder.recordingGameId() && recorder.currentSessionGame() != game) {
        recorder.updateCurrentSessionGame(game);
        ports_.live->resetTrackForNewGame();
    }

    const bool verdict = raceOnVerdict(game, snapshot, frame);
    if (game == GameId::f125) {
        adoptF1RaceFacts();
    }
    setRaceOn(verdict);

    const bool pmr = game == GameId::projectMotorRacing;
    if (pmr && ports_.pmr != nullptr && ports_.pmr->consumeSessionReset()) {
        resetForPmrSession();
    }
    if (pmr) {
        trackPmrPits(frame.inPits);
    }

    if (!pmr && !raceOn_) {
        ports_.overlay->sendOverlayInstant(snapshot);
        armAutoStopIfIdle();
        forward(datagram, frame.gameId);
        return Outcome::shownOnly;
    }

    processTelemetry(datagram, std::move(frame));
    const telemetry::TelemetryFrame& current = *currentFrame_;
    if (pmr) {
        ports_.handlers->updateSectorsFromPmr(snapshot);
    }
    ports_.overlay->sendOverlayInstant(snapshot);
    if (recorder.recordingActive()) {
        if (!pmr) {
            recorder.processRecordingData(current, datagram);
        } else if (ports_.pmr != nullptr && !ports_.pmr->isPaused()) {
            if (const auto packet = ports_.pmr->serializeCurrentState()) {
                recorder.processRecordingData(current, *packet);
            }
        }
    }
    ports_.autoStop->cancel();
    forward(datagram, current.gameId);
    return Outcome::processed;
}

void DatagramLoop::handleNonDatagramEvent(SourceTime now) {
    if (isTelemetryStale(now)) {
        setRaceOn(false);
    }
}

void DatagramLoop::processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame) {
    previousFrame_ = std::move(currentFrame_);
    currentFrame_ = std::move(frame);
    const telemetry::TelemetryFrame& current = *currentFrame_;
    switch (current.gameId) {
    case GameId::forzaMotorsport:
    case GameId::forzaHorizon5:
        ports_.handlers->processForzaTelemetry(current, datagram);
        break;
    case GameId::f125:
        ports_.handlers->processF1Telemetry(current, datagram);
        break;
    case GameId::projectMotorRacing:
        ports_.handlers->processProjectMotorRacingTelemetry(current, datagram);
        break;
    case GameId::lmu:
        ports_.handlers->processLmuTelemetry(current);
        break;
    }
}

void DatagramLoop::setTelemetryReceiving(bool receiving) {
    if (telemetryReceiving_ == receiving) {
        return;
    }
    telemetryReceiving_ = receiving;
    if (telemetryReceivingChanged) {
        telemetryReceivingChanged(receiving);
    }
    if (!receiving && watchingReceiving_) {
        setRaceOn(false);
        armAutoStopIfIdle();
    }
}

void DatagramLoop::autoStopFired() {
    if (ports_.recorder->recordingActive()) {
        ports_.recorder->stopRecording();
    }
    ports_.autoStop->cancel();
}

void DatagramLoop::setRaceOn(bool on) {
    if (raceOn_ == on) {
        return;
    }
    raceOn_ = on;
    if (raceOnChanged) {
        raceOnChanged(on);
    }
}

void DatagramLoop::adoptF1RaceFacts() {
    if (ports_.f1 == nullptr) {
        return;
    }
    const OverlayF1Values f1 = ports_.f1->f1Values();
    totalLaps_ = raceLengthAfterF1Report(totalLaps_, f1.totalLaps);
    if (!startingTire_) {
        startingTire_ = startingTireFromF1Compound(f1.visualTyreCompound);
    }
}

void DatagramLoop::resetForPmrSession() {
    telemetry::writeLine(log_, "[PMR] Session reset detected in main loop - clearing state");
    pmrFlags_.autoRecordArmed = true;
    ports_.live->clearLapSeriesForSessionReset();
    ports_.recorder->resetSessionIfNewLap(true);
    ports_.live->clearSectorsAndDeltaForSessionReset();
    pmrFlags_.lapHadPitStop = false;
    pmrFlags_.nextLapOutLap = false;
    pmrFlags_.pitStopMarked = false;
    pmrFlags_.wasInPits = false;
    ports_.overlay->startDistanceResetCountdown();
}

void DatagramLoop::trackPmrPits(bool inPits) {
    if (pmrFlags_.wasInPits && !inPits) {
        pmrFlags_.pitStopMarked = false;
    }
    if (inPits && !pmrFlags_.pitStopMarked) {
        pmrFlags_.lapHadPitStop = true;
        pmrFlags_.nextLapOutLap = true;
    }
    pmrFlags_.wasInPits = inPits;
}

void DatagramLoop::armAutoStopIfIdle() {
    if (raceOn_ || !ports_.recorder->recordingActive() || ports_.autoStop->isArmed()) {
        return;
    }
    const auto after = settings_.autoStopRecordingTime();
    if (after == model::AutoStopRecordingTime::off) {
        return;
    }
    ports_.autoStop->arm(model::enumToDuration(after));
}

void DatagramLoop::forward(telemetry::Datagram datagram, GameId game) {
    if (!settings_.udpForwarding() || !ports_.forwarder->hasTargets()) {
        return;
    }
    try {
        // The two games whose datagrams come in bursts of packet kinds.
        const bool bypassRateLimit = game == GameId::projectMotorRacing || game == GameId::f125;
        ports_.forwarder->forward(datagram, bypassRateLimit);
    } catch (...) {
        report(std::current_exception());
    }
}

void DatagramLoop::report(std::exception_ptr error) const {
    reporter_->captureException(std::move(error));
}

} // namespace halvex::live

#include "live/datagram_loop.h"

#include "model/required.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::live {

using model::GameId;

DatagramLoopPorts DatagramLoop::checked(DatagramLoopPorts ports) {
    constexpr const char* kOwner = "DatagramLoop";
    model::required(ports.rules, kOwner, "the game rules");
    model::required(ports.live, kOwner, "the live core");
    model::required(ports.recorder, kOwner, "the recorder");
    model::required(ports.forwarder, kOwner, "the forwarder");
    model::required(ports.autoDetect, kOwner, "the auto-detection switch");
    model::required(ports.overlay, kOwner, "the overlay sink");
    model::required(ports.autoStop, kOwner, "the auto-stop timer");
    return ports;
}

DatagramLoop::DatagramLoop(Options options)
    : settings_(model::required(options.settings, "DatagramLoop", "the settings store"))
    , beta_(model::required(options.beta, "DatagramLoop", "the user's beta access"))
    , reporter_(model::required(std::move(options.reporter), "DatagramLoop", "a crash reporter"))
    , log_(std::move(options.log))
    , ports_(checked(options.ports))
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
    GameRules& rules = ports_.rules->rulesFor(game);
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

    const bool verdict = rules.raceOn(snapshot, frame);
    rules.adoptRaceFacts(raceFacts_);
    setRaceOn(verdict);
    rules.afterRaceOn(frame);

    if (!rules.handlesEveryDatagram() && !raceOn_) {
        ports_.overlay->sendOverlayInstant(snapshot);
        armAutoStopIfIdle();
        forward(datagram, ports_.rules->rulesFor(frame.gameId));
        return Outcome::shownOnly;
    }

    processTelemetry(datagram, std::move(frame));
    const telemetry::TelemetryFrame& current = *currentFrame_;
    GameRules& frameRules = ports_.rules->rulesFor(current.gameId);
    rules.afterProcessing(snapshot);
    ports_.overlay->sendOverlayInstant(snapshot);
    if (recorder.recordingActive()) {
        frameRules.record(recorder, current, datagram);
    }
    ports_.autoStop->cancel();
    forward(datagram, frameRules);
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
    ports_.rules->rulesFor(current.gameId).processTelemetry(current, datagram);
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

void DatagramLoop::forward(telemetry::Datagram datagram, const GameRules& rules) {
    if (!settings_.udpForwarding() || !ports_.forwarder->hasTargets()) {
        return;
    }
    try {
        ports_.forwarder->forward(datagram, rules.forwardsInBursts());
    } catch (...) {
        report(std::current_exception());
    }
}

void DatagramLoop::report(std::exception_ptr error) const {
    reporter_->captureException(std::move(error));
}

} // namespace halvex::live

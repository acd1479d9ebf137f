/*
 * Turns incoming datagrams and polled packets into live values, overlay output, recorder input and
 * forwarded copies. A datagram passes the sender lock, the adapter choice, decoding and the beta
 * gate before handleAccepted settles the race state and either just shows it or processes and
 * records it. A polled packet has no sender and takes its adapter by game. Both paths share the
 * kept live values, the current and previous frames, and raceOn_, which holds back the arming of
 * the auto-stop timer while true. Events without usable telemetry can only turn the race state
 * off.
 */
#include "live/datagram_loop.h"

#include "model/required.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::live {

using model::GameId;

namespace {

// Dropped datagrams of another sender are logged at most this often.
constexpr auto kOtherSenderLogInterval = std::chrono::seconds(1);

} // namespace

// Checks the ports as a group before they are stored, so the rest of the class can dereference
// them without null checks.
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

// The chooser's hooks are built from log_, reporter_ and beta_, so those members must be
// initialised before chooser_.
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
    // Gives the getters an adapter before the first datagram. adapterChosen_ is not set here, so
    // chosenGame() still answers none.
    activeAdapter_ = chooser_.adapterFor(GameId::projectMotorRacing);
}

DatagramLoop::~DatagramLoop() = default;

GameId DatagramLoop::activeAdapterGame() const {
    return activeAdapter_ != nullptr ? activeAdapter_->gameId() : GameId::projectMotorRacing;
}

std::optional<GameId> DatagramLoop::chosenGame() const {
    if (!adapterChosen_ || activeAdapter_ == nullptr) {
        return std::nullopt;
    }
    return activeAdapter_->gameId();
}

DatagramLoop::Outcome DatagramLoop::handleDatagram(telemetry::Datagram datagram, SourceTime now,
                                                   std::optional<DatagramSender> sender) {
    // An empty datagram carries no telemetry, but it lets the staleness check run.
    if (datagram.empty()) {
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    }
    // Comes before the adapter choice, so a datagram from a refused sender cannot change the
    // active adapter or any live value.
    if (sender && refusesSender(*sender, now)) {
        return Outcome::otherSender;
    }
    telemetry::TelemetryAdapter* adapter =
        chooser_.select(datagram, beta_.choiceContext(listeningToPmrPort_));
    if (adapter == nullptr) {
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    }
    // Set before decoding, so the adapter counts as chosen even when its views then fail to build
    // or the game is not allowed.
    activeAdapter_ = adapter;
    adapterChosen_ = true;

    std::optional<telemetry::TelemetryOverlaySnapshot> snapshot;
    std::optional<telemetry::TelemetryFrame> frame;
    try {
        auto views = adapter->buildViews(datagram);
        snapshot = std::move(views.snapshot);
        // An operation the adapter does not support is treated like a datagram nobody accepted,
        // staleness check included; any other exception counts as a failure and leaves the race
        // state alone.
        frame = std::move(views.frame);
    } catch (const telemetry::UnsupportedAdapterOperation&) {
        report(std::current_exception());
        handleNonDatagramEvent(now);
        return Outcome::notAccepted;
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }

    // Goes by the game in the decoded frame, which is known only now, and stops before any live
    // value, recording or forwarding is touched.
    if (!beta_.isAllowed(frame->gameId)) {
        if (frame->gameId == GameId::forzaHorizon5) {
            beta_.logFh5Gate("startTelemetry.listen");
        }
        handleNonDatagramEvent(now);
        return Outcome::notAllowed;
    }

    try {
        return handleAccepted(datagram, *snapshot, std::move(*frame), now, sender);
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }
}

// Decides whether a datagram is dropped because the recording belongs to another sender. Without a
// recording, or before one has locked a sender, nobody is refused.
bool DatagramLoop::refusesSender(const DatagramSender& sender, SourceTime now) {
    RecorderAccess& recorder = *ports_.recorder;
    if (!recorder.recordingActive()) {
        return false;
    }
    const auto locked = recorder.lockedSender();
    if (!locked) {
        return false;
    }
    if (*locked == sender) {
        lockedSenderHeardAt_ = now;
        return false;
    }
    // If the locked sender has no time stamp yet, the quiet time starts with this stranger's
    // datagram, so a takeover needs the full wait.
    if (!lockedSenderHeardAt_) {
        lockedSenderHeardAt_ = now;
    }
    if (now - *lockedSenderHeardAt_ >= kLockedSenderQuietAfter) {
        const auto quiet = std::chrono::duration_cast<std::chrono::seconds>(now - *lockedSenderHeardAt_);
        telemetry::writeLine(log_, "[Recording] " + locked->text() + " has been quiet for " +
                                       std::to_string(quiet.count()) + " s: the recording takes " +
                                       sender.text() + " from now on");
        recorder.followSender(sender);
        // The stamp now belongs to the new sender; the old one would have to wait out the same
        // quiet time to get back in.
        lockedSenderHeardAt_ = now;
        return false;
    }
    ++otherSenderDatagrams_;
    lastOtherSender_ = sender;
    ++otherSenderUnlogged_;
    // The count covers what was dropped since the last line. Drops at 0, 0.4, 0.8 and 1.0 s give
    // one line for 1 datagram at 0 s and one for 3 at 1.0 s.
    if (!otherSenderLoggedAt_ || now - *otherSenderLoggedAt_ >= kOtherSenderLogInterval) {
        telemetry::writeLine(log_, "[Recording] Ignored " + std::to_string(otherSenderUnlogged_) +
                                       " datagram(s) from " + sender.text() + ": the recording takes " +
                                       locked->text() + " only");
        otherSenderUnlogged_ = 0;
        otherSenderLoggedAt_ = now;
    }
    return true;
}

DatagramLoop::Outcome DatagramLoop::handleAccepted(telemetry::Datagram datagram,
                                                   const telemetry::TelemetryOverlaySnapshot& snapshot,
                                                   telemetry::TelemetryFrame frame, SourceTime now,
                                                   const std::optional<DatagramSender>& sender) {
    const GameId game = activeAdapter_->gameId();
    GameRules& rules = ports_.rules->rulesFor(game);
    lmuForwardedSource_ = frame.gameId == GameId::lmu;
    lastTelemetryAt_ = now;
    // A recording keeps its game; one that has none yet takes the game heard.
    if (!ports_.recorder->recordingActive() || !ports_.recorder->recordingGameId()) {
        ports_.autoDetect->handleAutoDetectGame(game);
    }
    setTelemetryReceiving(true);
    lastRawPacket_.assign(datagram.begin(), datagram.end());
    keepLiveValues(snapshot);
    moveIdleSessionTo(game);

    // The verdict waits in a local so that the race facts are adopted before setRaceOn calls its
    // listener; afterRaceOn then sees the settled state.
    const bool verdict = rules.raceOn(snapshot, frame);
    rules.adoptRaceFacts(raceFacts_);
    setRaceOn(verdict);
    rules.afterRaceOn(frame);

    RecorderAccess& recorder = *ports_.recorder;
    // Outside a race the overlay and the forwarding still get the datagram, but the frames, the
    // processing and the recorder do not. Rules that handle every datagram skip this exit.
    if (!rules.handlesEveryDatagram() && !raceOn_) {
        ports_.overlay->sendOverlayInstant(snapshot);
        armAutoStopIfIdle();
        forward(datagram, ports_.rules->rulesFor(frame.gameId).forwardsInBursts(), sender);
        return Outcome::shownOnly;
    }

    processTelemetry(datagram, std::move(frame));
    // The frame was moved into currentFrame_, so from here on it is read there; the reference
    // holds until the next processTelemetry call.
    const telemetry::TelemetryFrame& current = *currentFrame_;
    GameRules& frameRules = ports_.rules->rulesFor(current.gameId);
    rules.afterProcessing(snapshot);
    ports_.overlay->sendOverlayInstant(snapshot);
    if (recorder.recordingActive()) {
        // The first processed datagram with a known sender claims the recording; from then on
        // refusesSender compares against it.
        if (sender && !recorder.lockedSender()) {
            recorder.lockSender(*sender);
            lockedSenderHeardAt_ = now;
        }
        frameRules.record(recorder, current, datagram);
    }
    // A processed datagram ends a running countdown, so the auto-stop measures idle time without a
    // break.
    ports_.autoStop->cancel();
    forward(datagram, frameRules.forwardsInBursts(), sender);
    return Outcome::processed;
}

DatagramLoop::Outcome DatagramLoop::handlePolledPacket(telemetry::Datagram packet, GameId game,
                                                       PolledPacketSteps& steps, SourceTime now) {
    telemetry::TelemetryAdapter* adapter = chooser_.adapterFor(game);
    try {
        // supports() is asked inside the try because adapter code may throw; a refused packet
        // leaves all state as it was.
        if (adapter == nullptr || packet.empty() || !adapter->supports(packet)) {
            return Outcome::notAccepted;
        }
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }
    lastTelemetryAt_ = now;
    setTelemetryReceiving(true);
    activeAdapter_ = adapter;
    adapterChosen_ = true;
    // Read here, not forwarded by another installation.
    lmuForwardedSource_ = false;
    try {
        auto views = adapter->buildViews(packet);
        return handlePolled(packet, views.snapshot, std::move(views.frame), steps);
    } catch (...) {
        report(std::current_exception());
        return Outcome::failed;
    }
}

DatagramLoop::Outcome DatagramLoop::handlePolled(telemetry::Datagram packet,
                                                 const telemetry::TelemetryOverlaySnapshot& snapshot,
                                                 telemetry::TelemetryFrame frame, PolledPacketSteps& steps) {
    const GameId game = activeAdapter_->gameId();
    GameRules& rules = ports_.rules->rulesFor(game);
    // Called before the frame is moved into processing further down.
    steps.polledPacketAccepted(frame, packet);
    lastRawPacket_.assign(packet.begin(), packet.end());
    keepLiveValues(snapshot);
    moveIdleSessionTo(game);
    setRaceOn(rules.raceOn(snapshot, frame));

    RecorderAccess& recorder = *ports_.recorder;
    // Runs before the processing, and recordingActive() is asked again below, so a recording
    // started in this step already takes this packet if the race is on.
    if (!recorder.recordingActive() && settings_.autoRecord() && !recorder.isAutoRecordSuppressed()) {
        steps.polledAutoRecord(frame, packet);
    }

    Outcome outcome = Outcome::shownOnly;
    if (raceOn_) {
        processTelemetry(packet, std::move(frame));
        ports_.overlay->sendOverlayInstant(snapshot);
        if (recorder.recordingActive()) {
            rules.record(recorder, *currentFrame_, packet);
        }
        ports_.autoStop->cancel();
        outcome = Outcome::processed;
    } else {
        ports_.overlay->sendOverlayInstant(snapshot);
        armAutoStopIfIdle();
    }
    // The poll reads at most one packet per tick, so it passes the rate limit.
    forward(packet, true, std::nullopt);
    return outcome;
}

// A value that is not finite leaves the previous one in place, so a single bad field does not
// disturb the display.
void DatagramLoop::keepLiveValues(const telemetry::TelemetryOverlaySnapshot& snapshot) {
    if (std::isfinite(snapshot.clutch)) {
        liveClutch_ = snapshot.clutch;
    }
    if (std::isfinite(snapshot.power)) {
        ports_.live->setLivePower(snapshot.power);
    }
    if (std::isfinite(snapshot.steering)) {
        liveSteering_ = snapshot.steering;
    }
    // A maximum of 0 or 100 is ignored and the last good one stays; 8500 is taken.
    if (std::isfinite(snapshot.maxRpm) && snapshot.maxRpm > 100.0) {
        liveMaxRpm_ = snapshot.maxRpm;
    }
}

// Changes the session's game, and resets the track with it, only while nothing is recorded and no
// recording game is set. A repeat of the same game does nothing, so the track is not reset at
// every datagram.
void DatagramLoop::moveIdleSessionTo(GameId game) {
    RecorderAccess& recorder = *ports_.recorder;
    if (!recorder.recordingActive() && !recorder.recordingGameId() && recorder.currentSessionGame() != game) {
        recorder.updateCurrentSessionGame(game);
        ports_.live->resetTrackForNewGame();
    }
}

// One unusable event does not end the race state; it goes off only once telemetry is stale.
void DatagramLoop::handleNonDatagramEvent(SourceTime now) {
    if (isTelemetryStale(now)) {
        setRaceOn(false);
    }
}

void DatagramLoop::processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame) {
    // The old frame has to move out before the new one moves in. After the first datagram
    // previousFrame_ is still empty.
    previousFrame_ = std::move(currentFrame_);
    currentFrame_ = std::move(frame);
    const telemetry::TelemetryFrame& current = *currentFrame_;
    ports_.rules->rulesFor(current.gameId).processTelemetry(current, datagram);
}

void DatagramLoop::resetSnapshotValues() {
    liveClutch_ = 0.0;
    liveSteering_ = 0.0;
    liveMaxRpm_ = 0.0;
}

// Acts on changes only, so it can be called for each datagram without calling the listener each
// time.
void DatagramLoop::setTelemetryReceiving(bool receiving) {
    if (telemetryReceiving_ == receiving) {
        return;
    }
    telemetryReceiving_ = receiving;
    if (telemetryReceivingChanged) {
        telemetryReceivingChanged(receiving);
    }
    if (!receiving && watchingReceiving_) {
        // The race state goes off first, because armAutoStopIfIdle returns early while raceOn_ is
        // true.
        setRaceOn(false);
        armAutoStopIfIdle();
    }
}

void DatagramLoop::autoStopFired() {
    ports_.autoStop->cancel();
    RecorderAccess& recorder = *ports_.recorder;
    // Asked again when the timer fires, since the recording may have ended or begun waiting for
    // running play after the timer was armed.
    if (recorder.recordingActive() && !recorder.awaitingRunningPlay()) {
        telemetry::writeLine(log_, "[Recording] No running play for the auto-stop time: the recording stops");
        recorder.stopRecording();
    }
}

void DatagramLoop::recordingChanged() {
    ports_.autoStop->cancel();
    // A stamp from an earlier recording would count as quiet time and could hand the new one to
    // another sender too early.
    lockedSenderHeardAt_.reset();
}

void DatagramLoop::setRaceOn(bool on) {
    if (raceOn_ == on) {
        return;
    }
    // Stored before the call, so a listener that reads the state back gets the new value.
    raceOn_ = on;
    if (raceOnChanged) {
        raceOnChanged(on);
    }
}

void DatagramLoop::armAutoStopIfIdle() {
    const RecorderAccess& recorder = *ports_.recorder;
    if (raceOn_ || !recorder.recordingActive() || recorder.awaitingRunningPlay() ||
        ports_.autoStop->isArmed()) {
        return;
    }
    const auto after = settings_.autoStopRecordingTime();
    if (after == model::AutoStopRecordingTime::off) {
        return;
    }
    ports_.autoStop->arm(model::enumToDuration(after));
}

void DatagramLoop::forward(telemetry::Datagram datagram, bool bypassRateLimit,
                           const std::optional<DatagramSender>& sender) {
    if (!settings_.udpForwarding() || !ports_.forwarder->hasTargets()) {
        return;
    }
    try {
        ports_.forwarder->forward(datagram, bypassRateLimit, sender);
    } catch (...) {
        // Caught here so that a forwarding error does not turn an already processed datagram into
        // a failed one.
        report(std::current_exception());
    }
}

void DatagramLoop::report(std::exception_ptr error) const {
    reporter_->captureException(std::move(error));
}

} // namespace halvex::live

/*
 * Sets up recordings and holds the session and lap state that lap saving reads. A start during
 * running play builds the session from the current frame; any other start leaves the recording
 * waiting until beginAtRunningPlay sets the same state up again from a packet. Both go through
 * setUpSession, which replaces the session before it makes the first lap, because a lap record is
 * linked to currentSession_ when it is made. Lap starts and resets raised by the live engine work
 * on that same state and do nothing until attach has run.
 */
#include "recording/recorder.h"

#include "model/required.h"
#include "recording/recording_start_rules.h"
#include "recording/storage_probe.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace halvex::recording {

namespace {

constexpr const char* kOwner = "Recorder";

model::Timestamp toTimestamp(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<std::chrono::milliseconds>(time);
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

// The pointer must hold an exception, as rethrowing a null one is undefined. The caller here takes
// it from std::current_exception inside a catch block.
std::string errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

Recorder::Recorder(RecorderDependencies d)
    : settings_(model::required(d.settings, kOwner, "the settings store"))
    , reporter_(model::required(std::move(d.reporter), kOwner, "a crash reporter"))
    , wallClock_(std::move(d.wallClock))
    , now_(std::move(d.now))
    , userId_(std::move(d.userId))
    , store_(model::required(d.store, kOwner, "the recording store"))
    , screens_(model::required(d.screens, kOwner, "the recording screens"))
    , lapSink_(model::required(d.lapSink, kOwner, "the lap sink"))
    , debugLog_(model::required(d.debugLog, kOwner, "the persistence debug log"))
    , f1Warnings_(model::required(d.f1Warnings, kOwner, "the F1 25 lap warnings"))
    , sectors_(std::move(d.sectors))
    , probe_(d.probe ? std::move(d.probe) : std::function<void(const std::filesystem::path&)>(probeStorage))
    , log_(std::move(d.log))
    , currentSession_(model::FMSession::empty())
    , currentLap_(model::FMLap::empty()) {
    // This test has to come before the placeholder session, which calls the wall clock and the
    // user id at once.
    if (!wallClock_ || !now_ || !userId_) {
        throw std::invalid_argument("Recorder needs a wall clock, the engine's clock and the user's id");
    }
    createPlaceholderSession();
}

void Recorder::attach(RecorderLinks links) {
    auto& core = model::required(links.core, kOwner, "the live core");
    auto& loop = model::required(links.loop, kOwner, "the datagram loop");
    rulesSet_ = std::make_unique<RecordingRulesSet>(RecordingRulesEnvironment{
        .core = &core,
        .loop = &loop,
        .liveRules = &model::required(links.rules, kOwner, "the game rules"),
        .pmr = &model::required(links.pmr, kOwner, "the Project Motor Racing adapter's control"),
        .forzaAdapter = links.forzaAdapter,
        .f1Warnings = &f1Warnings_,
        .debugLog = &debugLog_,
        .sectors = sectors_,
        .now = now_,
        .log = log_});
    // attached() tests core_, so it is set only after the rules set exists. An exception further
    // up leaves the recorder unattached.
    core_ = &core;
    loop_ = &loop;
    lmuSessionNumber_ = std::move(links.lmuSessionNumber);
}

// ---- Session records ----

model::FMLap Recorder::newLapRecord(std::int64_t lapNumber, model::Timestamp created) const {
    // The game's name and the link both come from currentSession_, so the session must have its
    // final game before a lap record is made.
    model::FMLap lap(model::ObjectId::generate(wallClock_()), userId_(), created,
                     std::string(model::enumName(currentSession_.gameId())));
    lap.lapNumber = lapNumber;
    lap.linkTo(currentSession_);
    return lap;
}

void Recorder::createPlaceholderSession() {
    const auto created = toTimestamp(wallClock_());
    currentSession_ = model::FMSession(model::ObjectId::generate(wallClock_()), userId_(), created, created,
                                       std::string(model::enumName(model::SessionType::practice)));
    // While this is false, updateCurrentSessionSafely changes the copy here and queues no write
    // for a session the database does not have.
    currentSessionStored_ = false;
    currentLap_ = newLapRecord(1, created);
}

void Recorder::updateCurrentSessionGame(model::GameId game) {
    updateCurrentSessionSafely([game](model::FMSession& session) { session.setGameId(game); });
}

// For a stored session the update is handed to the store and also run on the copy here, so it must
// give the same result on both. If the store cannot be used or does not queue the write, the copy
// stays unchanged too and the update is dropped. Exceptions end in the crash reporter.
void Recorder::updateCurrentSessionSafely(const std::function<void(model::FMSession&)>& update) {
    try {
        if (store_.closingOrRestoring()) {
            return;
        }
        if (!currentSessionStored_) {
            update(currentSession_);
            return;
        }
        if (!store_.canUseNow()) {
            return;
        }
        // The stored record changes under the store's generation guard; the
        // copy here follows so that the rest of the recording sees it.
        if (store_.queueSessionUpdate(currentSession_.id, update)) {
            update(currentSession_);
        }
    } catch (...) {
        report(std::current_exception(), "updateCurrentSessionSafely");
    }
}

void Recorder::adoptTrackIfUnknown(std::int64_t trackOrdinal, const std::string& trackName) {
    if (currentSession_.trackOrdinal != -1) {
        return;
    }
    bindSessionTrack(trackOrdinal, trackName);
}

void Recorder::bindSessionTrack(std::int64_t trackOrdinal, const std::string& trackName) {
    // The time is read once, outside the update, so that the stored record and the copy get the
    // same lastModified.
    const auto modified = toTimestamp(wallClock_());
    updateCurrentSessionSafely([=](model::FMSession& session) {
        session.trackOrdinal = trackOrdinal;
        session.name = trackName;
        session.lastModified = modified;
    });
}

void Recorder::prepareLap(std::int64_t lapNumber) {
    // A record that already has this number and a session is kept, with its id and lap type. A
    // placeholder for lap 1 thus serves a start on lap 1, while a start on lap 4 gets a new
    // record.
    if (currentLap_.lapNumber == lapNumber && currentLap_.session) {
        return;
    }
    currentLap_ = newLapRecord(lapNumber, toTimestamp(wallClock_()));
}

live::LapStartOutcome Recorder::lapStarting(const live::LapStart& start) {
    live::LapStartOutcome outcome;
    if (!attached()) {
        return outcome;
    }
    // Without a recording, packets left in the buffer belong to no lap that will be saved.
    if (!recordingActive_) {
        packets_.clear();
    }
    resetSessionIfNewLap(false);
    const LapStartRules rules = rulesFor(start.game).lapStartRules();
    if (rules.sessionTakesGame) {
        updateCurrentSessionGame(start.game);
    }
    // This copy keeps the old ordinal for leftTrack, as bindSessionTrack overwrites the session's.
    // If the session is on track 12 and the lap starts on track 30, the newSession case reports
    // 12, resets and then binds 30. A negative ordinal in the start never counts as another track.
    const std::int64_t sessionTrack = currentSession_.trackOrdinal;
    const bool otherTrack = start.trackOrdinal >= 0 && start.trackOrdinal != sessionTrack;
    if (rules.adoptsFirstTrack && sessionTrack == -1) {
        adoptTrackIfUnknown(start.trackOrdinal, start.trackName);
    } else if (otherTrack && rules.otherTrack == LapStartRules::OtherTrack::followed) {
        bindSessionTrack(start.trackOrdinal, start.trackName);
    } else if (otherTrack && rules.otherTrack == LapStartRules::OtherTrack::newSession) {
        outcome.leftTrack = sessionTrack;
        resetSessionIfNewLap(true);
        bindSessionTrack(start.trackOrdinal, start.trackName);
    }
    // This comes after the game and track steps because a new lap record copies the session's
    // game. During a recording the open lap is left alone unless the game's rules ask otherwise.
    if (!recordingActive_ || rules.opensLapWhileRecording) {
        prepareLap(start.lapNumber);
    }
    return outcome;
}

std::optional<std::int64_t> Recorder::currentLapRecordNumber() const {
    if (!currentLap_.session) {
        return std::nullopt;
    }
    return currentLap_.lapNumber;
}

void Recorder::rewindAfterF1Flashback(double raceTime, double lapTime, double checkpoint,
                                      std::int64_t lapNumber) {
    packets_.rewindTo(raceTime, lapTime);
    lapCheckpoint_ = checkpoint;
    // Zero or a negative number leaves the lap's number as it was; the packets and the checkpoint
    // go back either way.
    if (lapNumber > 0) {
        currentLap_.lapNumber = lapNumber;
    }
}

bool Recorder::lapRecorded(std::int64_t lapNumber) const {
    return std::any_of(recordedLaps_.begin(), recordedLaps_.end(),
                       [lapNumber](const model::FMLap& lap) { return lap.lapNumber == lapNumber; });
}

std::int64_t Recorder::lastRecordedLapNumber() const {
    // 0 means that no lap is recorded. Otherwise it is the lap added last, which need not have the
    // highest number.
    return recordedLaps_.empty() ? 0 : recordedLaps_.back().lapNumber;
}

void Recorder::keepLapForStop(const live::StopLapSnapshot& snapshot) {
    if (!recordingActive_) {
        return;
    }
    // The record is renumbered before the sink gets the snapshot, so that both carry the same lap
    // number by then.
    if (snapshot.renumberCurrentLap && currentLap_.session) {
        currentLap_.lapNumber = snapshot.lapNumber;
    }
    lapSink_.keepLapForStop(snapshot, packets_);
}

void Recorder::markCurrentLapAsPitStop() {
    if (recordingActive_) {
        currentLap_.setLapType(model::LapType::pitstop);
    }
}

// ---- Starting ----

void Recorder::setRecordingActive(bool active) {
    if (recordingActive_ == active) {
        return;
    }
    // The value changes before the loop and the listener are told, so either can read the new
    // state during its call. The early return above means they hear of real changes only. When the
    // recording ends, the sender lock and the wait for running play go first.
    recordingActive_ = active;
    if (!active) {
        senderLock_.reset();
        awaitingRunningPlay_ = false;
    }
    if (loop_ != nullptr) {
        loop_->recordingChanged();
    }
    if (recordingActiveChanged) {
        recordingActiveChanged(active);
    }
}

const telemetry::TelemetryFrame* Recorder::currentFrame() const {
    // The pointer refers to the frame held by the loop, not to a copy, so it must not be kept
    // after the loop takes another frame.
    return loop_ != nullptr && loop_->currentFrame() ? &*loop_->currentFrame() : nullptr;
}

const telemetry::TelemetryFrame* Recorder::previousFrame() const {
    return loop_ != nullptr && loop_->previousFrame() ? &*loop_->previousFrame() : nullptr;
}

std::optional<model::GameId> Recorder::knownGame() const {
    if (const auto* frame = currentFrame()) {
        return frame->gameId;
    }
    return loop_ != nullptr ? loop_->chosenGame() : std::nullopt;
}

bool Recorder::mayRecordGame(model::GameId game) {
    const auto refusal = rulesFor(game).refusal();
    if (!refusal) {
        return true;
    }
    // Does nothing when no recording runs, as at a refused start. The hold is renewed at each
    // refusal, even when the notice is held back for having been shown a moment ago.
    setRecordingActive(false);
    suppressAutoRecord(refusal->hold);
    notifyRecordingBlocked(*refusal);
    return false;
}

bool Recorder::inRunningPlay() const {
    const auto* frame = currentFrame();
    // A frame exists only when loop_ does, so loop_ needs no null test of its own here.
    if (frame == nullptr || !loop_->raceOn() || loop_->isTelemetryStale(now_())) {
        return false;
    }
    // After a change of game the latest frame may still be the old game's; it does not count until
    // both agree.
    const auto chosen = loop_->chosenGame();
    return chosen && *chosen == frame->gameId;
}

model::GameId Recorder::frameOrAdapterGame() const {
    if (const auto* frame = currentFrame()) {
        return frame->gameId;
    }
    return loop_ != nullptr ? loop_->activeAdapterGame() : currentSession_.gameId();
}

void Recorder::suppressAutoRecord(std::chrono::milliseconds hold) {
    autoRecordSuppressedUntil_ = now_() + hold;
}

bool Recorder::isAutoRecordSuppressed() {
    if (!autoRecordSuppressedUntil_) {
        return false;
    }
    // The end of the hold is still suppressed: a hold of 5 s set at 10 s lasts through 15 s, and
    // the first call after that clears it.
    if (now_() > *autoRecordSuppressedUntil_) {
        autoRecordSuppressedUntil_.reset();
        return false;
    }
    return true;
}

void Recorder::notifyRecordingBlocked(const RecordingRefusal& refusal) {
    const auto now = now_();
    const auto shown = noticeShownAt_.find(refusal.noticeTitle);
    // A notice held back does not move the stored time. Shown at 0 s, it is dropped at 3 s and
    // shown again at 5 s.
    if (shown != noticeShownAt_.end() && now - shown->second < kBlockedNoticeInterval) {
        return;
    }
    // The map keeps a view of the title and not its text, so a title must live as long as the
    // recorder.
    noticeShownAt_[refusal.noticeTitle] = now;
    screens_.showNotice(std::string(refusal.noticeTitle), std::string(refusal.noticeMessage));
}

bool Recorder::ensureStorageAvailableForRecording() {
    const auto path = store_.databasePath();
    if (!path || path->empty()) {
        // Without a path there is nothing to probe, and this does not stop the recording.
        return true;
    }
    try {
        probe_(*path);
        // A pass also takes back an earlier low-storage report. Any exception from the probe
        // refuses the start, but only an out-of-space error raises that report.
        store_.clearLowStorage();
        return true;
    } catch (...) {
        const auto error = std::current_exception();
        line("[Recording] Storage probe failed beside " + path->string() + ": " + errorText(error));
        if (isOutOfSpaceError(error)) {
            store_.reportLowStorage();
        }
        return false;
    }
}

void Recorder::startRecording(std::int64_t lapNumber) {
    if (!attached()) {
        return;
    }
    try {
        startRecordingNow(lapNumber);
    } catch (...) {
        report(std::current_exception(), "startRecording");
    }
}

void Recorder::startRecordingNow(std::int64_t lapNumber) {
    // Outside running play (no datagram yet, a menu or a pause, another game
    // last seen) nothing seen so far says which game, race or lap comes: the
    // recording waits for its first packet of running play and takes all of
    // it from there (beginAtRunningPlay), whatever lap number that shows.
    const bool running = inRunningPlay();
    // Without running play the game stays unknown, so the refusal test is skipped here and the
    // session below borrows the current session's game until a packet names the real one.
    const std::optional<model::GameId> known = running ? knownGame() : std::nullopt;
    if (known && !mayRecordGame(*known)) {
        return;
    }
    const model::GameId game = known.value_or(currentSession_.gameId());
    if (!ensureStorageAvailableForRecording()) {
        return;
    }

    // The refusals are all behind this point; clearing state any earlier would let a refused start
    // wipe what the last recording left.
    autoRecordSuppressedUntil_.reset();
    lapSink_.clearLastSavedLap();
    lapRewound_ = false;
    rulesSet_->recordingStarts();

    const auto created = toTimestamp(wallClock_());
    const telemetry::TelemetryFrame* frame = running ? currentFrame() : nullptr;
    const std::int64_t firstLap = firstLapNumber(frame, lapNumber);
    recordingGameId_ = known;
    // From idle, recordingActive_ is still false here, which is what makes setUpSession generate a
    // new session id.
    setUpSession(frame, game, firstLap, created);

    const double lapStart = frame != nullptr ? rulesFor(game).lapStartRaceTime(*frame) : 0.0;
    lapCheckpoint_ = lapStart;
    raceTimeCheckpoint_ = lapStart;
    packets_.clear();
    senderLock_.reset();
    // Must be set before the recording is raised, since awaitingRunningPlay() can be asked from
    // then on.
    awaitingRunningPlay_ = !running;
    lapsHandedOver_ = 0;
    metRunningPlay_ = false;
    otherGameHeard_.reset();
    otherSendersAtStart_ = loop_->otherSenderDatagrams();

    // Raised after the session, lap, checkpoints and buffer are set, because this call tells the
    // loop and the listener, which may read them at once.
    setRecordingActive(true);

    sectorsRecalculated_ = false;
    if (running) {
        line("[Recording] Started " + std::string(model::enumName(game)) + " session " +
             currentSession_.id.toHex() + " at lap " + std::to_string(firstLap));
    } else {
        line("[Recording] Started session " + currentSession_.id.toHex() +
             ": it takes its game and first lap from the next running play");
    }

    // With the game still unknown the question waits; beginAtRunningPlay asks it later.
    if (known && rulesFor(*known).asksSessionType()) {
        screens_.askSessionType(currentSession_.id);
    }
}

void Recorder::setUpSession(const telemetry::TelemetryFrame* frame, model::GameId game, std::int64_t firstLap,
                            model::Timestamp created) {
    // The session number source is optional, and without one the type is chosen from the frame
    // alone.
    const auto type = sessionTypeFor(frame, lmuSessionNumber_ ? lmuSessionNumber_() : std::nullopt);
    const SessionCarFields car = carFieldsFromFrame(frame);
    // A session set up again (at the recording's first running play) keeps
    // its id: the session-type question may already name it.
    const model::ObjectId id =
        recordingActive_ ? currentSession_.id : model::ObjectId::generate(wallClock_());
    model::FMSession session(id, userId_(), created, created, std::string(model::enumName(type)),
                             std::string(model::enumName(game)));
    session.carOrdinal = car.carOrdinal;
    session.carClass = car.carClass;
    session.carDriveTrainType = car.drivetrain;
    session.carPerformanceIndex = car.performanceIndex;
    session.startPosition = car.startPosition;
    // -1 marks an unknown track, which adoptTrackIfUnknown or a followed lap start can fill in
    // later.
    session.trackOrdinal = frame != nullptr ? frame->trackOrdinal : -1;
    if (frame != nullptr && frame->trackName && !frame->trackName->empty()) {
        session.name = *frame->trackName;
    }
    // The session is replaced before newLapRecord below, or the first lap would be linked to the
    // previous session.
    currentSession_ = std::move(session);
    currentSessionStored_ = false;

    recordedLaps_.clear();
    core_->resetForRecordingStart(firstLap);
    currentLap_ = newLapRecord(firstLap, created);
}

void Recorder::beginAtRunningPlay(const telemetry::TelemetryFrame& frame, RecordingRules& rules,
                                  const StoredPacket& stored) {
    awaitingRunningPlay_ = false;
    const model::GameId game = frame.gameId;
    recordingGameId_ = game;
    // A lap number below 1 is raised to 1, so a packet showing lap 0 starts the recording at lap
    // 1.
    const std::int64_t firstLap = std::max<std::int64_t>(rules.lapNumberOf(frame, stored), 1);
    // The recording is already active, so the session keeps the id it got at the start while its
    // game, car, track and first lap are set anew from this frame.
    setUpSession(&frame, game, firstLap, toTimestamp(wallClock_()));
    rules.recordingStarts();
    lapCheckpoint_ = rules.lapStartRaceTime(frame);
    raceTimeCheckpoint_ = lapCheckpoint_;
    packets_.clear();
    line("[Recording] Running play of " + std::string(model::enumName(game)) + ": session " +
         currentSession_.id.toHex() + " records from lap " + std::to_string(firstLap));
    if (rules.asksSessionType()) {
        screens_.askSessionType(currentSession_.id);
    }
}

void Recorder::updateCurrentSessionType(model::SessionType type) {
    updateCurrentSessionSafely([type](model::FMSession& session) { session.setSessionType(type); });
}

void Recorder::setFinalLapSectors(const std::array<double, 3>& sectors) {
    if (core_ != nullptr) {
        core_->setFinalLapSectors(sectors);
    }
}

std::optional<live::DatagramSender> Recorder::lockedSender() const {
    return recordingActive_ ? senderLock_ : std::nullopt;
}

void Recorder::lockSender(const live::DatagramSender& sender) {
    // The first sender keeps the lock until the recording ends; later calls change nothing.
    // followSender is the one that replaces it.
    if (!recordingActive_ || senderLock_) {
        return;
    }
    senderLock_ = sender;
    line("[Recording] Taking datagrams from " + sender.text() + " only while recording");
}

void Recorder::followSender(const live::DatagramSender& sender) {
    if (!recordingActive_) {
        return;
    }
    senderLock_ = sender;
}

// ---- Laps and resets ----

LapRecordingBuffers Recorder::takeLapRecordingBuffers() {
    LapRecordingBuffers buffers{.packets = std::move(packets_)};
    // A moved-from buffer has no state to rely on, so a fresh one is put in its place for the next
    // lap.
    packets_ = LapPacketBuffer{};
    return buffers;
}

void Recorder::newLap(std::int64_t lapNumber) {
    try {
        core_->startNewLapSeries();
        currentLap_ = newLapRecord(lapNumber, toTimestamp(wallClock_()));
        // The rules get the new record, so a type they set, such as an out-lap, lands on the lap
        // being opened and not on the finished one. If a step here throws, the later ones do not
        // run and the error is reported.
        rulesFor(currentSession_.gameId()).lapOpened(currentLap_);
        core_->resetLapTelemetrySamples();
        packets_.clear();
    } catch (...) {
        report(std::current_exception(), "newLap");
    }
}

void Recorder::resetSessionIfNewLap(bool reset) {
    if (!attached()) {
        return;
    }
    const auto* frame = currentFrame();
    const std::int64_t lastLapNumber = frame != nullptr ? frame->lapNumber : -1;
    if (!reset && !rulesFor(frameOrAdapterGame()).detectsRestartByLapNumber()) {
        return;
    }
    const std::int64_t lapNumber = core_->state().lap.currentLapNumber;
    // A restart shows as a core back on lap 0 or 1 while the latest frame is beyond lap 2: frame
    // lap 7 with core lap 1 counts, frame lap 2 does not. Without a frame the -1 never passes.
    const bool restarted = !firstLap_ && lastLapNumber > 2 && (lapNumber == 0 || lapNumber == 1);
    if (lapNumber == 1 && lastLapNumber > 2 && !reset) {
        line("[F1 Session?] lapNumber=" + std::to_string(lapNumber) +
             ", lastLapNumber=" + std::to_string(lastLapNumber) + ", firstLap=" + boolText(firstLap_) +
             " \u2192 sessionRestarted=" + boolText(restarted));
    }
    if (!reset && !restarted) {
        return;
    }
    line("[Session Reset] Triggered! reset=" + boolText(reset) + ", sessionRestarted=" + boolText(restarted) +
         ", lastLapNumber=" + std::to_string(lastLapNumber) + ", firstLap=" + boolText(firstLap_) +
         ", lapNumber=" + std::to_string(lapNumber) + " - THIS WILL RESET DELTA REFERENCES!");

    // This also keeps a detected restart from firing again on the following calls, until
    // markLapUnderway clears it.
    firstLap_ = true;
    // The laps already saved stay in the database; only this list forgets them.
    recordedLaps_.clear();
    raceTimeCheckpoint_ = 0.0;
    rulesSet_->sessionReset();
    core_->resetForNewSession();
    core_->resetLapCompletionState();
    line("[Session Reset] maxSpeed reset to 0");
    loop_->resetSnapshotValues();
    sectorsRecalculated_ = false;
    // Only a forced reset sets the lap total and the starting tire here; a restart found by lap
    // number skips this.
    if (reset) {
        loop_->setTotalLaps(1);
        loop_->setStartingTire(std::nullopt);
    }
}

void Recorder::resetLapVariables() {
    if (!attached()) {
        return;
    }
    // Clears values of the lap only: its buffered packets, its record and the race-time checkpoint
    // stay.
    core_->resetLapValues();
    lapCheckpoint_ = 0.0;
    lapRewound_ = false;
    rulesSet_->lapValuesReset();
}

void Recorder::report(std::exception_ptr error, const char* operation) const {
    reporter_->captureException(
        std::move(error), model::CrashContext{"recorder", nlohmann::ordered_json{{"operation", operation}}});
}

} // namespace halvex::recording

/*
 * Runs the main window's data side by turning settings changes, sign-in, sign-out and close into
 * ordered calls on the live engine, forwarder, overlay child, recorder and database face. Sign-out
 * and the window's close share one bounded wait for the recorder's saves, then part into their own
 * finishing steps. Late answers are sorted out by flags and two counters, one for database opens
 * and one for waits. Failures of a collaborator are mostly caught and reported where they occur,
 * so that the steps after them still run.
 */
#include "app/controllers/data_controller.h"

#include "app/logging.h"
#include "model/game_connection_settings.h"

#include <charconv>
#include <string>
#include <utility>

namespace halvex::app {

namespace {

// A port as the settings hold it: the text of a whole number in 1..65535.
std::optional<std::int64_t> parsePort(const std::string& text) {
    std::int64_t port = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign, and `last` must reach the end of the
    // text: " 5300", "+5300" and "5300x" all give nothing. "70000" parses whole and is turned down
    // by the range check.
    const auto [last, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || last != end || text.empty() ||
        !model::isValidPort(model::GameId::forzaMotorsport, port)) {
        return std::nullopt;
    }
    return port;
}

} // namespace

// `recording` is borrowed, not owned, so it must outlive the controller. The null object in its
// place lets the rest of the class call recording_ without a null check.
DataController::DataController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , settings_(dependencies.live.settings)
    , reporter_(dependencies.live.reporter)
    , clock_(dependencies.live.clock)
    , forwarder_(std::move(dependencies.forwarder))
    , overlay_(std::move(dependencies.overlay))
    , engine_(std::move(dependencies.live))
    , store_(std::move(dependencies.store))
    , makeStore_(std::move(dependencies.makeStore))
    , storeDropped_(std::move(dependencies.storeDropped))
    , recording_(dependencies.recording != nullptr ? dependencies.recording : &nullRecording_) {
    engine_.telemetryReceivingChanged = [this](bool receiving) { emit telemetryReceivingChanged(receiving); };
    engine_.raceOnChanged = [this](bool on) { emit raceOnChanged(on); };
    engine_.activeConnectionGameChanged = [this] { emit activeConnectionGameChanged(); };
    engine_.autoDetectEnabledChanged = [this](bool enabled) { emit autoDetectEnabledChanged(enabled); };
    saveWaitTimer_ = clock_->createTimer();
    // The overlay child's back-channel poll follows the race.
    if (overlay_) {
        connect(this, &DataController::raceOnChanged, overlay_.get(), &OverlayProcess::raceOnChanged);
    }
}

DataController::~DataController() {
    *alive_ = false;
    // Does nothing when the window's close has already run. Callbacks still queued for a close or
    // a release are not called from here.
    onClose();
}

std::optional<std::filesystem::path> DataController::databaseFile() const {
    // dbInitialized_ stays true after onClose, so closed_ has to be tested as well.
    if (!dbInitialized_ || closed_) {
        return std::nullopt;
    }
    return (store_ ? *store_ : static_cast<const StoreFace&>(nullStore_)).databaseFile();
}

QString DataController::activeConnectionGameName() const {
    return QString::fromUtf8(model::enumName(activeConnectionGame()).data());
}

void DataController::onInit() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // Set without udpPortChanged; until this line udpPort reads 0. A missing or unusable text
    // gives 5300.
    udpPort_ = parsePort(settings_->updPort()).value_or(kDefaultUdpPort);
    udpPortSubscription_ = settings_->storage().listen(
        "updPort", [this](const std::optional<model::Box::Json>& value) { onUdpPortSetting(value); });
    if (forwarder_) {
        forwardingSubscription_ = settings_->storage().listen(
            "udpForwarding", [this](const std::optional<model::Box::Json>& value) {
                try {
                    // Only a stored boolean true turns forwarding on; a removed value or one of
                    // another type counts as off.
                    forwarder_->forwardingChanged(value && value->is_boolean() && value->get<bool>());
                } catch (...) {
                    report(std::current_exception());
                }
            });
    }
}

std::vector<std::uint16_t> DataController::listeningPorts() const {
    std::vector<std::uint16_t> ports;
    for (const auto game : model::enumValues<model::GameId>()) {
        const auto port = engine_.getConnectionSettings(game).port;
        if (port >= 1 && port <= 65535) {
            ports.push_back(static_cast<std::uint16_t>(port));
        }
    }
    // The bound port may differ from the configured ones, for instance between a settings change
    // and the restart of the socket. It can also repeat one of them, so the list may hold
    // duplicates.
    if (const auto bound = engine_.source().boundPort()) {
        ports.push_back(*bound);
    }
    return ports;
}

std::optional<std::string> DataController::refuseForwardTarget(const model::UdpTarget& target) const {
    std::vector<std::uint16_t> ports = listeningPorts();
    for (std::uint16_t own = kFirstOwnPort; own <= kLastOwnPort; ++own) {
        ports.push_back(own);
    }
    const auto refusal = checkForwardTarget(target.ip, target.port, ports, isThisMachine);
    if (refusal == TargetRefusal::none) {
        return std::nullopt;
    }
    return refusalMessage(refusal, target.ip, target.port);
}

void DataController::onUdpPortSetting(const std::optional<model::Box::Json>& value) {
    try {
        // Only a whole number in 1..65535 is a port: "abc", "0", "-5" or
        // "70000" change nothing, and never restart the socket.
        const std::string text = value && value->is_string() ? value->get<std::string>() : std::string();
        const auto port = parsePort(text);
        if (!port) {
            qCInfo(lcConnection).noquote() << "[DataController] ignoring the port setting" << text.c_str();
            return;
        }
        // The shown port and the engine's port are compared separately, because either may already
        // hold the new value. With both at 5300, "5301" updates the two and signals once; the same
        // text again changes nothing and leaves the socket alone.
        if (*port != udpPort_) {
            udpPort_ = *port;
            emit udpPortChanged();
        }
        const auto current = engine_.getConnectionSettings(model::GameId::forzaMotorsport);
        if (current.port == *port) {
            return;
        }
        updateConnectionSettings(model::GameId::forzaMotorsport, current.copyWith(*port));
        // Before the start-up has opened the source, the start reads the new port.
        if (engine_.sourceStarted() &&
            (activeConnectionGame() == model::GameId::forzaMotorsport || autoDetectEnabled())) {
            engine_.restartTelemetry();
        }
    } catch (...) {
        report(std::current_exception());
    }
}

bool DataController::updateConnectionSettings(model::GameId game,
                                              const model::GameConnectionSettings& settings) {
    const bool taken = engine_.updateConnectionSettings(game, settings);
    if (taken) {
        // A changed port can turn a stored target into a loop or free a paused one, so the check
        // follows every accepted change.
        recheckForwardTargets();
    }
    return taken;
}

void DataController::recheckForwardTargets() {
    if (!forwarder_) {
        return;
    }
    const std::vector<std::string> paused = forwarder_->recheckTargets();
    QStringList fresh;
    std::set<std::string> now(paused.begin(), paused.end());
    for (const auto& target : now) {
        // Only targets absent from the last result are announced. If A was paused and now A and B
        // are, the signal carries B alone; a target that was freed and is paused again later is
        // announced again.
        if (!pausedTargets_.contains(target)) {
            fresh << QString::fromStdString(target);
        }
    }
    pausedTargets_ = std::move(now);
    if (!fresh.isEmpty()) {
        qCWarning(lcShell).noquote() << "[DataController] forwarding paused for"
                                     << fresh.join(QStringLiteral(", "))
                                     << ": this computer listens on that port now";
        emit forwardTargetsPaused(fresh);
    }
}

void DataController::setCurrentUser(const model::HXUser& user) {
    user_ = user;
    engine_.setCurrentUser(user);
}

void DataController::initDb(const model::HXUser& user) {
    // Comes before the guard, so a repeated call still replaces the user here and in the engine.
    setCurrentUser(user);
    if (dbRequested_ || closing_ || releasing_) {
        return;
    }
    // Set before anything is emitted or opened, so a nested initDb from a slot stops at the guard.
    dbRequested_ = true;
    // A face given at construction serves the first sign-in; finishRelease drops it, so the next
    // sign-in gets one from makeStore_. If that throws, store_ stays null and the null face is
    // opened below.
    if (!store_ && makeStore_) {
        try {
            store_ = makeStore_();
        } catch (...) {
            report(std::current_exception());
        }
    }
    emit userDataOpened();
    try {
        if (overlay_ && settings_->overlay()) {
            overlay_->initOverlay(false);
        }
    } catch (...) {
        report(std::current_exception());
    }
    StoreFace& store = store_ ? *store_ : nullStore_;
    // Each open keeps its own number. If open 1 is still pending when a release raises the counter
    // to 2, its late answer no longer matches and cannot mark a later user's database as open.
    const int generation = ++openGeneration_;
    store.open(user, [this, generation, alive = std::weak_ptr<bool>(alive_)](std::exception_ptr error) {
        // The alive test must come first: the others read members through `this`, which may be
        // gone by then.
        if (alive.expired() || closing_ || generation != openGeneration_ || !dbRequested_) {
            return;
        }
        if (error) {
            // Reported by the face; the live screens still work without it.
            qCWarning(lcShell) << "[DataController] the database did not open";
        } else {
            dbInitialized_ = true;
        }
        dbOpenEnded_ = true;
        setupRealtimeComponents();
        emit databaseOpenEnded();
    });
}

void DataController::closeForExit(std::function<void()> closed) {
    if (closed) {
        closedCallbacks_.push_back(std::move(closed));
    }
    if (closed_) {
        finishClose();
        return;
    }
    // A close is already waiting, so the callback queued above is enough; a second wait would
    // start the time limit again.
    if (saving_ && !releasing_) {
        return;
    }
    if (releasing_) {
        // The close takes over the release's wait; whoever waited for the
        // release is answered at the close.
        releasing_ = false;
        for (auto& callback : std::exchange(releasedCallbacks_, {})) {
            closedCallbacks_.push_back(std::move(callback));
        }
    }
    // Starts a new wait with a full kSaveWait. The generation it takes makes the release's pending
    // save answer stale.
    awaitSaves("the window closes", &DataController::finishClose);
}

void DataController::releaseUser(std::function<void()> released) {
    if (released) {
        releasedCallbacks_.push_back(std::move(released));
    }
    if (releasing_) {
        return;
    }
    // closing_ is set only in onClose, so during the close's wait it is saving_ that shows a close
    // is under way.
    if (closing_ || saving_) {
        // The window is closing: its close ends everything and answers.
        for (auto& callback : std::exchange(releasedCallbacks_, {})) {
            closedCallbacks_.push_back(std::move(callback));
        }
        if (closed_) {
            finishClose();
        }
        return;
    }
    releasing_ = true;
    awaitSaves("the user signs out", &DataController::finishRelease);
}

void DataController::awaitSaves(const char* occasion, void (DataController::*then)()) {
    saving_ = true;
    emit savingChanged();
    try {
        // The recording is stopped before whenSaved is asked, so that the saves this stop causes
        // can be part of the wait.
        if (recording_->recordingActive()) {
            qCInfo(lcShell) << "[DataController]" << occasion << "during a recording: stopping it";
            recording_->stopRecording();
        }
    } catch (...) {
        report(std::current_exception());
    }
    // Whichever comes first: every save in, or the wait running out; an
    // answer of an earlier wait is ignored.
    const int wait = ++waitGeneration_;
    // Started before whenSaved, which might answer at once: the finishing step then finds a
    // running timer to stop.
    saveWaitTimer_->start(kSaveWait, [this, then] {
        qCWarning(lcShell) << "[DataController] the last saves did not finish within" << kSaveWait.count()
                           << "s; going on anyway";
        reporter_->captureMessage("the lap writer did not finish its saves in time",
                                  model::CrashLevel::warning);
        (this->*then)();
    });
    try {
        recording_->whenSaved([this, then, wait, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired() && wait == waitGeneration_) {
                (this->*then)();
            }
        });
    } catch (...) {
        // With no answer to expect, the finishing step runs now instead of after the full time
        // limit.
        report(std::current_exception());
        (this->*then)();
    }
}

void DataController::finishRelease() {
    if (!releasing_) {
        // Answered already (the wait ran out first, or the close took over).
        return;
    }
    releasing_ = false;
    saveWaitTimer_->stop();
    // The writer ends before the store closes, as its connection goes to the same database file.
    // Each step has its own try, so a failure in one does not leave the others running.
    try {
        recording_->shutdownWriter();
    } catch (...) {
        report(std::current_exception());
    }
    try {
        if (overlay_) {
            overlay_->shutdownOverlayForUpdate();
        }
    } catch (...) {
        report(std::current_exception());
    }
    try {
        if (store_) {
            store_->close();
        }
    } catch (...) {
        report(std::current_exception());
    }
    if (store_) {
        // Called while the face still exists, so whoever holds a pointer to it can let go before
        // the reset.
        if (storeDropped_) {
            storeDropped_();
        }
        store_.reset();
    }
    // Clearing these flags lets the next initDb pass its guard and open a database for the next
    // user.
    dbRequested_ = false;
    dbInitialized_ = false;
    dbOpenEnded_ = false;
    ++openGeneration_;
    if (saving_) {
        saving_ = false;
        emit savingChanged();
    }
    // The list is emptied before the calls, so a callback may start a new sign-in or release
    // without disturbing this loop.
    for (auto& callback : std::exchange(releasedCallbacks_, {})) {
        callback();
    }
}

// May run again, for example when the saves finish after the time limit. onClose then returns
// early and the callback list is empty, so nobody is answered twice.
void DataController::finishClose() {
    if (releasing_) {
        return;
    }
    saveWaitTimer_->stop();
    onClose();
    if (saving_) {
        saving_ = false;
        emit savingChanged();
    }
    auto callbacks = std::move(closedCallbacks_);
    closedCallbacks_.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

void DataController::onClose() {
    if (closed_) {
        return;
    }
    // Both flags go up before any work, so a nested call returns at once and a database open that
    // answers from now on is ignored.
    closed_ = true;
    closing_ = true;
    saveWaitTimer_->stop();
    udpPortSubscription_.cancel();
    try {
        recording_->shutdownWriter();
    } catch (...) {
        report(std::current_exception());
    }
    // Cancelled before the forwarder shuts down, so a later settings change cannot start its
    // worker again.
    forwardingSubscription_.cancel();
    try {
        if (forwarder_) {
            forwarder_->shutdown();
        }
        if (overlay_) {
            overlay_->shutdownOverlayForUpdate();
        }
    } catch (...) {
        report(std::current_exception());
    }
    // The engine closes after its neighbours have been told to stop, and the database goes last.
    // Unlike a release, the face is only closed here, and storeDropped_ is not called.
    engine_.close();
    try {
        if (store_) {
            store_->close();
        }
    } catch (...) {
        report(std::current_exception());
    }
}

void DataController::report(std::exception_ptr error) {
    qCWarning(lcShell).noquote() << "[DataController]" << QString::fromStdString(model::describeError(error));
    reporter_->captureException(error);
}

} // namespace halvex::app

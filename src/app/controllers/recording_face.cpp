/*
 * Wires the recorder, lap saver, lap writer and debug log together and turns what they report into
 * Qt signals. Laps go from the recorder to the saver and on to the writer, whose answers are
 * posted back to this object's event loop; after each one, callbacks waiting for an idle writer
 * get their chance to run. The parts hold raw pointers to one another, so the order of
 * construction matters, and attach() must follow to give them an engine.
 */
#include "app/controllers/recording_face.h"

#include "app/live/live_engine.h"
#include "app/logging.h"
#include "library/lap_preparation.h"
#include "model/required.h"
#include "recording/lap_sectors.h"
#include "recording/save_notices.h"
#include "shell/connection_screen_rules.h"
#include "store/database.h"
#include "store/lap_recovery.h"

#include <utility>

#include <QMetaObject>

namespace halvex::app {

namespace {

constexpr const char* kOwner = "RecordingFace";

QString hex(const model::ObjectId& id) {
    return QString::fromStdString(id.toHex());
}

QString gameName(model::GameId game) {
    const auto name = shell::gameDisplayName(game);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The database as the recorder sees it. Laps reach the file through the lap
// writer; the main window's own handle joins with the store face, so until
// then a stored session is never changed from here.
class RecordingFace::Store final : public recording::RecordingStore {
public:
    explicit Store(RecordingFace& face)
        : face_(face) {}

    // Asks the callback afresh each time, so a database opened after construction is picked up
    // without rewiring.
    std::optional<std::filesystem::path> databasePath() const override {
        return face_.databaseFile_ ? face_.databaseFile_() : std::nullopt;
    }
    bool closingOrRestoring() const override { return false; }
    bool canUseNow() const override { return false; }
    bool queueSessionUpdate(const model::ObjectId&, std::function<void(model::FMSession&)>) override {
        return false;
    }
    void reportLowStorage() override { emit face_.lowStorageChanged(true); }
    void clearLowStorage() override { emit face_.lowStorageChanged(false); }
    std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>& laps) const override {
        return library::bestSectorsOfSession(laps);
    }

private:
    RecordingFace& face_;
};

class RecordingFace::Screens final : public recording::RecordingScreens {
public:
    explicit Screens(RecordingFace& face)
        : face_(face) {}

    void showNotice(const std::string& title, const std::string& message) override {
        emit face_.noticeRequested(QString::fromStdString(title), QString::fromStdString(message));
    }
    void askSessionType(const model::ObjectId& sessionId) override {
        emit face_.sessionTypeRequested(hex(sessionId));
    }
    // Its notice, with the way to the session's laps, is the sessions
    // library's (it listens to sessionSaved).
    void showSessionSaved(const model::ObjectId& sessionId) override {
        emit face_.sessionSaved(hex(sessionId));
    }
    // One failure gives a log line and two signals: lapNotSaved with the number alone, and a
    // notice whose text depends on the cause and on `kept`.
    void showLapNotSaved(std::int64_t lapNumber, model::SaveFailure failure, bool kept) override {
        qCWarning(lcTelemetry).noquote() << "[Recording] lap" << lapNumber << "was not saved"
                                         << (kept ? "now; it is kept for the next open of the database" : "");
        emit face_.lapNotSaved(lapNumber);
        notice(recording::lapNotSavedNotice(failure, kept));
    }
    void showSessionNotConfirmed(const model::ObjectId& sessionId, model::SaveFailure failure) override {
        emit face_.sessionNotConfirmed(hex(sessionId));
        notice(recording::sessionNotConfirmedNotice(failure));
    }
    void showNothingRecorded(const recording::NothingRecorded& what) override {
        QVariantMap params;
        params.insert(QStringLiteral("heardFrom"), QString::fromStdString(what.heardFrom));
        params.insert(QStringLiteral("takenFrom"), QString::fromStdString(what.takenFrom));
        if (what.game) {
            params.insert(QStringLiteral("game"), gameName(*what.game));
        }
        notice(recording::nothingRecordedNotice(what.reason), params);
    }
    void notice(const recording::SaveNotice& notice, const QVariantMap& params = {}) {
        emit face_.noticeRequested(
            QString::fromUtf8(notice.title.data(), static_cast<qsizetype>(notice.title.size())),
            QString::fromUtf8(notice.message.data(), static_cast<qsizetype>(notice.message.size())), params);
    }

private:
    RecordingFace& face_;
};

// The returned functions read `core_` when they are called: the constructor builds them while it
// is still null, and a later attach() takes effect without rebuilding them. They capture `this`,
// so they must not outlive the face.
recording::SectorDerivation RecordingFace::sectorDerivation() {
    // Sector ends where the game gives them (the live core's lap progress),
    // else the thirds of the track.
    const auto boundaries = [this]() -> recording::SectorBoundaries {
        // Before attach() there is no live core, so no sector ends from the game are passed on.
        if (core_ == nullptr) {
            return {};
        }
        const auto& lap = core_->state().lap;
        return {.sector1End = lap.sector1EndDistance, .sector2End = lap.sector2EndDistance};
    };
    const auto asList = [](const recording::SectorTimes& sectors) {
        return std::vector<double>(sectors.begin(), sectors.end());
    };
    return {.fromTelemetry =
                [boundaries, asList](const model::LapTelemetry& lap, double lengthKm) {
                    return asList(recording::deriveLapSectorsFromTelemetry(lap, lengthKm, boundaries()));
                },
            .fromTelemetryThirds =
                [asList](const model::LapTelemetry& lap, double lengthKm) {
                    // Takes no boundaries, so this one uses thirds even when the game gives sector
                    // ends.
                    return asList(recording::deriveLapSectorsFromTelemetryThirds(lap, lengthKm));
                },
            .repair =
                [boundaries, asList](std::vector<double> sectors, const model::LapTelemetry& lap,
                                     double lapTime, double lengthKm) {
                    return asList(
                        recording::repairLapSectorsIfNeeded(sectors, lap, lapTime, lengthKm, boundaries()));
                }};
}

RecordingFace::RecordingFace(Dependencies d, QObject* parent)
    : QObject(parent) {
    // The debug log, saver and recorder keep referring to this object, so the settings store must
    // outlive the face.
    auto& settings = model::required(d.settings, kOwner, "the settings store");
    auto reporter = model::required(std::move(d.reporter), kOwner, "a crash reporter");
    auto clock = model::required(std::move(d.clock), kOwner, "a clock");
    // The check takes a pointer, so the function's address is passed when it is set and null when
    // it is empty.
    model::required(d.userId ? &d.userId : nullptr, kOwner, "the user's id");
    auto wallClock = d.wallClock ? d.wallClock : [] { return std::chrono::system_clock::now(); };

    databaseFile_ = std::move(d.databaseFile);
    store_ = std::make_unique<Store>(*this);
    screens_ = std::make_unique<Screens>(*this);
    // `enabled` asks the settings each time it is called, so a changed setting needs no new log.
    debugLog_ = std::make_unique<recording::PersistenceDebugLog>(recording::PersistenceDebugLog::Options{
        .dataFolder = d.dataFolder,
        .enabled = [&settings] { return settings.persistenceDebugLogging(); },
        .reporter = reporter,
        .makeTimer = liveTimerFactory(clock),
        .now = wallClock});
    // With the defaults a refused write is first tried again after 500 ms, and the pause is
    // limited to 15 seconds. `closeBound` limits the wait in close() to 10 seconds, and
    // `queueBound` works out at 268,435,456.
    writer_ = std::make_unique<store::LapWriter>(store::LapWriterOptions{
        // The worker's answers come back through this object's event loop.
        .post =
            [this](std::function<void()> task) {
                // Queued, so the task runs later on the face's thread and not on the worker's.
                // With `this` as the context object, Qt drops calls still queued when the face is
                // destroyed.
                QMetaObject::invokeMethod(
                    this,
                    [this, task = std::move(task)] {
                        // The answer runs first: it may be the one that leaves the writer idle,
                        // and the check after it must see that.
                        task();
                        runSavedCallbacksIfIdle();
                    },
                    Qt::QueuedConnection);
            },
        .backpressure =
            [log = debugLog_.get()](std::string_view event, std::size_t pending) {
                log->log(event, {{"pendingJobs", pending}});
            },
        .open =
            [reporter, busy = d.busyTimeout](const std::filesystem::path& path) {
                // `busy` and `reporter` are captured by copy because `d` no longer exists when a
                // database is opened later.
                store::OpenOptions options;
                options.busyTimeout = busy;
                return std::make_unique<store::Database>(path, reporter, options);
            },
        .closeBound = std::chrono::seconds(10),
        .reporter = reporter,
        .recoveryFolder = d.dataFolder / store::kRecoveryFolderName,
        .queueBound = std::size_t{256} * 1024 * 1024,
        .firstRetryPause = d.firstRetryPause,
        .maxRetryPause = std::chrono::seconds(15),
        // Laps wait for a database another program holds (or
        // for space): the user hears it once per stretch.
        .waiting =
            [this](model::SaveFailure failure) {
                if (failure != model::SaveFailure::none) {
                    screens_->notice(recording::lapsWaitingNotice(failure));
                }
            },
        .retrying = {},
        .keptStored =
            [this](std::size_t stored) {
                qCInfo(lcTelemetry) << "[Recording] stored" << stored << "laps kept by an earlier run";
                screens_->notice(recording::keptLapsStoredNotice());
            },
        .journaled = {}});
    saver_ =
        std::make_unique<recording::LapSaver>(recording::LapSaverDependencies{.writer = writer_.get(),
                                                                              .store = store_.get(),
                                                                              .screens = screens_.get(),
                                                                              .debugLog = debugLog_.get(),
                                                                              .settings = &settings,
                                                                              .reporter = reporter,
                                                                              .wallClock = wallClock});
    // Made last because it needs the saver as its lap sink, as the saver needed the writer.
    // Members are destroyed in reverse order of declaration, so the recorder also goes before the
    // parts it points to.
    recorder_ = std::make_unique<recording::Recorder>(
        recording::RecorderDependencies{.settings = &settings,
                                        .reporter = reporter,
                                        .wallClock = wallClock,
                                        .now = [clock] { return clock->now(); },
                                        .userId = d.userId,
                                        .store = store_.get(),
                                        .screens = screens_.get(),
                                        .lapSink = saver_.get(),
                                        .debugLog = debugLog_.get(),
                                        .f1Warnings = &f1Warnings_,
                                        .sectors = sectorDerivation(),
                                        .probe = {},
                                        .log = logTo(lcTelemetry)});
    recorder_->recordingActiveChanged = [this](bool active) { emit recordingActiveChanged(active); };
}

// Runs before any member is destroyed, so the writer drains while the saver, screens and log still
// exist.
RecordingFace::~RecordingFace() {
    close();
}

void RecordingFace::startRecording() {
    recorder_->startRecording(0);
}

// Hands out pointers into the engine, which must stay alive while they are used. Setting `core_`
// lets the sector derivation use the game's own sector ends.
void RecordingFace::attach(LiveEngine& engine) {
    recorder_->attach({.core = &engine.core(),
                       .loop = &engine.loop(),
                       .rules = &engine.rules(),
                       .pmr = &engine.pmrControl(),
                       .forzaAdapter = engine.forzaMotorsportAdapter(),
                       .lmuSessionNumber = {}});
    saver_->attach(*recorder_, engine.core(), engine.loop());
    core_ = &engine.core();
}

// The destructor calls this again after an explicit close. The last step runs waiting callbacks
// directly if nothing is pending, without relying on another turn of the event loop.
void RecordingFace::close() {
    if (writer_) {
        writer_->close();
    }
    runSavedCallbacksIfIdle();
}

void RecordingFace::storeKeptLaps(const std::filesystem::path& database) {
    writer_->storeKeptLaps(database);
}

bool RecordingFace::recordingActive() const {
    return recorder_->recordingActive();
}

void RecordingFace::stopRecording() {
    recorder_->stopRecording();
}

// Runs `saved` before returning when the writer has nothing pending; otherwise it stays queued. If
// pendingJobs() is still 1 after an answer it keeps waiting, and at 0 it runs.
void RecordingFace::whenSaved(std::function<void()> saved) {
    if (!saved) {
        return;
    }
    savedCallbacks_.push_back(std::move(saved));
    runSavedCallbacksIfIdle();
}

// Tells the writer to finish and runs no callbacks itself; those still come from the posted
// answers or close().
void RecordingFace::shutdownWriter() {
    writer_->finish();
}

void RecordingFace::runSavedCallbacksIfIdle() {
    // Every lap job and session save is answered when the writer has none
    // open: the saver's answers run inside the writer's delivery.
    if (savedCallbacks_.empty() || writer_->pendingJobs() > 0) {
        return;
    }
    // The list is moved out first, so a callback may call whenSaved() without disturbing this
    // loop. If the writer is still idle, the new callback runs at once, ahead of those left in the
    // local list.
    auto callbacks = std::move(savedCallbacks_);
    savedCallbacks_.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

void RecordingFace::answerSessionType(const QString& sessionId, const QString& type) {
    const auto parsedType = model::enumFromName<model::SessionType>(type.toStdString());
    const auto parsedId = model::ObjectId::fromHex(sessionId.toStdString());
    // Both must parse: a known type with a malformed id, or the reverse, is logged and stores
    // nothing.
    if (!parsedType || !parsedId) {
        qCWarning(lcTelemetry).noquote()
            << "[Recording] ignoring the session-type answer" << type << "for" << sessionId;
        return;
    }
    saver_->storeSessionType(*parsedId, *parsedType);
}

} // namespace halvex::app

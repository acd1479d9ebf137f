#pragma once

// The recorder's face in the application: it owns the recorder, lap saving
// and the lap writer (its worker thread answers through this object's event
// loop), the persistence debug log, and turns the recorder's screen requests
// into signals the screens show (the blocked-start notices, the session-type
// question, the saved and failure notices).
//
// Two-step set-up, as the recorder's: the face is made before the live
// engine (which takes its recorder as a neighbour) and attached to the
// engine once that exists. It is the data controller's close path
// (RecordingShutdown): its owner keeps it alive until the data controller
// has gone.
//
// The session-type question: sessionTypeRequested asks it for a session just
// started; answerSessionType stores the answer without waiting, on the
// recording's copy and, behind the session's lap jobs, in the database.
//
// Every outcome of a save that went wrong is a notice (noticeRequested, text
// keys of recording/save_notices.h): a lap not stored with its cause and
// whether it is kept for the next open (store/lap_recovery.h; kept laps live
// in the data folder's "lap_recovery"), laps waiting for the database, a
// session not confirmed; and the kept laps stored once a database opened
// (storeKeptLaps). The saved session is sessionSaved: the sessions
// library shows its notice, whose button opens the session's laps.
//
// Main thread only.

#include "app/controllers/recording_shutdown.h"
#include "app/live/live_clock.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "recording/f1_track_limit_warnings.h"
#include "recording/lap_saver.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "recording/recording_ports.h"
#include "store/lap_writer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace halvex::app {

class LiveEngine;

class RecordingFace : public QObject, public RecordingShutdown {
    Q_OBJECT

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // required
        std::filesystem::path dataFolder{};             // required: the debug log's folder
        // The database file laps are stored in, asked for at each lap (the
        // store face's once it has opened); empty or none: no lap is stored
        // (each lap's failure is told and reported).
        std::function<std::optional<std::filesystem::path>()> databaseFile{};
        // Required: the signed-in user's id.
        std::function<std::string()> userId{};
        std::function<std::chrono::system_clock::time_point()> wallClock{}; // empty: the system clock
        // How long a lap's write waits for another connection, and the first
        // pause before a write the database refused is tried again (tests
        // make them short).
        std::chrono::milliseconds busyTimeout{5000};
        std::chrono::milliseconds firstRetryPause{500};
    };

    explicit RecordingFace(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingFace() override; // drains the lap writer

    recording::Recorder& recorder() { return *recorder_; }
    const recording::Recorder& recorder() const { return *recorder_; }
    store::LapWriter& lapWriter() { return *writer_; }
    // Lap saving, for the copy of the last saved lap.
    const recording::LapSaver& lapSaver() const { return *saver_; }
    // The persistence debug log (the session debug snapshot's folder and line).
    recording::PersistenceDebugLog& persistenceDebugLog() { return *debugLog_; }
    // Laps and session saves sent to the writer and not answered yet: the
    // recording page says "saving" while there are any.
    std::size_t pendingLapSaves() const { return writer_->pendingJobs(); }

    // The engine's parts the recorder works on.
    void attach(LiveEngine& engine);
    // The user's start of a recording, the one start of every screen, the
    // hotkey and the overlay's command: the recorder numbers the first lap
    // from the game's running play (a start outside it waits for it).
    void startRecording();
    // Stores every queued lap (within the writer's bound) and stops the
    // worker; blocks for at most that bound. The destructor's.
    void close();
    // The store face's open: the laps kept in the data folder go into
    // `database` through the lap writer, waiting for it as laps do.
    void storeKeptLaps(const std::filesystem::path& database);

    // RecordingShutdown: the data controller's close.
    bool recordingActive() const override;
    void stopRecording() override;
    void whenSaved(std::function<void()> saved) override;
    void shutdownWriter() override;
    // The registry's close hook: the writer is told to finish.
    void onClose() { shutdownWriter(); }

public slots:
    // The answer to sessionTypeRequested: `type` is a session type's name
    // ("race", "sprint", "practice", "qualy", "timeTrial", "aiRace"); an
    // unknown name or session id changes nothing.
    void answerSessionType(const QString& sessionId, const QString& type);

signals:
    // Text keys; `params` fill the message's placeholders ("@name"), none for most.
    void noticeRequested(const QString& title, const QString& message, const QVariantMap& params = {});
    void sessionTypeRequested(const QString& sessionId);
    void sessionSaved(const QString& sessionId);
    void lapNotSaved(qint64 lapNumber);
    void sessionNotConfirmed(const QString& sessionId);
    void lowStorageChanged(bool low);
    void recordingActiveChanged(bool active);

private:
    void runSavedCallbacksIfIdle();
    recording::SectorDerivation sectorDerivation();

    class Store;
    class Screens;

    std::unique_ptr<Store> store_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<recording::PersistenceDebugLog> debugLog_;
    recording::F1TrackLimitWarnings f1Warnings_;
    std::function<std::optional<std::filesystem::path>()> databaseFile_;
    std::vector<std::function<void()>> savedCallbacks_;
    const live::LiveCore* core_ = nullptr; // once attached
    std::unique_ptr<store::LapWriter> writer_;
    std::unique_ptr<recording::LapSaver> saver_;
    std::unique_ptr<recording::Recorder> recorder_;
};

} // namespace halvex::app

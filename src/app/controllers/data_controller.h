#pragma once

// The central controller of the main window. It composes the faces that own
// the main process's state, each in its own class: the live engine
// (live_engine.h: the game socket, the datagram loop, the live core with each
// game's rules, the overlay link and, through its neighbours, forwarding),
// the database face (store_face.h), the recorder's close path
// (recording_shutdown.h), the forwarding worker (udp_forwarder.h) and the
// overlay child (overlay_process.h). Screens bind to the observable values here, which
// change with the state they show, never once per datagram.
//
// Lifecycle, on the main thread:
//  - onInit (run by the service registry when it registers the controller):
//    the Forza Motorsport port setting "updPort" is read and watched, and
//    the "udpForwarding" setting starts or ends the forwarding worker;
//  - initDb (after sign-in): the user is made current, the overlay child
//    starts when the "overlay" setting is on, the database opens, then the
//    real-time components start, and 200 ms later the game socket;
//  - releaseUser (sign-out): a running recording is stopped by its own
//    rules and its saves waited for as at the close (`saving` meanwhile);
//    then the lap writer ends its connection, the overlay child ends and the
//    store face closes and is dropped. The live engine keeps running; a
//    later initDb opens everything again for the next user, with a new face;
//  - closeForExit (the window's close): a running recording is stopped by its
//    own rules, then the pending lap jobs and session saves are waited for
//    (at most kSaveWait, `saving` meanwhile), then onClose;
//  - onClose (also run by the registry and the destructor): every worker is
//    told to stop (the forwarder's included), the overlay children end,
//    every socket and timer released, the database closed.
//    Nothing is killed with work in it: the waiting is closeForExit's.

#include "app/controllers/recording_shutdown.h"
#include "app/controllers/store_face.h"
#include "app/live/live_engine.h"
#include "app/live/overlay_process.h"
#include "app/live/udp_forwarder.h"
#include "model/box.h"
#include "model/enums.h"
#include "model/value_types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

namespace halvex::app {

class DataController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY telemetryReceivingChanged)
    Q_PROPERTY(bool raceOn READ raceOn NOTIFY raceOnChanged)
    Q_PROPERTY(QString activeConnectionGame READ activeConnectionGameName NOTIFY activeConnectionGameChanged)
    Q_PROPERTY(bool autoDetectEnabled READ autoDetectEnabled NOTIFY autoDetectEnabledChanged)
    Q_PROPERTY(int udpPort READ udpPort NOTIFY udpPortChanged)
    // The window is closing and the last laps are being written.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // The longest the window's close waits for the lap writer and the
    // session saves before the process ends anyway.
    static constexpr std::chrono::seconds kSaveWait{5};
    static constexpr std::int64_t kDefaultUdpPort = 5300;

    struct Dependencies {
        // The live engine's parts; its settings store, crash reporter and
        // clock are the controller's too.
        LiveEngine::Dependencies live;
        // Null: no database (the null face, ready at once).
        std::unique_ptr<StoreFace> store{};
        // Makes the face of each sign-in's database, when `store` has been
        // used (or was not given); null: the null face after a release.
        std::function<std::unique_ptr<StoreFace>()> makeStore{};
        // Runs just before a released face is destroyed: nothing may reach
        // it any more.
        std::function<void()> storeDropped{};
        // Null: nothing is recorded, nothing to save at close.
        RecordingShutdown* recording = nullptr;
        // Forwarding and the overlay child, owned by the controller for its
        // life; the composition also gives them to the engine as its
        // neighbours (live.neighbours). Null: none.
        std::unique_ptr<UdpForwarder> forwarder{};
        std::unique_ptr<OverlayProcess> overlay{};
    };

    explicit DataController(Dependencies dependencies, QObject* parent = nullptr);
    ~DataController() override;

    // The registry's hooks.
    void onInit();
    void onClose();

    LiveEngine& engine() { return engine_; }
    const LiveEngine& engine() const { return engine_; }

    bool telemetryReceiving() const { return engine_.loop().telemetryReceiving(); }
    bool raceOn() const { return engine_.loop().raceOn(); }
    // The last accepted raw datagram; screens read it at their own rate.
    const std::vector<std::uint8_t>& lastRawPacket() const { return engine_.loop().lastRawPacket(); }
    model::GameId activeConnectionGame() const { return engine_.connection().activeGame(); }
    QString activeConnectionGameName() const;
    bool autoDetectEnabled() const { return engine_.connection().autoDetectEnabled(); }
    int udpPort() const { return static_cast<int>(udpPort_); }
    bool saving() const { return saving_; }
    // A game's connection settings changed (the port, most of all): the
    // engine takes them, and the forwarding targets are checked against the
    // ports listened on now. False when the engine refused them.
    bool updateConnectionSettings(model::GameId game, const model::GameConnectionSettings& settings);
    // The stored forwarding targets checked again; a target newly turned
    // into a loop is paused and told through forwardTargetsPaused.
    void recheckForwardTargets();

    bool isClosing() const { return closing_; }
    bool dbInitialized() const { return dbInitialized_; }
    // The database's open has ended, opened or failed (databaseOpenEnded).
    bool dbOpenEnded() const { return dbOpenEnded_; }
    const model::HXUser& user() const { return user_; }
    // The open database's file (the lap writer's connection goes there);
    // none before the store face has opened it and after the close.
    std::optional<std::filesystem::path> databaseFile() const;

    void setActiveConnectionGame(model::GameId game) { engine_.setActiveConnectionGame(game); }
    void setAutoDetectGame(bool enabled) { engine_.setAutoDetectGame(enabled); }
    void setCurrentUser(const model::HXUser& user);

    // After sign-in: the user, the database, then the real-time components.
    // Runs once per sign-in; a later call only replaces the user.
    void initDb(const model::HXUser& user);
    // Sign-out: see the top of this file. `released` runs once everything
    // bound to the user has ended (at once when nothing was open); a second
    // call while releasing only adds its callback.
    void releaseUser(std::function<void()> released);
    bool releasing() const { return releasing_; }
    // Once the database is open: the live engine's start-up.
    void setupRealtimeComponents() { engine_.setupRealtimeComponents(); }

    // Forwarding and the overlay child; null when none was given.
    UdpForwarder* forwarder() { return forwarder_.get(); }
    OverlayProcess* overlay() { return overlay_.get(); }
    bool recordingActive() const { return recording_->recordingActive(); }
    // The ports this program's game socket may listen on: every game's
    // configured port (auto-detection listens on them all) and the port
    // bound now. A forwarding target on this machine at one of them is refused.
    std::vector<std::uint16_t> listeningPorts() const;
    // Why a forwarding target may not be stored: this machine on one of the
    // listening ports or on the program's own 55000..55004 (every datagram
    // would come back and be forwarded again), or not a target at all.
    std::optional<std::string> refuseForwardTarget(const model::UdpTarget& target) const;

    // The window's close: see the top of this file. `closed` runs once,
    // after onClose; a second call while closing only adds its callback.
    void closeForExit(std::function<void()> closed);
    // Releases every socket and timer; the same as onClose.
    void close() { onClose(); }

signals:
    void telemetryReceivingChanged(bool receiving);
    void raceOnChanged(bool raceOn);
    void activeConnectionGameChanged();
    void autoDetectEnabledChanged(bool enabled);
    void udpPortChanged();
    void savingChanged();
    // The user's data is being prepared: the home shell replaces the loading screen.
    void userDataOpened();
    // The open of the user's database has ended (dbInitialized tells how).
    void databaseOpenEnded();
    // Forwarding targets paused by a port change: this program now listens
    // on their port, so forwarding to them would loop ("ip:port" each).
    void forwardTargetsPaused(const QStringList& targets);
    // The stored forwarding targets shown changed (an edit, a deletion or
    // its undo, a restore); the list is the store face's.
    void udpTargetsChanged();

private:
    void onUdpPortSetting(const std::optional<model::Box::Json>& value);
    void finishClose();
    void finishRelease();
    // Waits for the recorder's saves, bounded by kSaveWait, then `then`.
    void awaitSaves(const char* occasion, void (DataController::*then)());
    void report(std::exception_ptr error);

    // Shares of the live engine's own (declared first: taken before the
    // engine's parts move into it).
    model::SharedPreferences* settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    // Forwarding and the overlay child: the engine's neighbours, so declared
    // before it and released after it.
    // The forwarding targets paused by the last check, "ip:port".
    std::set<std::string> pausedTargets_;
    std::unique_ptr<UdpForwarder> forwarder_;
    std::unique_ptr<OverlayProcess> overlay_;
    model::Box::Subscription forwardingSubscription_;
    LiveEngine engine_;

    // Database face.
    NullStoreFace nullStore_;
    std::unique_ptr<StoreFace> store_;
    std::function<std::unique_ptr<StoreFace>()> makeStore_;
    std::function<void()> storeDropped_;
    // Counts the opens, so that the answer of an open a release overtook is
    // ignored.
    int openGeneration_ = 0;
    bool dbRequested_ = false;
    bool dbInitialized_ = false;
    bool dbOpenEnded_ = false;
    model::HXUser user_;

    // Recorder's close path.
    NullRecordingShutdown nullRecording_;
    RecordingShutdown* recording_;

    // Settings watched from onInit.
    std::int64_t udpPort_ = 0;
    model::Box::Subscription udpPortSubscription_;
    bool initialized_ = false;

    // Closing.
    bool closing_ = false;
    bool closed_ = false;
    bool saving_ = false;
    std::vector<std::function<void()>> closedCallbacks_;
    bool releasing_ = false;
    int waitGeneration_ = 0;
    std::vector<std::function<void()>> releasedCallbacks_;
    std::unique_ptr<OneShotTimer> saveWaitTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app

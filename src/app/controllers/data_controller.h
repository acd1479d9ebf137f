#pragma once

// The central controller of the main window. It composes the faces that own
// the main process's state: this build has the live engine (live_engine.h:
// the game socket, the datagram loop, the live core with each game's rules,
// the overlay link) and the recorder's face (recording_face.h: the recorder,
// lap saving, the lap writer); the store face joins them. Screens bind to the
// observable values here.
//
// Created once by the loading screen, on the main thread, and used only there.

#include "app/controllers/recording_face.h"
#include "app/live/live_engine.h"
#include "model/enums.h"
#include "model/value_types.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app {

class DataController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY telemetryReceivingChanged)
    Q_PROPERTY(bool raceOn READ raceOn NOTIFY raceOnChanged)
    Q_PROPERTY(QString activeConnectionGame READ activeConnectionGameName NOTIFY activeConnectionGameChanged)
    Q_PROPERTY(bool autoDetectEnabled READ autoDetectEnabled NOTIFY autoDetectEnabledChanged)

public:
    struct Dependencies {
        // The live engine's parts; its settings store, crash reporter and
        // clock are the controller's too.
        LiveEngine::Dependencies live;
        // The recorder's data folder (its debug log) and the database file
        // its laps go to; an empty folder: no recorder of the controller's
        // own (the live neighbours' recorder, or none).
        std::filesystem::path dataFolder{};
        std::optional<std::filesystem::path> databaseFile{};
    };

    explicit DataController(Dependencies dependencies, QObject* parent = nullptr);
    ~DataController() override;

    LiveEngine& engine() { return engine_; }
    // The recorder's face; null when the controller has none.
    RecordingFace* recording() { return recording_.get(); }
    const LiveEngine& engine() const { return engine_; }

    bool telemetryReceiving() const { return engine_.loop().telemetryReceiving(); }
    bool raceOn() const { return engine_.loop().raceOn(); }
    // The last accepted raw datagram; screens read it at their own rate.
    const std::vector<std::uint8_t>& lastRawPacket() const { return engine_.loop().lastRawPacket(); }
    model::GameId activeConnectionGame() const { return engine_.connection().activeGame(); }
    QString activeConnectionGameName() const;
    bool autoDetectEnabled() const { return engine_.connection().autoDetectEnabled(); }

    void setActiveConnectionGame(model::GameId game) { engine_.setActiveConnectionGame(game); }
    void setAutoDetectGame(bool enabled) { engine_.setAutoDetectGame(enabled); }
    void setCurrentUser(const model::HXUser& user) {
        userId_ = user.userId;
        engine_.setCurrentUser(user);
    }

    // Once the database is open: the live engine's start-up.
    void setupRealtimeComponents() { engine_.setupRealtimeComponents(); }
    // Releases every socket and timer and stores the laps still queued. Also
    // run by the destructor.
    void close();

signals:
    void telemetryReceivingChanged(bool receiving);
    void raceOnChanged(bool raceOn);
    void activeConnectionGameChanged();
    void autoDetectEnabledChanged(bool enabled);

private:
    static LiveEngine::Dependencies withRecorder(LiveEngine::Dependencies live, RecordingFace* recording);

    std::string userId_;
    std::unique_ptr<RecordingFace> recording_;
    LiveEngine engine_;
};

} // namespace halvex::app

#pragma once

// The datagram loop of the telemetry source: what happens to one datagram
// read from the game socket, in a fixed order. The adapter chooser picks the
// adapter; its snapshot and frame are built; the values screens use to show
// that telemetry arrives are kept (telemetryReceiving, raceOn, lastRawPacket);
// then the datagram goes to the game's handler (its rules, game_rules.h) and
// the recorder when the game reports running play, and in every case to the
// overlay and the forwarder.
//
// The loop owns no socket and no timer: the application reads the socket,
// passes each datagram in with the time it was read, and arms the timers the
// loop asks for through its ports (source_ports.h). Single-threaded.
//
// A datagram that no adapter accepts changes nothing but raceOn, which falls
// once no datagram has been accepted for 1.5 s: it is not kept, recorded,
// shown on the overlay or forwarded.
//
// While a recording runs, only the sender of its first recorded datagram is
// heard: a datagram from any other address or port is dropped before an
// adapter sees it (counted, and logged at most once a second), so that a
// second game on the network never enters the recorded laps. Once the
// locked sender has been quiet for kLockedSenderQuietAfter, the lock follows
// the next sender (a game restarted during the recording sends from a new
// source port). Nor does the game switch by auto-detection while recording.
//
// The auto-stop is armed and cancelled here only: armed once play stops
// during a recording (menu datagrams, or silence), cancelled by running play
// and whenever a recording starts or ends, so that a restart of the socket
// never cancels it and an old one never ends a newer recording. A recording
// still waiting for its first running play is not stopped by it.

#include "live/beta_access.h"
#include "live/datagram_sender.h"
#include "live/game_rules_table.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/shared_preferences.h"
#include "telemetry/debug_log.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace halvex::live {

// Time without an accepted datagram after which the telemetry counts as stale.
inline constexpr auto kTelemetryStaleAfter = std::chrono::milliseconds(1500);
// A recording's locked sender unheard this long has gone: the lock may follow another.
inline constexpr auto kLockedSenderQuietAfter = std::chrono::seconds(5);

// Where the loop hands datagrams on; every port is required.
struct DatagramLoopPorts {
    // The game rules, which hold each game's live handler.
    GameRulesTable* rules = nullptr;
    LiveCoreAccess* live = nullptr;
    RecorderAccess* recorder = nullptr;
    ForwarderAccess* forwarder = nullptr;
    AutoDetectSwitch* autoDetect = nullptr;
    OverlaySink* overlay = nullptr;
    AutoStopTimer* autoStop = nullptr;
};

// The steps a game's polled source (Le Mans Ultimate's shared memory, which
// has no socket) adds to the loop's common ones; the game's rules implement
// them.
class PolledPacketSteps {
public:
    virtual ~PolledPacketSteps() = default;
    // Once the packet is accepted and its records are built, before it is kept.
    virtual void polledPacketAccepted(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) = 0;
    // After raceOn is set, while nothing is recorded, with automatic starts on
    // (the autoRecord setting) and not held back by the recorder.
    virtual void polledAutoRecord(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) = 0;
};

class DatagramLoop {
public:
    struct Options {
        // The engine's adapters; the chooser orders them. Not owned.
        std::vector<telemetry::TelemetryAdapter*> adapters;
        DatagramLoopPorts ports;
        model::SharedPreferences* settings = nullptr;   // required: autoStopRecordingTime, udpForwarding
        BetaAccess* beta = nullptr;                     // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        telemetry::DebugLog log = telemetry::standardErrorLog();
    };

    enum class Outcome {
        notAccepted, // no adapter took it, or it was empty
        notAllowed,  // the adapter's game is gated for this user
        otherSender, // a recording runs with the datagrams of another sender
        failed,      // an adapter or a neighbour threw; reported
        shownOnly,   // kept and shown, but no running play: handlers and recorder skipped
        processed,   // through the handlers (and the recorder while recording)
    };

    explicit DatagramLoop(Options options);
    DatagramLoop(const DatagramLoop&) = delete;
    DatagramLoop& operator=(const DatagramLoop&) = delete;

    // One datagram read at `now` from `sender` (none when the caller does not
    // know it; such a datagram is never refused for its sender). Never throws.
    Outcome handleDatagram(telemetry::Datagram datagram, SourceTime now,
                           std::optional<DatagramSender> sender = std::nullopt);
    // Datagrams dropped so far because a recording took another sender's,
    // and the last sender dropped.
    std::uint64_t otherSenderDatagrams() const { return otherSenderDatagrams_; }
    const std::optional<DatagramSender>& lastOtherSender() const { return lastOtherSender_; }
    // One packet of `game`'s polled source read at `now`, which the poll has
    // found new: the same way as a datagram of running play or not, with the
    // game's own `steps`, and forwarded without the rate limit. A packet the
    // game's adapter does not support changes nothing. Never throws.
    Outcome handlePolledPacket(telemetry::Datagram packet, model::GameId game, PolledPacketSteps& steps,
                               SourceTime now);
    // A socket event that carried no datagram: raceOn falls when stale.
    void handleNonDatagramEvent(SourceTime now);

    // Stores the frame as the newest and gives it to its game's handler; the
    // Le Mans Ultimate poll calls this for its frames too.
    void processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame);

    // Set by the socket side: false on silence, receive errors or no socket.
    void setTelemetryReceiving(bool receiving);
    // From now on, telemetryReceiving falling also lowers raceOn and, while
    // recording, arms the auto-stop timer (installed at start-up).
    void watchTelemetryReceiving() { watchingReceiving_ = true; }
    // The auto-stop timer ended.
    void autoStopFired();
    // A recording started or ended: an armed auto-stop belongs to no recording now.
    void recordingChanged();

    // The socket is bound to the Project Motor Racing port or joined a
    // configured multicast group: only that adapter is asked.
    void setListeningToPmrPort(bool listening) { listeningToPmrPort_ = listening; }
    bool listeningToPmrPort() const { return listeningToPmrPort_; }

    const telemetry::TelemetryAdapterChooser& chooser() const { return chooser_; }
    telemetry::TelemetryAdapter* activeAdapter() const { return activeAdapter_; }
    // The game of the active adapter (initially Project Motor Racing's).
    model::GameId activeAdapterGame() const;
    // The game of the adapter the last datagram or polled packet chose; none
    // before the first one.
    std::optional<model::GameId> chosenGame() const;

    bool telemetryReceiving() const { return telemetryReceiving_; }
    bool raceOn() const { return raceOn_; }
    const std::vector<std::uint8_t>& lastRawPacket() const { return lastRawPacket_; }
    SourceTime lastTelemetryAt() const { return lastTelemetryAt_; }
    bool isTelemetryStale(SourceTime now) const { return now - lastTelemetryAt_ > kTelemetryStaleAfter; }
    const std::optional<telemetry::TelemetryFrame>& currentFrame() const { return currentFrame_; }
    const std::optional<telemetry::TelemetryFrame>& previousFrame() const { return previousFrame_; }
    bool lmuForwardedSource() const { return lmuForwardedSource_; }
    double liveClutch() const { return liveClutch_; }
    double liveSteering() const { return liveSteering_; }
    double liveMaxRpm() const { return liveMaxRpm_; }
    std::int64_t totalLaps() const { return raceFacts_.totalLaps; }
    void setTotalLaps(std::int64_t laps) { raceFacts_.totalLaps = laps; }
    std::optional<model::TireType> startingTire() const { return raceFacts_.startingTire; }
    void setStartingTire(std::optional<model::TireType> tire) { raceFacts_.startingTire = tire; }
    // A session reset: the clutch, steering and maximum rpm kept from the
    // snapshots return to 0.
    void resetSnapshotValues();

    // Called after each change of the value.
    std::function<void(bool)> telemetryReceivingChanged;
    std::function<void(bool)> raceOnChanged;

    ~DatagramLoop();

private:
    static DatagramLoopPorts checked(DatagramLoopPorts ports);

    void setRaceOn(bool on);
    // Steps after the adapter has built the records; may throw.
    Outcome handleAccepted(telemetry::Datagram datagram, const telemetry::TelemetryOverlaySnapshot& snapshot,
                           telemetry::TelemetryFrame frame, SourceTime now,
                           const std::optional<DatagramSender>& sender);
    // True when a running recording takes another sender's datagrams.
    bool refusesSender(const DatagramSender& sender, SourceTime now);
    Outcome handlePolled(telemetry::Datagram packet, const telemetry::TelemetryOverlaySnapshot& snapshot,
                         telemetry::TelemetryFrame frame, PolledPacketSteps& steps);
    // The snapshot's live values, and the idle session moved to `game`.
    void keepLiveValues(const telemetry::TelemetryOverlaySnapshot& snapshot);
    void moveIdleSessionTo(model::GameId game);
    void armAutoStopIfIdle();
    void forward(telemetry::Datagram datagram, bool bypassRateLimit,
                 const std::optional<DatagramSender>& sender);
    void report(std::exception_ptr error) const;

    model::SharedPreferences& settings_;
    BetaAccess& beta_;
    std::shared_ptr<model::CrashReporter> reporter_;
    telemetry::DebugLog log_;
    DatagramLoopPorts ports_;
    telemetry::TelemetryAdapterChooser chooser_;
    telemetry::TelemetryAdapter* activeAdapter_ = nullptr;
    bool adapterChosen_ = false; // by a datagram, not the start-up default
    bool listeningToPmrPort_ = false;
    bool watchingReceiving_ = false;

    bool telemetryReceiving_ = false;
    bool raceOn_ = false;
    std::vector<std::uint8_t> lastRawPacket_;
    SourceTime lastTelemetryAt_{};
    std::optional<telemetry::TelemetryFrame> currentFrame_;
    std::optional<telemetry::TelemetryFrame> previousFrame_;
    bool lmuForwardedSource_ = false;
    double liveClutch_ = 0.0;
    double liveSteering_ = 0.0;
    double liveMaxRpm_ = 0.0;
    RaceFacts raceFacts_;
    std::uint64_t otherSenderDatagrams_ = 0;
    std::optional<DatagramSender> lastOtherSender_;
    // When the recording's locked sender was last heard.
    std::optional<SourceTime> lockedSenderHeardAt_;
    std::uint64_t otherSenderUnlogged_ = 0;
    std::optional<SourceTime> otherSenderLoggedAt_;
};

} // namespace halvex::live

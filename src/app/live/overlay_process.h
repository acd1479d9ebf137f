#pragma once

// The overlay as a second process of the same program, above the game: its
// start, restart and end, the user-id hand-off, and the poll of the requests
// it writes back (OverlayBackChannel).
//
// Child command line: "--overlay", "--overlay-editing" in editing mode,
// "--parent-pid" and this process's id; environment: this process's with
// HX_OVERLAY=1, HX_OVERLAY_EDITING=1 or 0, HX_PARENT_PID and HX_OVERLAY_TOKEN
// added; working directory: the executable's folder.
//
// The hand-off (TCP 127.0.0.1:55001) gives the signed-in user's id as one
// JSON object {"userId": ...}, then closes, but only to a client that proves
// it is the child: it must first send the random token made for that child
// (passed only in the child's environment) and a line end. Any other client,
// or one that sends nothing within kHandoffReadTimeout, gets nothing and is
// closed.
//
// A runtime overlay that ends is forgotten at once, so that the next toggle
// starts a new one. An editing overlay is watched every 2 s: once it has
// ended with exit code 0, the runtime overlay starts when the `overlay`
// setting is on.
//
// Main thread only.

#include "app/live/live_clock.h"
#include "app/live/overlay_back_channel.h"
#include "app/live/source_neighbours.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace halvex::app {

class OverlayProcess final : public QObject, public OverlayProcessLink {
    Q_OBJECT

public:
    static constexpr std::uint16_t kHandoffPort = 55001;
    static constexpr auto kEditingWatchPeriod = std::chrono::seconds(2);
    static constexpr auto kBackChannelPeriod = std::chrono::milliseconds(200);
    static constexpr auto kHandoffReadTimeout = std::chrono::seconds(5);

    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required: the `overlay` setting
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;             // required: the watch, the poll, the hand-off time-out
        OverlayBackChannel::Dependencies backChannel; // required
        // The signed-in user's id; empty while nobody is signed in.
        std::function<std::string()> userId; // required
        // The executable of the child: this program's own outside tests.
        QString program;
        // This process's id, passed to the child.
        qint64 parentPid = 0;
        // On a mobile layout no overlay is started or toggled.
        bool useMobileUi = false;
        // Where the hand-off listens; port 0 picks a free one (tests).
        QHostAddress handoffAddress = QHostAddress(QHostAddress::LocalHost);
        std::uint16_t handoffPort = kHandoffPort;
    };

    explicit OverlayProcess(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayProcess() override;

    // (Re)starts the overlay and the hand-off; editing ends a runtime overlay
    // first. A runtime call while a runtime overlay runs does nothing. When
    // the hand-off cannot listen or the child cannot start, it is reported
    // and nothing runs.
    void initOverlay(bool editing);
    // Starts the runtime overlay when none runs, else ends it and the hand-off.
    void toggleOverlay();
    // Ends every overlay process and the hand-off before an update installs.
    void shutdownOverlayForUpdate();

    // OverlayProcessLink
    bool overlayProcessRunning() const override;
    // (Re)starts the back-channel poll: a read at once, then every 200 ms.
    void startBackChannel() override;
    void cancelBackChannel() override;
    // The engine's raceOn changes: the poll starts again when it rises while
    // no poll runs.
    void raceOnChanged(bool raceOn);

    bool runtimeRunning() const { return runtime_ != nullptr; }
    bool editingRunning() const { return editing_ != nullptr; }
    std::optional<std::uint16_t> handoffPort() const;
    // Hand-off clients that have not sent their token yet.
    std::size_t waitingHandoffClients() const { return waiting_.size(); }
    OverlayBackChannel& backChannel() { return backChannel_; }

    // The child's command line and environment additions, as started.
    static QStringList childArguments(bool editing, qint64 parentPid);

signals:
    // A child was started (its process id), and a child ended.
    void childStarted(qint64 pid);
    void childEnded(int exitCode);

private:
    void endChild(QPointer<QProcess>& child);
    void closeHandoff();
    bool listenHandoff();
    void answer(QTcpSocket* client);
    QProcess* startChild(bool editing);
    void scheduleEditingWatch();
    void scheduleBackChannel();
    void report(std::exception_ptr error, const char* operation) const;

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    std::function<std::string()> userId_;
    QString program_;
    qint64 parentPid_;
    bool useMobileUi_;
    QHostAddress handoffAddress_;
    std::uint16_t handoffPortSetting_;

    OverlayBackChannel backChannel_;
    QTcpServer* handoff_ = nullptr;
    // The token the current child must send first.
    QByteArray token_;
    QPointer<QProcess> runtime_;
    QPointer<QProcess> editing_;
    std::unique_ptr<OneShotTimer> editingWatch_;
    std::unique_ptr<OneShotTimer> backChannelTimer_;
    // Hand-off clients that have not sent the token yet, with their time-outs.
    std::map<QTcpSocket*, std::unique_ptr<OneShotTimer>> waiting_;
};

} // namespace halvex::app

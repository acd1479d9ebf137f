#pragma once

// The overlay process's side of the overlay datagram link: the UDP listener
// on the loopback address (127.0.0.1:55000 unless given another endpoint),
// which keeps only the newest datagram, restarts itself with a back-off after
// an error or 5 s of silence, and the UI ticker, which at the display's pace
// hands that datagram to the overlay's live model and tells the panels which
// of them to rebuild. Every timer comes from the given clock.
//
// The listener binds without sharing the port, so that no other local process
// can bind it beside the overlay and read or inject its datagrams; datagrams
// from anywhere but the loopback address are dropped.
//
// Main thread only.

#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "model/crash_reporter.h"
#include "overlay/overlay_link_rules.h"
#include "overlay/overlay_tracker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QUdpSocket;

namespace halvex::app {

class OverlayTelemetryLink final : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        overlay::OverlayTracker* tracker = nullptr;     // required
        OverlayEndpoint endpoint = standardOverlayEndpoint();
        // The refresh rate of the display that shows the overlay, Hz; 0 when unknown.
        std::function<double()> displayRefreshRateHz;
        // Whether the panel of a setting (such as "deltaBarWidget") is on;
        // read at every tick. Empty: every panel is on.
        std::function<bool(std::string_view setting)> panelEnabled;
        // After each datagram the ticker decoded, with the race flag it gave.
        std::function<void(bool raceOn)> decoded;
    };

    explicit OverlayTelemetryLink(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayTelemetryLink() override;

    // Binds the listener and starts the ticker: startTelemetry, then startTicker.
    void start();
    // Starts (or restarts) the ticker at the display's pace and its 2 s re-check.
    void startTicker();
    // (Re)binds the listener; a failed bind is reported and tried again 1 s later.
    void startTelemetry();
    // Closes the listener for good, drops the pending datagram and stops
    // every timer.
    void close();

    // One tick of the UI ticker: the model's delayed steps, the newest
    // datagram, the panels.
    void tick();
    // Asks for a restart of the listener, with the back-off.
    void restartTelemetry();
    // Signals the panels now, the slow ones included: something they show
    // changed outside the datagrams (the shift profile, the reference lap).
    void refreshPanelsNow();

    bool udpReceiving() const { return udpReceiving_; }
    bool raceOn() const { return deps_.tracker->raceOn(); }
    bool listening() const { return socket_ != nullptr; }
    // The bound port (tests bind port 0); 0 while not listening.
    quint16 boundPort() const;
    int tickerIntervalMs() const { return tickerMs_; }
    bool hasPendingDatagram() const { return pending_.has_value(); }
    // Datagrams kept for decoding since the start, newest-only or not.
    std::uint64_t keptDatagrams() const { return keptDatagrams_; }

signals:
    void refresh(const QStringList& ids);
    void udpReceivingChanged(bool receiving);
    void raceOnChanged(bool raceOn);

private:
    void performRestart();
    void closeSocket();
    void receive();
    void socketError();
    void timedOut();
    void armInactivity();
    void setUdpReceiving(bool receiving);
    void setRaceOn(bool on);
    void scheduleTick();
    void recheckTicker();
    void updateRealtimeUi();
    bool enabled(std::string_view setting) const;
    void reportMessage(const std::string& message, model::CrashLevel level) const;

    Dependencies deps_;
    std::unique_ptr<QUdpSocket> socket_;
    std::optional<QByteArray> pending_;
    std::uint64_t keptDatagrams_ = 0;
    bool udpReceiving_ = false;
    bool closed_ = false;
    overlay::RestartBackoff backoff_;
    std::unique_ptr<OneShotTimer> inactivity_;
    std::unique_ptr<OneShotTimer> restartTimer_;
    std::unique_ptr<OneShotTimer> rebindTimer_;
    std::unique_ptr<OneShotTimer> ticker_;
    std::unique_ptr<OneShotTimer> tickerCheck_;
    int tickerMs_ = overlay::kDefaultTickerMs;
    std::optional<overlay::OverlayTime> lastSlowUpdate_;
    bool boundOnce_ = false;
};

} // namespace halvex::app

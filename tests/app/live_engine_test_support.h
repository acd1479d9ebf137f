#pragma once

// What the application's tests share: the Qt message capture (a warning no
// test expected fails the test), a settings store in the test's own folder,
// a manual clock, loopback sockets on ephemeral ports with the overlay
// endpoint pointed at one of them, and waits that run the event loop until a
// condition holds or a time-out passes.

#include "app/controllers/data_controller.h"
#include "manual_clock.h"
#include "model/box.h"
#include "model/game_connection_settings.h"
#include "model/shared_preferences.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QString>
#include <QTest>
#include <QUdpSocket>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace halvex::app::testing {

// Time-outs of the waits; generous, since a loaded CI machine is slow and a
// passing test never waits them out.
inline constexpr int kWaitMs = 10000;

// Runs the event loop until `done` holds; false when the time-out passes first.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

// Records every Qt message of a test; a warning or critical message fails
// the test unless the test allowed it first.
class MessageCapture {
public:
    MessageCapture() {
        current() = this;
        previous_ = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    bool contains(std::string_view line) const {
        for (const auto& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
    int allowedWarnings = 0;

private:
    static MessageCapture*& current() {
        static MessageCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        MessageCapture* capture = current();
        if (capture == nullptr) {
            return;
        }
        capture->lines.push_back(message.toStdString());
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            if (capture->allowedWarnings > 0) {
                --capture->allowedWarnings;
            } else {
                ADD_FAILURE() << "unexpected warning: " << message.toStdString();
            }
        }
    }

    QtMessageHandler previous_ = nullptr;
};

// A UDP port no one listens on now.
inline quint16 freeUdpPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
        ADD_FAILURE() << "no free UDP port: " << probe.errorString().toStdString();
        return 0;
    }
    return probe.localPort();
}

// The loopback interface, for multicast joins that must not leave the machine.
inline QNetworkInterface loopbackInterface() {
    for (const auto& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack)) {
            return iface;
        }
    }
    ADD_FAILURE() << "no loopback interface";
    return {};
}

// The datagrams that reached a socket, read as they arrive.
class DatagramInbox {
public:
    DatagramInbox() {
        if (!socket.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            ADD_FAILURE() << "cannot bind the test's receiver: " << socket.errorString().toStdString();
        }
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] { drain(); });
    }

    quint16 port() const { return socket.localPort(); }

    // True once `count` datagrams have arrived in all.
    bool waitForCount(std::size_t count) {
        drain();
        return waitFor([&] { return received.size() >= count; });
    }

    void drain() {
        while (socket.hasPendingDatagrams()) {
            QByteArray bytes(static_cast<qsizetype>(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(bytes.data(), bytes.size());
            received.emplace_back(bytes.begin(), bytes.end());
        }
    }

    QUdpSocket socket;
    std::vector<std::vector<std::uint8_t>> received;
};

// An overlay process that the test says runs or not.
struct FakeOverlayProcess final : OverlayProcessLink {
    bool overlayProcessRunning() const override { return running; }
    void startBackChannel() override { ++backChannelStarts; }
    void cancelBackChannel() override { ++backChannelCancels; }
    bool running = true;
    int backChannelStarts = 0;
    int backChannelCancels = 0;
};

// One main window's live engine over the test's own folder and ports: the
// game sends to `gamePort` (Forza Motorsport's port in the stored settings)
// and the overlay datagrams arrive in `overlayInbox`.
class LiveEngineTest : public ::testing::Test {
protected:
    LiveEngineTest() {
        storeSettings(model::GameConnectionSettings{model::GameId::forzaMotorsport, gamePort, std::nullopt,
                                                    false, true, std::nullopt});
        if (!sender.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            ADD_FAILURE() << "cannot bind the test's sender";
        }
    }
    // Before any fixture member goes: the controller holds the neighbours
    // that derived fixtures own.
    void TearDown() override { controller.reset(); }

    void storeSettings(const model::GameConnectionSettings& settings) {
        prefs.setConnectionSettingsJson(settings.gameId, settings.toJsonString());
    }

    DataController& makeController(DataController::Dependencies deps = {}) {
        deps.live.settings = &prefs;
        deps.live.reporter = reporter;
        deps.live.clock = clock;
        deps.live.overlayEndpoint = overlayEndpoint();
        controller = std::make_unique<DataController>(std::move(deps));
        return *controller;
    }
    OverlayEndpoint overlayEndpoint() const {
        return {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()};
    }
    LiveEngine& engine() { return controller->engine(); }
    // Frames the live core took in the lap being driven.
    std::size_t framesInLap() { return engine().core().state().lap.lapTelemetrySamples.size(); }

    // The start-up path: settings loaded, and 200 ms later the game socket.
    void startUp() {
        controller->setupRealtimeComponents();
        clock->advance(std::chrono::milliseconds(200));
    }

    void send(const std::vector<std::uint8_t>& datagram, quint16 port = 0) {
        const QByteArray bytes(reinterpret_cast<const char*>(datagram.data()),
                               static_cast<qsizetype>(datagram.size()));
        sender.writeDatagram(bytes, QHostAddress(QHostAddress::LocalHost), port != 0 ? port : gamePort);
    }

    MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    DatagramInbox overlayInbox;
    QUdpSocket sender;
    quint16 gamePort = freeUdpPort();
    std::unique_ptr<DataController> controller;
};

} // namespace halvex::app::testing

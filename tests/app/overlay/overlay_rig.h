/*
 * Puts a real controller between fakes so that a test can drive it step by step without the rest
 * of the process. The factories given to the controller build the fakes on demand and leave plain
 * pointers to them in the rig, while what the fakes do lands in one shared event log, so order can
 * be checked across them. Datagrams travel over a real socket, but time moves only when the manual
 * clock is advanced. A test therefore first waits for a datagram to arrive and then steps the
 * clock to have it decoded, which is what feeding a frame does.
 */
#pragma once

// The overlay process's parts for its tests: the controller over the manual
// clock, a fake input binding manager, a fake shift-profile observer and fake
// sounds, a shared folder and settings in a temporary folder, a wall clock
// that follows the manual clock, and overlay datagrams sent to the
// controller's listener on a free loopback port.

#include "app/input/input_actions.h"
#include "app/overlay/overlay_controller.h"
#include "app/overlay/shift_profile_observer.h"
#include "core/overlay/overlay_frames.h"
#include "fake_sound.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "model/file_io.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace halvex::app::testing {

// What the fakes saw, in order: "inputs", "callback toggleOverlay",
// "press handlers increaseTotalLaps", "observer", ...
using EventLog = std::vector<std::string>;

class FakeInputActions final : public InputActions {
public:
    // Logs its own making, so a test can tell when the controller asked for the inputs relative to
    // the observer and the follower.
    FakeInputActions(EventLog& events, Options made)
        : options(std::move(made))
        , events_(events) {
        events_.push_back("inputs");
    }
    ~FakeInputActions() override { events_.push_back("inputs released"); }

    void registerActionCallback(model::OverlayAction action, Handler callback) override {
        events_.push_back("callback " + std::string(model::enumName(action)));
        callbacks[action] = std::move(callback);
    }
    void registerActionPressHandlers(model::OverlayAction action, Handler press, Handler release) override {
        events_.push_back("press handlers " + std::string(model::enumName(action)));
        pressHandlers[action] = {std::move(press), std::move(release)};
    }
    bool hasControllerConnected() const override { return controllerConnected; }
    bool nativeInputCaptureEnabled() const override { return captureEnabled; }
    // Only counts the request and keeps the completion. Nothing is answered until the test calls
    // captureDone itself, and captureEnabled stays as the test set it.
    void enableNativeInputCaptureOnDemand(Enabled done) override {
        ++captureRequests;
        captureDone = std::move(done);
    }
    void close() override { events_.push_back("inputs closed"); }

    // As the real manager runs an input going down: the press handler, then
    // the plain callback for every action but the two lap actions.
    void press(model::OverlayAction action) {
        // A pair may be registered with only one of its handlers, and calling an empty
        // std::function throws, so the handler is tested as well as the entry.
        if (const auto it = pressHandlers.find(action); it != pressHandlers.end() && it->second.first) {
            it->second.first();
        }
        const bool lapAction = action == model::OverlayAction::increaseTotalLaps ||
                               action == model::OverlayAction::decreaseTotalLaps;
        if (const auto it = callbacks.find(action); !lapAction && it != callbacks.end()) {
            it->second();
        }
    }
    void release(model::OverlayAction action) {
        if (const auto it = pressHandlers.find(action); it != pressHandlers.end() && it->second.second) {
            it->second.second();
        }
    }

    Options options;
    std::map<model::OverlayAction, Handler> callbacks;
    std::map<model::OverlayAction, std::pair<Handler, Handler>> pressHandlers;
    bool controllerConnected = false;
    bool captureEnabled = false;
    int captureRequests = 0;
    Enabled captureDone;

private:
    // A reference to the rig's log, which has to outlive this fake because the destructor still
    // writes to it.
    EventLog& events_;
};

class FakeShiftProfileObserver final : public ShiftProfileObserverController {
public:
    explicit FakeShiftProfileObserver(EventLog& events)
        : events_(events) {
        events_.push_back("observer");
    }
    ~FakeShiftProfileObserver() override { events_.push_back("observer released"); }
    std::optional<model::ShiftProfile> selectedShiftProfile() const override { return profile; }
    model::ReferenceLapType referenceLapType() const override { return referenceLap; }
    void close() override { events_.push_back("observer closed"); }

    model::ReferenceLapType referenceLap = model::ReferenceLapType::bestLap;
    // Empty until a test sets it, which stands for no profile selected.
    std::optional<model::ShiftProfile> profile;

private:
    EventLog& events_;
};

// The messages of an overlay log's lines, without their times.
inline std::vector<std::string> logMessages(const std::filesystem::path& file) {
    std::vector<std::string> messages;
    // A file that gives no text yields an empty list, so a test may ask before anything was
    // logged.
    const std::string text = model::readWholeFile(file).value_or("");
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        // On a last line without a newline, end is npos. The length is then far too large, and
        // substr cuts it to what is left.
        const std::string line = text.substr(at, end - at);
        const auto bar = line.find(" | ");
        // Splits at the first bar only, so "10:00 | a | b" gives "a | b". The 3 is the length of
        // the separator, and a line without one is kept whole.
        messages.push_back(bar == std::string::npos ? line : line.substr(bar + 3));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return messages;
}

// The epoch milliseconds the wall clock gives at the manual clock's start.
inline constexpr std::int64_t kWallClockStartMs = 1'741'529'107'000;

class OverlayRig {
public:
    // The hand-off server has to listen before makeController, which passes on the port the system
    // picked for it.
    explicit OverlayRig(bool editing = false) {
        // The main window's side of the hand-off: one id per connection.
        EXPECT_TRUE(handoff.listen(QHostAddress(QHostAddress::LocalHost), 0));
        handoffPort = handoff.serverPort();
        QObject::connect(&handoff, &QTcpServer::newConnection, &handoff, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* client = handoff.nextPendingConnection()) {
                client->write(R"({"userId":"user-1"})");
                // Closing waits until the reply is written out, which is why the socket is deleted
                // on its disconnected signal and not here.
                client->disconnectFromHost();
                QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
        makeController(editing);
    }

    // May be called again to start a second controller over the same folder, settings and port.
    // The new one is built before the assignment destroys the previous one.
    void makeController(bool editing) {
        OverlayController::Dependencies d;
        d.clock = clock;
        d.reporter = reporter;
        d.settings = &settings;
        d.editing = editing;
        d.endpoint = {QHostAddress(QHostAddress::LocalHost), port};
        d.handoffToken = "token";
        d.handoffPort = handoffPort;
        // The flag is read when the controller asks for the folder, so a test can still set it
        // after the rig is built.
        d.sharedFolder = [this] {
            if (failSharedFolder) {
                throw shell::SharedFolderError("no shared folder here");
            }
            return shell::SharedFolder::open(sharedPath());
        };
        d.wallClockMs = [this] { return wallClockMs(); };
        d.makeInputBindingManager = [this](InputActions::Options options) -> std::unique_ptr<InputActions> {
            // Fails before the hook runs and before a fake is made, so neither the hook nor
            // "inputs" in the event log shows the attempt.
            if (failInputs) {
                throw std::runtime_error("no input here");
            }
            if (onInputsMade) {
                onInputsMade();
            }
            // On this path the inputs pointer is not updated, so it must not be used to reach the
            // real manager.
            if (makeRealInputs) {
                return makeRealInputs(std::move(options));
            }
            auto made = std::make_unique<FakeInputActions>(events, std::move(options));
            // The controller owns the fake. This pointer is good only while the controller keeps
            // it, and a later fake replaces it.
            inputs = made.get();
            return made;
        };
        d.makeShiftProfileObserver = [this] {
            if (onObserverMade) {
                onObserverMade();
            }
            auto made = std::make_unique<FakeShiftProfileObserver>(events);
            observer = made.get();
            return made;
        };
        d.stopFollowing = [this] { events.push_back("follower stopped"); };
        d.boxesToFlush = {layoutBox, settingsBox};
        // Records the code and returns, so unlike a real exit the controller's code after the call
        // still runs.
        d.exitProcess = [this](int code) { exitCodes.push_back(code); };
        controller = std::make_unique<OverlayController>(std::move(d));
    }

    std::filesystem::path sharedPath() const { return folder.path() / "shared"; }
    std::filesystem::path backChannelFile() const { return sharedPath() / "overlay_updates.json"; }

    std::int64_t wallClockMs() const {
        // With a step of 3'600'000 and the manual clock 250 ms past its start, this gives the
        // start value plus 3'600'250.
        return kWallClockStartMs + wallClockStepMs +
               std::chrono::duration_cast<std::chrono::milliseconds>(clock->now() - start).count();
    }

    // Sends one datagram to the controller's listener and lets a tick decode it.
    bool feed(const overlay::testing::Frame& frame) {
        const auto bytes = overlay::testing::datagram(frame);
        // Taken before sending, so the wait below ends on a datagram newer than those already
        // counted.
        const auto kept = controller->link().keptDatagrams();
        sender.writeDatagram(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()),
                             QHostAddress(QHostAddress::LocalHost), controller->link().boundPort());
        // On a timeout the clock is left untouched, so a failed feed causes no tick.
        if (!waitFor([&] { return controller->link().keptDatagrams() > kept; })) {
            return false;
        }
        clock->advance(std::chrono::milliseconds(controller->link().tickerIntervalMs()));
        return true;
    }

    // Members are initialised in this order, and later ones use earlier ones: the boxes need the
    // folder and the reporter, start needs the clock, and settings needs settingsOptions.
    test_support::TempFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    live::SourceTime start = clock->now();
    // Moves the wall clock without moving the manual clock, as when the system time is changed.
    std::int64_t wallClockStepMs = 0;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> layoutBox = model::Box::open(folder.path(), "OverlayPreferences", reporter);
    model::SharedPreferences::Options settingsOptions =
        test_support::settingsInFolder(folder.path(), reporter);
    // The same box the settings write through, so flushing it puts their changes in the file.
    std::shared_ptr<model::Box> settingsBox = settingsOptions.box;
    model::SharedPreferences settings{settingsOptions};
    quint16 port = freeUdpPort();
    QTcpServer handoff;
    std::uint16_t handoffPort = 0;
    bool failInputs = false;
    bool failSharedFolder = false;
    EventLog events;
    // Run as the binding manager and the observer are made.
    std::function<void()> onInputsMade;
    std::function<void()> onObserverMade;
    // Set: the controller gets this binding manager in place of the fake.
    InputActionsFactory makeRealInputs;
    FakeInputActions* inputs = nullptr;
    FakeShiftProfileObserver* observer = nullptr;
    std::vector<int> exitCodes;
    // Declared after what it points to, so it is destroyed first. Its fakes still write to events
    // as they go.
    std::unique_ptr<OverlayController> controller;
    QUdpSocket sender;
};

} // namespace halvex::app::testing

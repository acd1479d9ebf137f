// The data controller with its forwarding worker, overlay child and real
// database face: the overlay starts with the user's data when its setting is
// on, the forwarding setting starts and ends the worker, stored target edits
// reach the forwarder without touching the game socket, and the close ends
// the worker and the children.

#include "app/controllers/data_controller.h"
#include "app/controllers/qt_store_clock.h"
#include "app/controllers/session_store_face.h"
#include "live_engine_test_support.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// Answers each back-channel request with nothing and both state queries with false, so whatever
// the overlay child asks for cannot start a recording or change a race in these tests.
struct NoRequests final : OverlayRequests {
    void setStartingTire(model::TireType) override {}
    void setTotalLaps(std::int64_t) override {}
    bool recordingActive() const override { return false; }
    bool raceOn() const override { return false; }
    void startRecording() override {}
    void stopRecording() override {}
};

// Called both for initDb and from the overlay's userId callback, so the two see the same id
// without sharing an object.
model::HXUser rider() {
    model::HXUser user;
    user.userId = "65a1f0c2e4b0a1b2c3d4e5f6";
    user.name = "Ayla";
    return user;
}

class DataControllerFaces : public testing::LiveEngineTest {
protected:
    // The variables are set before make() builds the overlay process. They belong to the whole
    // test process, so the destructor removes them again; otherwise they would still be set for
    // tests that run later in the same binary.
    DataControllerFaces() {
        qputenv("HX_TEST_CHILD_OUT", QByteArray::fromStdString((folder.path() / "child.txt").string()));
        qputenv("HX_TEST_CHILD_EXIT", "stay");
    }
    ~DataControllerFaces() override {
        qunsetenv("HX_TEST_CHILD_OUT");
        qunsetenv("HX_TEST_CHILD_EXIT");
    }

    // Builds the worker, the overlay and, on request, the database face, wires them to each other
    // and hands them to the controller. Settings that must hold from the start, such as
    // prefs.setOverlay, are made by the tests before this call, and onInit has already run when
    // the reference comes back.
    DataController& make(bool withDatabase = false) {
        DataController::Dependencies deps;
        // The callbacks read the fixture when they are called, not now. The controller does not
        // exist yet at this point, which is why listeningPorts answers with an empty list while
        // the pointer is null.
        auto forwarder = std::make_unique<UdpForwarder>(UdpForwarder::Dependencies{
            .settings = &prefs,
            .reporter = reporter,
            .clock = clock,
            .listeningPorts =
                [this] { return controller ? controller->listeningPorts() : std::vector<std::uint16_t>{}; },
            .isLocal = {},
            .storedTargets = [this] { return storedTargets; },
            .log = [](const std::string&) {}});
        auto overlay = std::make_unique<OverlayProcess>(
            OverlayProcess::Dependencies{.settings = &prefs,
                                         .reporter = reporter,
                                         .clock = clock,
                                         .backChannel = {.sharedFolder = folder.path() / "shared",
                                                         .requests = &requests,
                                                         .reporter = reporter,
                                                         .wallClockMs = [] { return std::int64_t{0}; },
                                                         .owner = {},
                                                         .log = [](const std::string&) {}},
                                         .userId = [] { return rider().userId; },
                                         .program = QStringLiteral(HALVEX_OVERLAY_CHILD_STUB),
                                         .parentPid = 4242,
                                         .useMobileUi = false,
                                         .handoffAddress = QHostAddress(QHostAddress::LocalHost),
                                         .handoffPort = 0});
        // Raw pointers are taken before the unique_ptrs are moved into deps below. They own
        // nothing, so they may be used only while the objects' owner keeps them alive.
        forwarder_ = forwarder.get();
        overlay_ = overlay.get();
        if (withDatabase) {
            store::FixedFolders folders;
            folders.applicationSupportFolder = folder.path() / "support";
            // The box is part of prefs, so the shared_ptr gets a deleter that does nothing; a
            // normal one would delete storage that prefs still owns. It also means prefs has to
            // outlive the face.
            SessionStoreFace::Dependencies storeDeps{
                reporter, std::shared_ptr<model::Box>(&prefs.storage(), [](model::Box*) {}),
                systemStoreClock(), folders};
            // This passes the list the store reports straight to the forwarder, without going
            // through a socket restart. forwarder_ has been set above, so the callback has its
            // target even if the store reports early.
            storeDeps.targetsChanged = [this](const std::vector<model::UdpTarget>& targets) {
                forwarder_->setTargets(targets);
            };
            // The controller decides whether a target would loop, because it knows the ports in
            // use. It is looked up at call time and has no null check, so no target may be offered
            // before the controller is made.
            storeDeps.refuseTarget = [this](const model::UdpTarget& target) {
                return controller->refuseForwardTarget(target);
            };
            auto face = std::make_unique<SessionStoreFace>(std::move(storeDeps));
            store_ = face.get();
            deps.store = std::move(face);
        }
        // The live engine borrows the same two objects that deps owns through the moved pointers;
        // there is one forwarder and one overlay, not a second pair.
        deps.live.neighbours.forwarder = forwarder_;
        deps.live.neighbours.overlayProcess = overlay_;
        deps.forwarder = std::move(forwarder);
        deps.overlay = std::move(overlay);
        DataController& made = makeController(std::move(deps));
        made.onInit();
        return made;
    }

    NoRequests requests;
    // Handed out by value each time the forwarder's storedTargets callback runs, so a test fills
    // it before make().
    std::vector<model::UdpTarget> storedTargets;
    UdpForwarder* forwarder_ = nullptr;
    OverlayProcess* overlay_ = nullptr;
    SessionStoreFace* store_ = nullptr;
};

TEST_F(DataControllerFaces, TheOverlayStartsWithTheUsersDataAndTheCloseEndsItAndTheForwarder) {
    prefs.setUdpForwarding(true);
    prefs.setOverlay(true);
    DataController& data = make();
    data.initDb(rider());
    // The overlay is up before the clock has moved, while the forwarder waits for the delayed game
    // socket below.
    EXPECT_TRUE(overlay_->runtimeRunning());
    EXPECT_TRUE(overlay_->handoffPort().has_value());
    clock->advance(200ms);
    EXPECT_TRUE(forwarder_->ready()) << "the forwarder starts with the game socket";

    data.close();
    // Checked straight after close() with no waiting, so close() must not return before the
    // worker, the child and the handoff port are gone.
    EXPECT_FALSE(forwarder_->ready());
    EXPECT_FALSE(overlay_->runtimeRunning());
    EXPECT_FALSE(overlay_->handoffPort().has_value());
}

TEST_F(DataControllerFaces, NoOverlayWhenItsSettingIsOff) {
    prefs.setOverlay(false);
    DataController& data = make();
    data.initDb(rider());
    EXPECT_FALSE(overlay_->runtimeRunning());
}

TEST_F(DataControllerFaces, TheForwardingSettingStartsAndEndsTheWorker) {
    prefs.setOverlay(false);
    DataController& data = make();
    data.initDb(rider());
    clock->advance(200ms);
    // The 200 ms start has passed and the worker is still not ready, which shows that the game
    // socket alone does not start it.
    EXPECT_FALSE(forwarder_->ready());
    prefs.setUdpForwarding(true);
    // The change of setting is polled for, as the worker need not be ready by the time the setter
    // returns; the same goes for its end.
    EXPECT_TRUE(testing::waitFor([&] { return forwarder_->ready(); }));
    prefs.setUdpForwarding(false);
    EXPECT_TRUE(testing::waitFor([&] { return !forwarder_->ready(); }));
}

// A game port moved onto a stored target's port on this machine: the
// target would forward every datagram back to the game socket, so it is
// paused and the user is told, once.
TEST_F(DataControllerFaces, APortChangePausesATargetThatBecameALoopAndSaysSo) {
    prefs.setOverlay(false);
    model::UdpTarget rig = model::UdpTarget::empty();
    rig.ip = "127.0.0.1";
    rig.port = 6123;
    rig.enabled = true;
    storedTargets = {rig};
    DataController& data = make();
    // The spy is in place before initDb, so a pause announced during start-up would also be
    // counted and break the count of one.
    QSignalSpy paused(&data, &DataController::forwardTargetsPaused);
    data.initDb(rider());
    clock->advance(200ms);
    // Kept unchanged so that the last step can move the game back to its old port.
    auto settings = engine().getConnectionSettings(model::GameId::forzaMotorsport);
    messages.allowedWarnings = 1; // the pause is logged once
    ASSERT_TRUE(data.updateConnectionSettings(model::GameId::forzaMotorsport, settings.copyWith(6123)));
    ASSERT_EQ(paused.count(), 1);
    EXPECT_EQ(paused.at(0).at(0).toStringList(), QStringList{QStringLiteral("127.0.0.1:6123")});
    EXPECT_FALSE(forwarder_->hasTargets());

    data.recheckForwardTargets(); // still a loop: not told again
    EXPECT_EQ(paused.count(), 1);
    ASSERT_TRUE(data.updateConnectionSettings(model::GameId::forzaMotorsport, settings));
    EXPECT_TRUE(forwarder_->hasTargets()) << "forwarding goes on once it is no loop";
    data.close();
}

TEST_F(DataControllerFaces, StoredTargetEditsReachTheForwarderWithoutRestartingTheGameSocket) {
    prefs.setOverlay(false);
    prefs.setUdpForwarding(true);
    DataController& data = make(/*withDatabase=*/true);
    data.initDb(rider());
    ASSERT_TRUE(testing::waitFor([&] { return data.dbInitialized(); }));
    clock->advance(200ms);
    // The address serves as the socket's identity: a restart would be expected to leave a
    // different object, so it is compared again after the edits.
    auto* socket = engine().source().telemetrySocket();
    ASSERT_NE(socket, nullptr);
    ASSERT_NE(store_->udpTargets(), nullptr);
    EXPECT_FALSE(forwarder_->hasTargets());

    model::UdpTarget rig = model::UdpTarget::empty();
    rig.ip = "192.168.1.20";
    rig.port = 20777;
    rig.enabled = true;
    // The face tells the forwarder within add() and deleteUndoable(), which is why hasTargets() is
    // read directly after each without waiting.
    const auto stored = store_->udpTargets()->add(rig);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(forwarder_->hasTargets());
    store_->udpTargets()->deleteUndoable(*stored);
    EXPECT_FALSE(forwarder_->hasTargets());
    EXPECT_EQ(engine().source().telemetrySocket(), socket);
    EXPECT_EQ(engine().source().boundPort(), gamePort);

    // A target on this machine at the game's own port would loop: refused.
    model::UdpTarget loop = model::UdpTarget::empty();
    loop.ip = "127.0.0.1";
    loop.port = gamePort;
    loop.enabled = true;
    // The refusal has two parts: add() returns no stored target, and the reason is written to this
    // object for the user to read.
    UdpTargetEdits::Refused refused;
    EXPECT_FALSE(store_->udpTargets()->add(loop, &refused).has_value());
    EXPECT_NE(refused.reason.find("refused"), std::string::npos);
    data.close();
}

} // namespace
} // namespace halvex::app

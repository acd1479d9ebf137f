// The service registry, and the three long-lived controllers registered in
// it in order and found by type.

#include "app/controllers/main_controllers.h"
#include "app/controllers/overlay_requests_router.h"
#include "app/controllers/recording_hotkeys.h"
#include "app/services/backend_client.h"
#include "app/services/secure_store.h"
#include "input/fake_game_controllers.h"
#include "input/fake_input_services.h"
#include "live_engine_test_support.h"

#include <QNetworkAccessManager>

#include <gmock/gmock.h>

namespace halvex::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Where the Service types below write. ServiceRegistryTest points it at its own log and resets it
// afterwards, so a Service may only live inside a test of that fixture.
std::vector<std::string>* journal = nullptr;

// Keeps the callbacks it is given.
struct NullInputActionsRecorder final : InputActions {
    // A second registration for the same action replaces the first.
    void registerActionCallback(model::OverlayAction action, Handler callback) override {
        callbacks[action] = std::move(callback);
    }
    void registerActionPressHandlers(model::OverlayAction, Handler, Handler) override {}
    bool hasControllerConnected() const override { return false; }
    bool nativeInputCaptureEnabled() const override { return false; }
    void enableNativeInputCaptureOnDemand(Enabled) override {}
    void close() override {}
    std::map<model::OverlayAction, Handler> callbacks;
};

// The number makes each Service<N> a type of its own, so a registry that looks up by type can hold
// several, and it tells them apart in the log.
template <int N>
struct Service {
    Service() { journal->push_back("make " + std::to_string(N)); }
    ~Service() { journal->push_back("destroy " + std::to_string(N)); }
    void onInit() {
        ++inits;
        journal->push_back("init " + std::to_string(N));
    }
    void onClose() { journal->push_back("close " + std::to_string(N)); }
    int inits = 0;
};

struct Plain {
    int value = 7;
};

struct FailingInit {
    void onInit() { throw std::runtime_error("no settings"); }
};

class ServiceRegistryTest : public ::testing::Test {
protected:
    // A registry local to a test body is destroyed before the fixture, so its closing lines still
    // find the log.
    ServiceRegistryTest() { journal = &log; }
    ~ServiceRegistryTest() override { journal = nullptr; }
    std::vector<std::string> log;
};

TEST_F(ServiceRegistryTest, TheFirstRegistrationOfATypeWinsAndStartsOnce) {
    ServiceRegistry registry;
    auto& first = registry.put(std::make_unique<Service<1>>());
    // The argument is built before the registry can turn it down, hence the second "make 1" in the
    // log. The refused object is destroyed without init or close, and the caller gets the first
    // one back.
    auto& again = registry.put(std::make_unique<Service<1>>());
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(registry.find<Service<1>>(), &first);
    // For a type that is not registered, find() gives null while get() throws.
    EXPECT_EQ(registry.find<Service<2>>(), nullptr);
    EXPECT_THROW(registry.get<Service<2>>(), std::logic_error);
    // A type without hooks is held as it is.
    EXPECT_EQ(registry.put(std::make_unique<Plain>()).value, 7);
    // The registry is still alive here, so the first service has neither closed nor gone yet.
    EXPECT_THAT(log, ElementsAre("make 1", "init 1", "make 1", "destroy 1"));
}

TEST_F(ServiceRegistryTest, DisposingClosesThenDestroysTheLastRegisteredFirst) {
    {
        ServiceRegistry registry;
        registry.put(std::make_unique<Service<1>>());
        registry.put(std::make_unique<Service<2>>());
        // Drops the make and init lines, so that only what the registry's destructor does is
        // compared.
        log.clear();
    }
    // Two passes, not one: all services close before the first is destroyed, so a service that is
    // closing can still reach one registered earlier or later.
    EXPECT_THAT(log, ElementsAre("close 2", "close 1", "destroy 2", "destroy 1"));
}

TEST_F(ServiceRegistryTest, AFailedStartLeavesTheTypeFree) {
    ServiceRegistry registry;
    // The exception from onInit() leaves put() unchanged, and the type is not found afterwards.
    EXPECT_THROW(registry.put(std::make_unique<FailingInit>()), std::runtime_error);
    EXPECT_EQ(registry.find<FailingInit>(), nullptr);
}

// The three controllers over real parts: the backend client never reaches a
// server (nothing is stored, so there is no session to restore).
class MainControllersTest : public testing::LiveEngineTest {
protected:
    // Factories that count in `made` how often they run. recording, inputs and inputLog stay
    // empty; a test that needs them sets them on the returned value. The lambdas hold `this`, so
    // they must not be called after the fixture is gone.
    MainControllerFactories factories() {
        return {.auth =
                    [this] {
                        ++made.auth;
                        AuthController::Dependencies d;
                        d.backend = &backend;
                        d.store = &secrets;
                        d.reporter = reporter;
                        d.clock = clock;
                        d.openUserData = [](const model::HXUser&) {};
                        d.migrateDatabase = [](const std::string&, const std::string&) {
                            return std::string();
                        };
                        // There are no user services here, so the callback runs at once, within
                        // the call.
                        d.releaseUserServices = [](std::function<void()> released) { released(); };
                        auto auth = std::make_unique<AuthController>(std::move(d));
                        // Connected before the controller is handed over, because registering
                        // starts it: the first screen request would otherwise be missed.
                        QObject::connect(auth.get(), &AuthController::screenRequested,
                                         [this](AuthController::Screen s) { screens.push_back(s); });
                        return auth;
                    },
                .recording = {},
                .inputs = {},
                .data =
                    [this] {
                        ++made.data;
                        DataController::Dependencies d;
                        d.live.settings = &prefs;
                        d.live.reporter = reporter;
                        d.live.clock = clock;
                        d.live.overlayEndpoint = overlayEndpoint();
                        return std::make_unique<DataController>(std::move(d));
                    },
                .settings =
                    [this] {
                        ++made.settings;
                        return std::make_unique<SettingsController>(SettingsController::Dependencies{
                            std::make_shared<NullChannel>(), [] { return std::string(); }});
                    },
                .inputLog = {}};
    }

    // The data controller wired as the composition root wires it: the
    // recorder's face registered before it is its recorder and close path.
    std::function<std::unique_ptr<DataController>()> dataOverTheRecorder(ServiceRegistry& registry) {
        // The lookup happens when the factory runs, not when it is made, so the face only has to
        // be registered by then.
        return [this, &registry] {
            DataController::Dependencies d;
            d.live.settings = &prefs;
            d.live.reporter = reporter;
            d.live.clock = clock;
            d.live.overlayEndpoint = overlayEndpoint();
            // Used below without a null check: whoever takes this data factory must also set a
            // recording factory.
            auto* recording = registry.find<RecordingFace>();
            d.live.neighbours.recorder = &recording->recorder();
            d.recording = recording;
            auto data = std::make_unique<DataController>(std::move(d));
            // The two need each other: the controller is built with the face, and the face gets
            // the engine once the controller has made it.
            recording->attach(data->engine());
            return data;
        };
    }

    struct NullChannel final : FeedbackChannel {
        model::CrashEventId captureMessage(const std::string&) override { return "e"; }
        model::CrashEventId captureFeedback(const std::string&, const std::string&,
                                            const model::CrashEventId&) override {
            return "f";
        }
        void captureException(std::exception_ptr) override {}
    };

    MemorySecureStore secrets;
    QNetworkAccessManager network;
    // Holds pointers to secrets and network, so both are declared above it and outlive it.
    BackendClient backend{{QUrl("http://127.0.0.1:9"), "key", &secrets, &network, {}, {}}};
    struct {
        int auth = 0, data = 0, settings = 0;
    } made;
    std::vector<AuthController::Screen> screens;
};

TEST_F(MainControllersTest, EachControllerIsFoundByTypeAndMadeOnce) {
    ServiceRegistry registry;
    // Each factories() call gives new lambdas, but they count in the same `made`, so a controller
    // made by the second registration would show as 2.
    const MainControllers first = registerMainControllers(registry, factories());
    EXPECT_EQ(registry.find<AuthController>(), &first.auth);
    EXPECT_EQ(registry.find<DataController>(), &first.data);
    EXPECT_EQ(registry.find<SettingsController>(), &first.settings);
    // Registering started the sign-in flow and the data controller.
    EXPECT_THAT(screens, ElementsAre(AuthController::Screen::signIn));
    EXPECT_EQ(first.data.udpPort(), 5300);

    // The loading screen again, after sign-in: the same instances, none made.
    const MainControllers second = registerMainControllers(registry, factories());
    EXPECT_EQ(&second.auth, &first.auth);
    EXPECT_EQ(&second.data, &first.data);
    EXPECT_EQ(&second.settings, &first.settings);
    EXPECT_EQ(made.auth, 1);
    EXPECT_EQ(made.data, 1);
    EXPECT_EQ(made.settings, 1);
    // Still one request: registering again did not start the sign-in flow a second time.
    EXPECT_THAT(screens, ElementsAre(AuthController::Screen::signIn));

    // Destroying the registry would dispose it too; doing it here lets the test look at it
    // afterwards.
    registry.dispose();
    EXPECT_TRUE(registry.empty());
}

// Wired as the composition root wires it: the recorder's face is the
// engine's recorder and the data controller's close path, and it closes and
// goes after the controller (the controller's close reaches it; ASan sees a
// face gone first).
TEST_F(MainControllersTest, TheRecorderFaceIsTheDataControllersClosePathAndGoesAfterIt) {
    ServiceRegistry registry;
    auto make = factories();
    make.recording = [this, &registry] {
        return std::make_unique<RecordingFace>(
            RecordingFace::Dependencies{.settings = &prefs,
                                        .reporter = reporter,
                                        .clock = clock,
                                        .dataFolder = folder.path(),
                                        .databaseFile =
                                            [&registry] {
                                                // The face is registered before the data controller,
                                                // so the controller is looked up at each call and
                                                // not captured. Until it is there, the answer is no
                                                // file.
                                                const auto* data = registry.find<DataController>();
                                                return data != nullptr ? data->databaseFile() : std::nullopt;
                                            },
                                        .userId = [] { return std::string("user-1"); },
                                        .wallClock = {}});
    };
    // Replaces the plain data factory from factories(), which knows no recorder.
    make.data = dataOverTheRecorder(registry);
    const MainControllers controllers = registerMainControllers(registry, make);
    // A pointer, unlike auth, data and settings, so it is checked before it is used.
    ASSERT_NE(controllers.recording, nullptr);
    EXPECT_EQ(registry.find<RecordingFace>(), controllers.recording);
    // The null store face has no file: nothing to store laps in.
    EXPECT_FALSE(controllers.data.databaseFile());

    bool closed = false;
    // The callback sets a local by reference, and the next line expects it to have run before
    // closeForExit() returned.
    controllers.data.closeForExit([&closed] { closed = true; });
    EXPECT_TRUE(closed); // nothing recorded, nothing to wait for
    registry.dispose();
    EXPECT_TRUE(registry.empty());
}

// The recording actions over the real recorder's face, as the composition
// root registers them, with the keys of a fake hotkey service.
class RecordingHotkeysTest : public MainControllersTest {
protected:
    // Takes auth and settings from factories() and replaces the rest. With desktop true the input
    // manager handles the start and pause actions; with false its list of actions is empty, but
    // the manager is still made.
    MainControllerFactories recordingFactories(bool desktop) {
        auto make = factories();
        make.recording = [this] {
            return std::make_unique<RecordingFace>(RecordingFace::Dependencies{
                .settings = &prefs,
                .reporter = reporter,
                .clock = clock,
                .dataFolder = folder.path(),
                .databaseFile = [] { return std::optional<std::filesystem::path>(); },
                .userId = [] { return std::string("user-1"); },
                .wallClock = {}});
        };
        make.inputs = [this, desktop] {
            std::vector<model::OverlayAction> actions;
            if (desktop) {
                actions = {model::OverlayAction::startRecording, model::OverlayAction::pauseRecording};
            }
            return std::make_unique<InputBindingManager>(
                actions, desktop,
                InputBindingManager::Dependencies{
                    .settings = &prefs,
                    .reporter = reporter,
                    .clock = clock,
                    .hotkeys = hotkeys,
                    .pads = std::make_shared<testing::FakePads>(clock),
                    .wheels = std::make_shared<GamepadsInputHelper>(GamepadsInputHelper::Options{
                        .controllers = std::make_shared<testing::FakeGameControllers>(),
                        .clock = clock,
                        .wallNow = [] { return std::chrono::system_clock::now(); },
                        .reporter = reporter}),
                    .captureLock = std::make_shared<input::InputCaptureCoordinator>(
                        input::InputCaptureCoordinator::Options{
                            .folder = [this] { return shell::SharedFolder::open(folder.path() / "shared"); },
                            .now = [] { return std::chrono::system_clock::now(); },
                            .reporter = reporter}),
                    .role = input::BindingListRole::mainWindow});
        };
        // Looks for the face in the fixture's registry, so the tests have to register the
        // controllers in that one and not in a registry of their own.
        make.data = dataOverTheRecorder(registry);
        make.inputLog = [this](const std::string& line) { lines.push_back(line); };
        return make;
    }

    // Stores Ctrl+Shift+S for start and Ctrl+Shift+P for pause. The tests call it before they
    // register the controllers, so the keys are in the settings when the input manager starts.
    void storeRecordingKeys() {
        using model::InputBinding;
        using model::ModifierKey;
        using model::OverlayAction;
        prefs.setInputBindingsJson(model::inputBindingsToJsonText(
            {InputBinding::keyboard(OverlayAction::startRecording, "S",
                                    {ModifierKey::control, ModifierKey::shift}),
             InputBinding::keyboard(OverlayAction::pauseRecording, "P",
                                    {ModifierKey::control, ModifierKey::shift})}));
    }

    // A whole key stroke. The id is the action's name with "_keyboard" added, as in
    // "startRecording_keyboard".
    void press(const std::string& id) {
        hotkeys->down(id);
        hotkeys->up(id);
    }

    // Shared with the input manager, so a press made here reaches the callbacks the manager
    // registered.
    std::shared_ptr<testing::FakeHotkeyService> hotkeys = std::make_shared<testing::FakeHotkeyService>();
    ServiceRegistry registry;
    std::vector<std::string> lines;
};

TEST_F(RecordingHotkeysTest, TheStartKeyStartsARecordingOnceAndThePauseKeyEndsIt) {
    storeRecordingKeys();
    const MainControllers controllers = registerMainControllers(registry, recordingFactories(true));
    ASSERT_NE(controllers.inputs, nullptr);
    EXPECT_EQ(registry.find<InputBindingManager>(), controllers.inputs);
    EXPECT_TRUE(controllers.inputs->nativeInputCaptureEnabled());
    ASSERT_NE(hotkeys->find("startRecording_keyboard"), nullptr);
    // The key has to work while another program, such as the game, has the focus.
    EXPECT_EQ(hotkeys->find("startRecording_keyboard")->scope, HotkeyScope::systemWide);

    press("startRecording_keyboard");
    EXPECT_TRUE(controllers.recording->recordingActive());
    press("startRecording_keyboard"); // while recording: nothing starts
    EXPECT_TRUE(controllers.recording->recordingActive());
    // The pause action ends the recording; it does not suspend it.
    press("pauseRecording_keyboard");
    EXPECT_FALSE(controllers.recording->recordingActive());
    // Each line gives the state before the action is carried out: the first start logs
    // recording=false and then starts. The second start is logged as well, with recording=true,
    // although it changes nothing.
    EXPECT_THAT(
        lines,
        ElementsAre(
            "[DataController] main hotkey startRecording action triggered recording=false raceOn=false",
            "[DataController] main hotkey startRecording action triggered recording=true raceOn=false",
            "[DataController] main hotkey pauseRecording action triggered recording=true raceOn=false"));
    // Disposed inside the test body because `lines` is declared after the registry and so is
    // destroyed before it, while the log function still refers to it.
    registry.dispose();
}

TEST_F(RecordingHotkeysTest, TheOverlaysRecordingCommandStartsAndStopsAsTheKeysDo) {
    const MainControllers controllers = registerMainControllers(registry, recordingFactories(true));
    // The race state comes from the caller, fixed to false here; the other functions act on the
    // face.
    const RecordingControl control = recordingControlOf(*controllers.recording, [] { return false; });
    // The router gets the functions of that control, so an overlay command ends up at the same
    // recorder as a key. The two setters are empty because this test sends no such request.
    OverlayRequestsRouter router({.setStartingTire = {},
                                  .setTotalLaps = {},
                                  .recordingActive = control.recordingActive,
                                  .raceOn = control.raceOn,
                                  .startRecording = control.startRecording,
                                  .stopRecording = control.stopRecording});
    router.startRecording();
    EXPECT_TRUE(controllers.recording->recordingActive());
    // The router keeps no state of its own for this: it asks the face through the function it was
    // given.
    EXPECT_TRUE(router.recordingActive());
    router.stopRecording();
    EXPECT_FALSE(controllers.recording->recordingActive());
    registry.dispose();
}

TEST_F(RecordingHotkeysTest, ThePhoneStyleUiRegistersNothing) {
    storeRecordingKeys();
    const MainControllers controllers = registerMainControllers(registry, recordingFactories(false));
    ASSERT_NE(controllers.inputs, nullptr);
    // Keys are stored, yet the hotkey service was not called even once: with an empty list of
    // actions there is nothing to register them for.
    EXPECT_THAT(hotkeys->calls, IsEmpty());
    EXPECT_FALSE(controllers.inputs->nativeInputCaptureEnabled());
    registry.dispose();
}

// Checks the registered actions alone, without recorder or keys: the recorder object keeps the
// callbacks and the test calls them directly. `recording` stays false throughout, since a start is
// only counted.
TEST(RecordingHotkeys, AStartStartsARecordingAndAPauseWithoutOneStopsNothing) {
    NullInputActionsRecorder inputs;
    bool recording = false;
    int starts = 0;
    int stops = 0;
    std::vector<std::string> lines;
    registerMainAppRecordingHotkeyActions(inputs,
                                          {.recordingActive = [&] { return recording; },
                                           .raceOn = [] { return true; },
                                           .startRecording = [&] { ++starts; },
                                           .stopRecording = [&] { ++stops; }},
                                          [&](const std::string& line) { lines.push_back(line); });
    // With no recording running, the pause action must not reach stopRecording, so stops stays 0.
    // at() throws if the action was not registered.
    inputs.callbacks.at(model::OverlayAction::pauseRecording)();
    inputs.callbacks.at(model::OverlayAction::startRecording)();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    // A race that is on does not hold back the start; it only shows in the log line. Only the last
    // line is compared, the one from the start.
    EXPECT_EQ(lines.back(),
              "[DataController] main hotkey startRecording action triggered recording=false raceOn=true");
}

} // namespace
} // namespace halvex::app

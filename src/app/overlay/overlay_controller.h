#pragma once

// The overlay process's one controller: it owns the overlay's live model
// (overlay::OverlayTracker) with its re-plan worker, the datagram link and
// UI ticker, the user-id hand-off (outside editing mode), the input binding
// manager with the five overlay actions, the shift-profile observer and the
// back-channel file through which the driver's race length and starting
// tyre reach the main window. Registered in the overlay's service registry,
// which starts it (onInit) and closes it (onClose).
//
// Start, in order: the UI ticker; then the binding manager for the five
// actions and their handlers, the watch of udpReceiving (its fall turns the
// race off), the datagram listener, the shared folder (a file an earlier
// overlay left is deleted) and the shift-profile observer. When one of the
// first steps throws, the rest is left and a reduced start runs instead:
// the watch, the listener and the shared folder, without input actions and
// without the observer.
//
// Close: the follower stops following, then every timer, socket and
// subscription goes, and the binding manager, the observer, the hand-off and
// the re-plan worker are closed and released.
//
// The actions, before the start line only (the car behind it): the race
// length steps by one within 1..999, again every 170 ms while the input is
// held, and each step is written back; the tyre press steps none, Soft,
// Medium, Hard, none, and writes the compound (not none). The menu page and
// the overlay's visibility change at any time. When the car crosses the line,
// the race length and the tyre are written once more.
//
// Main thread only.

#include "app/input/input_actions.h"
#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "app/overlay/overlay_back_channel_writer.h"
#include "app/overlay/overlay_telemetry_link.h"
#include "app/overlay/overlay_user_id_client.h"
#include "app/overlay/shift_profile_observer.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/input_binding.h"
#include "model/shared_preferences.h"
#include "overlay/overlay_input_rules.h"
#include "overlay/overlay_replan_worker.h"
#include "overlay/overlay_tracker.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QMetaObject>
#include <QObject>

namespace halvex::app {

// Whether the panel switched by the bool setting `setting` (one of the
// overlay's ten, such as "deltaBarWidget") is on; any other key is on.
bool overlayPanelSettingOn(model::SharedPreferences& settings, std::string_view setting);

class OverlayController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayVisibleChanged)
    Q_PROPERTY(int menuIndex READ menuIndex NOTIFY menuIndexChanged)
    Q_PROPERTY(bool raceOn READ raceOn NOTIFY raceOnChanged)
    Q_PROPERTY(bool udpReceiving READ udpReceiving NOTIFY udpReceivingChanged)
    Q_PROPERTY(bool raceInputsArmed READ raceInputsArmed NOTIFY raceInputsArmedChanged)

public:
    static constexpr std::array<model::OverlayAction, 5> kActions{
        model::OverlayAction::toggleOverlay, model::OverlayAction::navigateMenus,
        model::OverlayAction::increaseTotalLaps, model::OverlayAction::decreaseTotalLaps,
        model::OverlayAction::selectCurrentTire};
    // How long exitOverlay waits for the layout and the settings to be on disk.
    static constexpr std::chrono::milliseconds kExitFlushLimit{2000};

    struct Dependencies {
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        model::SharedPreferences* settings = nullptr;   // required
        bool editing = false;
        // Where the datagrams arrive, and the display's refresh rate (Hz, 0
        // when unknown) that paces the ticker.
        OverlayEndpoint endpoint = standardOverlayEndpoint();
        std::function<double()> displayRefreshRateHz;
        // The hand-off with the main window (not used in editing mode).
        QByteArray handoffToken;
        QHostAddress handoffAddress = QHostAddress(QHostAddress::LocalHost);
        std::uint16_t handoffPort = OverlayUserIdClient::kHandoffPort;
        // The back-channel file's folder (throws when there is none) and the
        // wall clock of its stamps.
        std::function<shell::SharedFolder()> sharedFolder; // required
        std::function<std::int64_t()> wallClockMs;         // required
        InputActionsFactory makeInputBindingManager;       // required
        // None: no observer (the tracker keeps the settings' reference lap).
        ShiftProfileObserverFactory makeShiftProfileObserver;
        // The game-window follower's stop; none while there is no follower.
        std::function<void()> stopFollowing;
        // The boxes exitOverlay puts on disk first ("OverlayPreferences",
        // "SharedPreferences").
        std::vector<std::shared_ptr<model::Box>> boxesToFlush;
        // Ends the process with the code.
        std::function<void(int code)> exitProcess; // required
    };

    explicit OverlayController(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayController() override;

    // The start and the close above; the registry calls them.
    void onInit();
    void onClose();

    // The user-id hand-off; nothing in editing mode. The id is kept.
    void fetchMainAppUserId();
    const std::optional<std::string>& userId() const { return userId_; }

    // The actions' steps, as the binding manager's handlers run them.
    void toggleOverlay();
    void navigateMenus();
    void lapActionPressed(overlay::LapStep step);
    void lapActionReleased();
    void selectCurrentTire();
    // Puts the layout and the settings on disk (at most 2 s), then ends the
    // process with exit code 0.
    void exitOverlay();

    bool isEditing() const { return deps_.editing; }
    bool overlayVisible() const { return overlayVisible_; }
    int menuIndex() const { return menuIndex_; }
    bool raceOn() const { return tracker_.raceOn(); }
    bool udpReceiving() const { return link_ ? link_->udpReceiving() : false; }
    bool raceInputsArmed() const { return raceInputsArmed_; }
    int totalLaps() const { return tracker_.state().totalLaps; }
    std::optional<model::TireType> startingTire() const { return tracker_.state().startingTire; }

    // The overlay's live model: the panels read it; the driver's choices
    // (race length, starting tyre) live in its state.
    const overlay::OverlayTracker& tracker() const { return tracker_; }
    overlay::OverlayTracker& tracker() { return tracker_; }
    const overlay::OverlayState& state() const { return tracker_.state(); }
    OverlayTelemetryLink& link() { return *link_; }
    InputActions* inputBindingManager() const { return inputs_.get(); }
    ShiftProfileObserverController* shiftProfileObserver() const { return observer_.get(); }
    // The main window's selected shift profile (none without an observer),
    // and a count that rises with each change of it.
    std::optional<model::ShiftProfile> selectedShiftProfile() const;
    std::uint64_t shiftProfileRevision() const { return shiftProfileRevision_; }
    const OverlayUserIdClient* userIdClient() const { return userIdClient_.get(); }

signals:
    void overlayVisibleChanged(bool visible);
    void menuIndexChanged(int index);
    void raceOnChanged(bool raceOn);
    void udpReceivingChanged(bool receiving);
    void raceInputsArmedChanged(bool armed);
    // The refresh ids of the panels to rebuild (the ticker's).
    void refresh(const QStringList& ids);

private:
    void initializeOverlay();
    void registerActionHandlers();
    void watchUdpReceiving();
    void initializeShiftProfileObserver();
    void decoded(bool raceOn);
    void lapStep(overlay::LapStep step);
    void scheduleLapRepeat(overlay::LapStep step);
    void updateTotalLapsInMainApp();
    void updateStartingTireInMainApp();
    void initKeyListener();
    void closeKeyListener();
    void initOverlayKeyListener();
    bool behindStartLine() const;
    void report(const char* prefix, std::exception_ptr error) const;

    Dependencies deps_;
    overlay::OverlayTracker tracker_;
    std::unique_ptr<overlay::OverlayReplanWorker> replan_;
    std::unique_ptr<OverlayTelemetryLink> link_;
    std::unique_ptr<OverlayUserIdClient> userIdClient_;
    OverlayBackChannelWriter backChannel_;
    std::unique_ptr<InputActions> inputs_;
    std::unique_ptr<ShiftProfileObserverController> observer_;
    std::unique_ptr<OneShotTimer> lapRepeatTimer_;
    QMetaObject::Connection udpWatch_;
    std::optional<std::string> userId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool overlayVisible_ = true;
    int menuIndex_ = 0;
    bool raceInputsArmed_ = false;
    bool nativeCaptureRequested_ = false;
    std::uint64_t shiftProfileRevision_ = 0;
    bool firstDatagramLogged_ = false;
    bool closed_ = false;
};

} // namespace halvex::app

#pragma once

// What the overlay's timing panels and the race notification bind to: the
// delta panel, the delta bar, the lap list, the mini dashboard, the
// starting-race inputs and the sector notification, each one property worked
// out by core/overlay/overlay_timing.h from the controller's state. A panel's
// property is worked out again when the ticker announces the panel's refresh
// id (its OverlayPanelContent's `refreshed`) or the screen rebuilds it, so
// it changes at most once per tick:
//
//     DeltaBarPanel { readonly property var bar: overlay.timing.deltaBar }
//
// The mini dashboard's refresh also starts or pauses the shift sound (when
// "optimalShiftSound" is on), at most once per tick. The shift profile that
// applies is looked up again only when the car, the game or the selected
// profile changes.
//
// Main thread only.

#include "app/audio/sound_port.h"
#include "app/overlay/overlay_controller.h"
#include "app/overlay/overlay_panel_content.h"
#include "model/shared_preferences.h"
#include "model/shift_profile.h"
#include "overlay/overlay_panels.h"
#include "overlay/overlay_state.h"
#include "overlay/overlay_timing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <QMetaObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class OverlayTimingPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap deltaPanel READ deltaPanel NOTIFY deltaPanelChanged)
    Q_PROPERTY(QVariantMap deltaBar READ deltaBar NOTIFY deltaBarChanged)
    Q_PROPERTY(QVariantList lapRows READ lapRows NOTIFY lapRowsChanged)
    Q_PROPERTY(QVariantMap miniDashboard READ miniDashboard NOTIFY miniDashboardChanged)
    Q_PROPERTY(QVariantMap startingInputs READ startingInputs NOTIFY startingInputsChanged)
    Q_PROPERTY(QVariantMap notification READ notification NOTIFY notificationChanged)

public:
    struct Dependencies {
        OverlayController* controller = nullptr;      // required
        model::SharedPreferences* settings = nullptr; // required
        // The panel contents whose refreshes it follows.
        std::function<OverlayPanelContent&(overlay::PanelId)> content; // required
        // The shift sound; none: silent.
        SoundPort* shiftSound = nullptr;
        // The lap list's sample laps in editing mode.
        std::function<std::span<const overlay::OverlayLapSummary>()> sampleLaps;
    };

    explicit OverlayTimingPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayTimingPresenter() override;

    // Follows the panels from now on and works every panel out once.
    void start();
    void close();

    QVariantMap deltaPanel() const { return deltaPanel_; }
    QVariantMap deltaBar() const { return deltaBar_; }
    QVariantList lapRows() const { return lapRows_; }
    QVariantMap miniDashboard() const { return miniDashboard_; }
    QVariantMap startingInputs() const { return startingInputs_; }
    QVariantMap notification() const { return notification_; }

    // How often the shift profile was looked up (for its test).
    int shiftProfileLookups() const { return shiftProfileLookups_; }

    // Works a panel out again; `tick` marks the ticker's refresh (the only
    // one that moves the shift sound).
    void update(overlay::PanelId panel, bool tick);

signals:
    void deltaPanelChanged();
    void deltaBarChanged();
    void lapRowsChanged();
    void miniDashboardChanged();
    void startingInputsChanged();
    void notificationChanged();

private:
    const std::optional<model::ShiftProfile>& applyingShiftProfile();
    void updateMiniDashboard(bool tick);

    struct ProfileKey {
        int car = 0;
        model::GameId game = model::GameId::forzaMotorsport;
        std::uint64_t revision = 0;
        bool operator==(const ProfileKey&) const = default;
    };

    Dependencies deps_;
    std::vector<QMetaObject::Connection> connections_;
    QVariantMap deltaPanel_;
    QVariantMap deltaBar_;
    QVariantList lapRows_;
    QVariantMap miniDashboard_;
    QVariantMap startingInputs_;
    QVariantMap notification_;
    std::optional<ProfileKey> profileKey_;
    std::optional<model::ShiftProfile> profile_;
    int shiftProfileLookups_ = 0;
    bool started_ = false;
    bool closed_ = false;
};

} // namespace halvex::app

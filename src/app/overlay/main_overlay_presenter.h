#pragma once

// The overlay screen's frame, the presenter OverlayRoot.qml binds to: the
// log's session start, the two sounds, the 700 ms blink of the blinking
// texts, the once-a-second box-box call, the telemetry graph's 16 ms feed,
// whether the panels show live data (`displayData`: on as soon as the race
// is, off 7 s after it went off unless it came back), the panels' visibility
// from their ten settings, and the sample laps of editing mode. The panels
// of the overlay screen read the controller and this presenter.
//
// Start (in this order): the user-id hand-off outside editing mode, the log's
// session lines, the sounds that are switched on, the blink, the panels'
// visibility, the box-box check, the sample laps, `displayData` from the
// race, the graph feed, the watch of the race, the screen's layout. Close:
// the layout first, then every timer and the watch stop, the graph's points
// are cleared, the sounds are released.
//
// Main thread only.

#include "app/audio/sound_port.h"
#include "app/live/live_clock.h"
#include "app/overlay/overlay_controller.h"
#include "app/overlay/overlay_screen_presenter.h"
#include "app/overlay/overlay_timing_presenter.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "overlay/overlay_frame_rules.h"
#include "shell/overlay_process_log.h"
#include "shell/sim_viewport.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QMetaObject>
#include <QObject>
#include <QSizeF>
#include <QVariantMap>

namespace halvex::app {

class MainOverlayPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controllerObject CONSTANT)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QSizeF simulatedViewport READ simulatedViewportSize CONSTANT)
    Q_PROPERTY(bool displayData READ displayData NOTIFY displayDataChanged)
    Q_PROPERTY(bool blink READ blink NOTIFY blinkChanged)
    Q_PROPERTY(QVariantMap panelVisibility READ panelVisibilityMap NOTIFY panelVisibilityChanged)
    Q_PROPERTY(QObject* screen READ screenObject CONSTANT)
    Q_PROPERTY(QObject* timing READ timingObject CONSTANT)

public:
    static constexpr const char* kShiftSound = "sounds/shift_sound.wav";
    static constexpr const char* kBoxBoxSound = "sounds/box_this_lap.wav";

    struct Dependencies {
        OverlayController* controller = nullptr;        // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        shell::OverlayLog* log = nullptr;               // required
        // The layout store "OverlayPreferences" (opened with the settings).
        std::shared_ptr<model::Box> layoutStore; // required
        std::optional<shell::SimViewport> simulatedViewport;
        std::string platformName;
        std::unique_ptr<SoundPort> shiftSound; // required
        std::unique_ptr<SoundPort> boxSound;   // required
        // The telemetry graph's feed and the clearing of its points; none
        // while there is no graph.
        std::function<void()> feedTelemetryGraph;
        std::function<void()> clearTelemetryGraph;
        // When the layout sync runs after a frame; none: after the events
        // already queued.
        OverlayScreenPresenter::AfterFrame afterFrame;
    };

    explicit MainOverlayPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~MainOverlayPresenter() override;

    void start();
    void close();

    OverlayController& controller() const { return *deps_.controller; }
    QObject* controllerObject() const { return deps_.controller; }
    bool editing() const { return deps_.controller->isEditing(); }
    const std::optional<shell::SimViewport>& simulatedViewport() const { return deps_.simulatedViewport; }
    QSizeF simulatedViewportSize() const;
    bool displayData() const { return displayData_; }
    bool blink() const { return blink_; }
    bool panelVisible(std::string_view key) const;
    QVariantMap panelVisibilityMap() const;
    // The eye button of a panel (by its visibility-map key): the panel's
    // setting is written at once, then the map follows.
    void setPanelVisible(std::string_view key, bool visible);
    OverlayScreenPresenter& screen() const { return *screen_; }
    QObject* screenObject() const { return screen_.get(); }
    // What the timing panels and the race notification bind to.
    OverlayTimingPresenter& timing() const { return *timing_; }
    QObject* timingObject() const { return timing_.get(); }
    const std::vector<overlay::OverlayLapSummary>& exampleList() const { return exampleList_; }
    model::Box* layoutStore() const { return deps_.layoutStore.get(); }
    // The frame's log, which the layout code writes too.
    shell::OverlayLog& log() const { return *deps_.log; }
    bool boxSoundPlayed() const { return boxSoundPlayed_; }
    SoundPort* shiftSound() const { return deps_.shiftSound.get(); }

    // One run of each timer's work; the timers call them.
    void handleBoxBoxSound();
    void feedTelemetryGraph();

signals:
    void displayDataChanged(bool displayData);
    void blinkChanged(bool blink);
    void panelVisibilityChanged();

private:
    void setSounds();
    void scheduleBlink();
    void scheduleBoxBox();
    void scheduleGraphFeed();
    void raceOnChanged(bool raceOn);
    void setDisplayData(bool on);

    Dependencies deps_;
    std::unique_ptr<OneShotTimer> blinkTimer_;
    std::unique_ptr<OneShotTimer> boxBoxTimer_;
    std::unique_ptr<OneShotTimer> updateTimer_;
    std::unique_ptr<OneShotTimer> graceTimer_;
    QMetaObject::Connection listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::pair<std::string_view, bool>> panelVisibility_;
    std::vector<overlay::OverlayLapSummary> exampleList_;
    std::unique_ptr<OverlayScreenPresenter> screen_;
    std::unique_ptr<OverlayTimingPresenter> timing_;
    bool displayData_ = false;
    bool blink_ = true;
    bool boxSoundPlayed_ = false;
    bool started_ = false;
    bool closed_ = false;
};

} // namespace halvex::app

#pragma once

// The live dashboard as the home shell opens it: a page of its own over the
// whole shell. Each opening makes the page's state anew over the registered
// controllers (the live values through LiveDashboardSource, the record
// button through LiveDashboardRecording, the two sounds, the settings
// sheet's presenter); closing it (the page's back arrow, Escape) stops its
// timers and sounds at once and releases the rest after the page is gone.
//
// QML shows the page while `pageOpen` and binds to `presenter` and
// `settingsPresenter`. At a close `pageOpen` falls first, so the page's items
// go while their presenters still stand; the presenters are released (and
// read as null) on the next turn of the event loop. Main thread only.

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/dashboard/dashboard_ports.h"
#include "app/dashboard/live_dashboard_source.h"
#include "app/live/live_clock.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <functional>
#include <memory>

#include <QObject>

namespace halvex::app {

class DashboardDestination : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY pageOpenChanged)
    Q_PROPERTY(QObject* presenter READ presenter NOTIFY presentersChanged)
    Q_PROPERTY(QObject* settingsPresenter READ settingsPresenter NOTIFY presentersChanged)
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY telemetryReceivingChanged)

public:
    struct Dependencies {
        DataController* data = nullptr;               // required
        RecordingFace* recording = nullptr;           // required
        model::SharedPreferences* settings = nullptr; // required
        std::shared_ptr<LiveClock> clock;             // required
        model::TextLookup texts;                      // required
        // The page's sounds; empty: SafeAudioPlayer over the program's assets.
        std::function<std::unique_ptr<DashboardSound>()> makeSound{};
        LiveDashboardSource::ShiftProfileLookup shiftProfiles{};
        // The user's custom layouts; null: the built-in face alone.
        DashboardLayouts* layouts = nullptr;
    };

    explicit DashboardDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~DashboardDestination() override;

    // True once the page is open; an open page stays as it is.
    Q_INVOKABLE bool open();
    Q_INVOKABLE void close();

    bool pageOpen() const { return page_ != nullptr; }
    QObject* presenter() const;
    QObject* settingsPresenter() const;
    bool telemetryReceiving() const;

signals:
    void pageOpenChanged();
    void presentersChanged();
    void telemetryReceivingChanged();

private:
    struct Page;

    void releaseClosedPage();

    const Page* shown() const { return page_ ? page_.get() : closing_.get(); }

    Dependencies deps_;
    std::shared_ptr<Page> page_;
    // A closed page until its release on the next turn of the event loop.
    std::shared_ptr<Page> closing_;
};

} // namespace halvex::app

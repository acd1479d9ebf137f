#pragma once

// The recording page as the home shell hosts it (the rail's "Start
// Recording"). Each page the shell makes asks for a presenter of its own
// (newPage): it is made afresh over the registered controllers (the live
// values through LiveRecordingPageSource, the record button through
// LiveDashboardRecording, a tapped lap's hand-off through StoreLapInsights
// over the session store to the insights screen it was given).
//
// When the page's item goes, its presenter's timer stops at once and the
// presenter with its ports is released on the next turn of the event loop
// (PageObjects). Main thread only.

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/dashboard/store_lap_insights.h"
#include "app/live/live_clock.h"
#include "app/screens/page_objects.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

namespace halvex::app {

class RecordingDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        DataController* data = nullptr;     // required
        RecordingFace* recording = nullptr; // required
        // The open session store's services; null before it has opened.
        StoreLapInsights::Services services;            // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        // Where a prepared lap's insights open; none: nowhere.
        StoreLapInsights::Screen insights{};
    };

    explicit RecordingDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingDestination() override;

    // A presenter for the page whose root item is `owner`, living until that
    // item goes. Null after close() or without an owner.
    Q_INVOKABLE QObject* newPage(QObject* owner);

    // The program ends: every page's timer stops and no page opens any more;
    // the pages whose items have already gone are released now.
    void close();

private:
    Dependencies deps_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app

/*
 * Builds a presenter with its own ports for each recording page and hands them all to the page
 * keeper, which ties them to the page's item. The dependencies are checked once at construction,
 * so newPage uses them without testing again. After close() no further page is made.
 */
#include "app/dashboard/recording_destination.h"

#include "app/dashboard/live_dashboard_recording.h"
#include "app/dashboard/live_recording_page_source.h"
#include "app/dashboard/recording_page_presenter.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

RecordingDestination::RecordingDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // The checks read deps_, as the parameter has already been moved from. The insights screen is
    // not checked because it may be absent.
    model::required(deps_.data, "RecordingDestination", "the data controller");
    model::required(deps_.recording, "RecordingDestination", "the recorder's face");
    if (!deps_.services) {
        throw std::invalid_argument("RecordingDestination needs the store's lookup");
    }
    model::required(deps_.reporter.get(), "RecordingDestination", "the crash reporter");
    model::required(deps_.settings, "RecordingDestination", "settings");
    model::required(deps_.clock.get(), "RecordingDestination", "the clock");
}

RecordingDestination::~RecordingDestination() {
    close();
}

QObject* RecordingDestination::newPage(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    DataController* data = deps_.data;
    RecordingFace* face = deps_.recording;
    auto source = std::make_shared<LiveRecordingPageSource>(*data, *face);
    auto recording = std::make_shared<LiveDashboardRecording>(*face);
    auto insights = std::make_shared<StoreLapInsights>(deps_.services, deps_.reporter, deps_.insights);
    auto presenter = std::make_unique<RecordingPagePresenter>(RecordingPagePresenter::Dependencies{
        .source = source.get(),
        .recording = recording.get(),
        .insights = insights.get(),
        .settings = deps_.settings,
        .clock = deps_.clock,
    });
    // Taken before the move, which leaves the unique_ptr null. The presenter holds only raw
    // pointers to its ports, so the shared ones are handed over with it to stay alive as long.
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); },
                       {source, recording, insights});
}

void RecordingDestination::close() {
    // Set before the pages close, so a newPage call made meanwhile gets null. The destructor calls
    // this again after an explicit close.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app

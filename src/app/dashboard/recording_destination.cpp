#include "app/dashboard/recording_destination.h"

#include "app/dashboard/live_dashboard_recording.h"
#include "app/dashboard/live_recording_page_source.h"
#include "app/dashboard/recording_page_presenter.h"
#include "model/required.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QQmlEngine>

namespace halvex::app {

// One page's state. Members go in reverse order: the presenter before the
// ports it was given.
struct RecordingDestination::Page {
    std::unique_ptr<LiveRecordingPageSource> source;
    std::unique_ptr<LiveDashboardRecording> recording;
    std::unique_ptr<StoreLapInsights> insights;
    std::unique_ptr<RecordingPagePresenter> presenter;
    QMetaObject::Connection ownerGone;
    bool gone = false;

    ~Page() { QObject::disconnect(ownerGone); }
};

RecordingDestination::RecordingDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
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
    pages_.clear();
}

QObject* RecordingDestination::newPage(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    DataController* data = deps_.data;
    RecordingFace* face = deps_.recording;
    auto page = std::make_unique<Page>();
    page->source = std::make_unique<LiveRecordingPageSource>(*data, *face);
    page->recording = std::make_unique<LiveDashboardRecording>(*face);
    page->insights = std::make_unique<StoreLapInsights>(deps_.services, deps_.reporter, deps_.insights);
    page->presenter = std::make_unique<RecordingPagePresenter>(RecordingPagePresenter::Dependencies{
        .source = page->source.get(),
        .recording = page->recording.get(),
        .insights = page->insights.get(),
        .settings = deps_.settings,
        .clock = deps_.clock,
    });
    // The page holds it; this object owns it.
    QQmlEngine::setObjectOwnership(page->presenter.get(), QQmlEngine::CppOwnership);
    Page* made = page.get();
    page->ownerGone = connect(owner, &QObject::destroyed, this, [this, made] { pageGone(made); });
    pages_.push_back(std::move(page));
    return made->presenter.get();
}

void RecordingDestination::pageGone(Page* page) {
    page->presenter->close();
    page->gone = true;
    QMetaObject::invokeMethod(this, &RecordingDestination::releaseGonePages, Qt::QueuedConnection);
}

void RecordingDestination::releaseGonePages() {
    std::erase_if(pages_, [](const auto& page) { return page->gone; });
}

void RecordingDestination::close() {
    closed_ = true;
    for (const auto& page : pages_) {
        page->presenter->close();
    }
    releaseGonePages();
}

} // namespace halvex::app

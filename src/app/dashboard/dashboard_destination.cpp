/*
 * Builds what one opening of the live dashboard page needs and takes it down again in two stages.
 * open() creates a Page with its ports and presenters and then announces it. close() stops the
 * presenter and parks the Page in closing_, and a queued releaseClosedPage() destroys it later, so
 * QML items that still refer to the presenters can go first.
 */
#include "app/dashboard/dashboard_destination.h"

#include "app/audio/sound_port.h"
#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/dashboard_settings_presenter.h"
#include "app/dashboard/live_dashboard_recording.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

// One opening of the page. Members go in reverse order: the presenters
// before the ports they were given.
struct DashboardDestination::Page {
    DataController* data = nullptr;
    std::unique_ptr<LiveDashboardSource> source;
    std::unique_ptr<LiveDashboardRecording> recording;
    std::unique_ptr<DashboardSound> shiftSound;
    std::unique_ptr<DashboardSound> boxBoxSound;
    std::unique_ptr<DashboardPresenter> presenter;
    std::unique_ptr<DashboardSettingsPresenter> settings;
    QMetaObject::Connection receiving;

    // Covers a page destroyed while still open. After close() the connection is already gone, and
    // disconnecting it again does nothing.
    ~Page() { QObject::disconnect(receiving); }
};

DashboardDestination::DashboardDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.data, "DashboardDestination", "the data controller");
    model::required(deps_.recording, "DashboardDestination", "the recorder's face");
    if (!deps_.texts) {
        throw std::invalid_argument("DashboardDestination needs the texts");
    }
    model::required(deps_.settings, "DashboardDestination", "settings");
    model::required(deps_.clock.get(), "DashboardDestination", "the clock");
    // The factory runs twice per opening, so the shift and box-box sounds each have their own
    // player.
    if (!deps_.makeSound) {
        deps_.makeSound = [] { return std::make_unique<SafeAudioSound>(); };
    }
}

// No signals are sent here, unlike in close(); the presenter is closed while its ports still
// exist.
DashboardDestination::~DashboardDestination() {
    if (page_) {
        page_->presenter->close();
    }
}

// Runs from the event loop after close(), or earlier from open(). Whichever comes second finds
// closing_ empty and does nothing.
void DashboardDestination::releaseClosedPage() {
    if (closing_) {
        closing_.reset();
        emit presentersChanged();
    }
}

bool DashboardDestination::open() {
    if (page_) {
        return true;
    }
    DataController* data = deps_.data;
    RecordingFace* face = deps_.recording;
    // When the page is reopened before the queued release has run, the old presenters are
    // destroyed before new ones are made.
    releaseClosedPage();
    auto page = std::make_shared<Page>();
    page->data = data;
    page->source = std::make_unique<LiveDashboardSource>(*data, deps_.shiftProfiles);
    page->recording = std::make_unique<LiveDashboardRecording>(*face);
    page->shiftSound = deps_.makeSound();
    page->boxBoxSound = deps_.makeSound();
    DashboardPresenter::Dependencies d;
    // The presenter gets plain pointers to ports that the Page owns, so they must live as long as
    // it does.
    d.source = page->source.get();
    d.recording = page->recording.get();
    d.layouts = deps_.layouts;
    d.settings = deps_.settings;
    d.clock = deps_.clock;
    d.shiftSound = page->shiftSound.get();
    d.boxBoxSound = page->boxBoxSound.get();
    page->presenter = std::make_unique<DashboardPresenter>(std::move(d));
    page->settings =
        std::make_unique<DashboardSettingsPresenter>(*deps_.settings, deps_.layouts, deps_.texts);
    page->receiving = connect(data, &DataController::telemetryReceivingChanged, this,
                              &DashboardDestination::telemetryReceivingChanged);
    // Set before the signals, because receivers read the presenters and telemetryReceiving() again
    // in response.
    page_ = std::move(page);
    emit presentersChanged();
    emit pageOpenChanged();
    emit telemetryReceivingChanged();
    return true;
}

void DashboardDestination::close() {
    if (!page_) {
        return;
    }
    page_->presenter->close();
    QObject::disconnect(page_->receiving);
    // With page_ empty, telemetryReceiving() answers false when the signals below make bindings
    // ask again.
    closing_ = std::move(page_);
    page_.reset();
    // The page's items go first; its state after them.
    emit pageOpenChanged();
    emit telemetryReceivingChanged();
    // A direct call would destroy the presenters while close() is still on the stack, possibly
    // called from one of their own items.
    QMetaObject::invokeMethod(this, &DashboardDestination::releaseClosedPage, Qt::QueuedConnection);
}

QObject* DashboardDestination::presenter() const {
    const Page* page = shown();
    return page != nullptr ? page->presenter.get() : nullptr;
}

QObject* DashboardDestination::settingsPresenter() const {
    const Page* page = shown();
    return page != nullptr ? page->settings.get() : nullptr;
}

// False while no page is open, even if telemetry is arriving.
bool DashboardDestination::telemetryReceiving() const {
    return page_ && page_->data->telemetryReceiving();
}

} // namespace halvex::app

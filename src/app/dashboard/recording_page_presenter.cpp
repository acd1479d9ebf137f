/*
 * Turns the recording page's live values into state that QML can bind to, and passes the user's
 * taps on to the recording and the lap insights. Each tick builds a fresh page state and progress
 * state, compares them with the stored ones and signals only the groups that differ. The table has
 * its own, cheaper check, because the lap rows cost more to build. Every delayed callback, from
 * the timer, the recorder or the lap preparation, holds a weak pointer to one shared flag and does
 * nothing once the page has closed.
 */
#include "app/dashboard/recording_page_presenter.h"

#include "app/dashboard/dashboard_presenter.h"
#include "model/required.h"
#include "model/text_lookup.h"

#include <algorithm>

#include <QColor>

namespace halvex::app {

namespace {

constexpr const char* kOwner = "RecordingPagePresenter";

// The colour's top byte is its alpha, which fromRgba keeps and QColor's constructor from the same
// integer would drop: 0x80FF0000 stays a half-transparent red.
QColor argb(std::uint32_t color) {
    return QColor::fromRgba(color);
}

} // namespace

// Without insights the reference binds to the presenter's own nullInsights_, so the other methods
// can call insights_ without a null check.
RecordingPagePresenter::RecordingPagePresenter(Dependencies d, QObject* parent)
    : QObject(parent)
    , source_(model::required(d.source, kOwner, "the live values"))
    , recording_(model::required(d.recording, kOwner, "the recording"))
    , insights_(d.insights != nullptr ? *d.insights : nullInsights_)
    , settings_(model::required(d.settings, kOwner, "the settings store"))
    , clock_(std::move(d.clock)) {
    // The argument has been moved from by now, so the check reads the member; it must come before
    // createTimer() uses the clock.
    model::required(clock_.get(), kOwner, "the clock");
    refreshPeriod_ = DashboardPresenter::refreshPeriod(settings_.refreshRate());
    timer_ = clock_->createTimer();
    // The first build at once, then one per tick.
    refresh();
    schedule();
}

RecordingPagePresenter::~RecordingPagePresenter() {
    close();
}

// Runs from the destructor as well as from outside, so a second call returns early. After it taps
// are ignored through open_, and callbacks still on their way through the flag.
void RecordingPagePresenter::close() {
    if (!open_) {
        return;
    }
    open_ = false;
    *alive_ = false;
    timer_->stop();
}

// The timer fires once per start, so each tick arms the next one after its refresh. A slow refresh
// therefore delays the following tick instead of letting ticks pile up.
void RecordingPagePresenter::schedule() {
    std::weak_ptr<bool> alive = alive_;
    timer_->start(refreshPeriod_, [this, alive] {
        // The lock fails when the presenter is gone, and the value is false when it was closed but
        // still exists; both must be tested before `this` is used.
        const auto held = alive.lock();
        if (held && *held) {
            refresh();
            schedule();
        }
    });
}

void RecordingPagePresenter::refresh() {
    const auto values = source_.values();
    const bool f1 = values.sessionGame == model::GameId::f125;

    PageState page;
    page.raceOn = source_.raceOn();
    page.recording = recording_.recordingActive();
    page.telemetryReceiving = source_.telemetryReceiving();
    page.waitingGame = source_.activeConnectionGame();
    page.waitingPort = source_.activeConnectionPort();
    page.horizonRefused = source_.horizonRefused();
    // In the other cases the notice stays empty, so a running recording never shows a reason for
    // not starting.
    if (!page.recording && page.telemetryReceiving) {
        page.autoStartNotice = std::string(autoStartHoldKey(source_.autoStartHold()));
    }
    page.saving = source_.lapsSaving();
    page.sessionGame = values.sessionGame;
    page.trackName = values.liveTrackName;
    page.trackOrdinal = values.liveTrackOrdinal;
    page.car = dashboards::carHeader({.f1 = f1,
                                      .liveCarName = values.liveCarName,
                                      .sessionCarOrdinal = values.sessionCarOrdinal,
                                      .sessionCarClass = values.sessionCarClass,
                                      .sessionCarPerformanceIndex = values.sessionCarPerformanceIndex,
                                      .frameCarOrdinal = values.frameCarOrdinal,
                                      .frameCarClass = values.frameCarClass,
                                      .frameCarPerformanceIndex = values.frameCarPerformanceIndex});

    ProgressState progress;
    progress.lapDistanceKm =
        dashboards::resolveLapDistanceKm({.currentLapLastSampleKm = values.currentLapLastSampleKm,
                                          .lastLapLastSampleKm = values.lastLapLastSampleKm,
                                          .frameDistanceKm = values.frameDistanceKm,
                                          .trackLengthKm = values.trackLengthKm,
                                          .lapNumber = values.lapNumber});
    progress.bar = dashboards::lapProgressBar(values.sectorBoundariesKm, progress.lapDistanceKm);
    // The sector shown is held to 1 to 3, so 0 reads as S1 and 4 as S3; the colour rules below get
    // the number as it came.
    progress.sector = std::clamp<std::int64_t>(values.currentSector, 1, 3);
    const dashboards::RecordingSectorInputs sectors{.sectorsFrozen = values.sectorsFrozen,
                                                    .frozenSectorColors = values.frozenSectorColors,
                                                    .currentSector = values.currentSector,
                                                    .currentLapSectors = values.currentLapSectors,
                                                    .lastLapSectors = values.lastLapSectors,
                                                    .bestLapSectors = values.bestLapSectors,
                                                    .sessionBestSectors = values.sessionBestSectors,
                                                    .referenceLap = settings_.referenceLap()};
    for (std::size_t i = 0; i < 3; ++i) {
        progress.colors[i] = dashboards::recordingSectorColor(sectors, i);
    }
    const auto unit = settings_.speedUnits();
    progress.positionText = dashboards::formatDistance(progress.bar.positionKm, unit);
    progress.lengthText = dashboards::formatDistance(progress.bar.lengthKm, unit);

    // The comparisons must come before the moves that overwrite the old state, and the signals
    // after all the groups are stored, so that a slot reading another group's property already
    // sees this tick's value.
    const bool lapsChangedNow = refreshLaps(values);
    const bool pageChangedNow = !(page == page_);
    const bool progressChangedNow = !(progress == progress_);
    page_ = std::move(page);
    progress_ = std::move(progress);
    if (pageChangedNow) {
        emit pageChanged();
    }
    if (lapsChangedNow) {
        emit lapsChanged();
    }
    if (progressChangedNow || pageChangedNow) {
        // The card's visibility follows the race flag too.
        emit progressChanged();
    }
}

std::string_view RecordingPagePresenter::autoStartHoldKey(live::AutoStartHold hold) {
    using live::AutoStartHold;
    // Without a default label, compilers that check enum switches can warn when a new hold has no
    // text here; the return after the switch covers a value outside the listed ones.
    switch (hold) {
    case AutoStartHold::none:
    case AutoStartHold::autoRecordOff:
        return "";
    case AutoStartHold::heldAfterStop:
        return model::textKey("recordTelemetryAutoStartHeld");
    case AutoStartHold::raceNotOn:
        return model::textKey("recordTelemetryAutoStartRaceOff");
    case AutoStartHold::waitingOnGrid:
        return model::textKey("recordTelemetryAutoStartGrid");
    case AutoStartHold::notOnTrack:
        return model::textKey("recordTelemetryAutoStartOffTrack");
    case AutoStartHold::inPitLane:
        return model::textKey("recordTelemetryAutoStartPitLane");
    case AutoStartHold::spectating:
        return model::textKey("recordTelemetryAutoStartSpectating");
    case AutoStartHold::notMoving:
        return model::textKey("recordTelemetryAutoStartNotMoving");
    case AutoStartHold::warmingUp:
        return model::textKey("recordTelemetryAutoStartWarmingUp");
    case AutoStartHold::paused:
        return model::textKey("recordTelemetryAutoStartPaused");
    case AutoStartHold::sessionFinished:
        return model::textKey("recordTelemetryAutoStartFinished");
    case AutoStartHold::waitingForLap:
        return model::textKey("recordTelemetryAutoStartNextLap");
    }
    return "";
}

// Returns true only when the visible rows differ. The first check compares a small key, the second
// the finished rows, and the QML list is rebuilt only when both find a change.
bool RecordingPagePresenter::refreshLaps(const RecordingPageValues& values) {
    const auto& laps = source_.recordedLaps();
    // The count and the two end ids are enough while laps are added at the end or the list is
    // emptied as a whole: a new recording that also has 3 laps still differs by its first id.
    LapsKey key{.count = laps.size(), .game = values.sessionGame, .sessionBest = values.sessionBestSectors};
    // front() and back() are undefined on an empty vector, so an empty list keeps empty ids.
    if (!laps.empty()) {
        key.firstId = laps.front().id.toHex();
        key.lastId = laps.back().id.toHex();
    }
    if (lapsKey_ && *lapsKey_ == key) {
        return false;
    }
    // Stored before the rows are compared, so that a new key giving the same rows is not worked
    // through again at the next tick.
    lapsKey_ = key;

    std::vector<double> times;
    times.reserve(laps.size());
    for (const auto& lap : laps) {
        times.push_back(lap.lapTime);
    }
    const auto highlighted = dashboards::highlightedLaps(times);
    std::vector<Row> rows;
    rows.reserve(laps.size());
    for (std::size_t i = 0; i < laps.size(); ++i) {
        const auto& lap = laps[i];
        rows.push_back({.texts = dashboards::lapRowTexts({.lapTime = lap.lapTime,
                                                          .fuelConsumption = lap.fuelConsumption,
                                                          .tireWear = lap.tireWear(),
                                                          .sectors = lap.sectors},
                                                         i, values.sessionGame, values.sessionBestSectors),
                        .highlighted = highlighted[i],
                        .lapId = lap.id.toHex()});
    }
    // A better session best can change the key yet leave every text and colour as it was. On the
    // first refresh without laps both lists are empty, so nothing is signalled either.
    if (rows == rows_) {
        return false;
    }
    rows_ = std::move(rows);

    // Kept in the same order as rows_, since openLap() uses the row number QML sends back as an
    // index into rows_.
    lapsList_.clear();
    for (const auto& row : rows_) {
        QVariantList sectorTexts;
        QVariantList sectorColors;
        QVariantList sectorBest;
        for (std::size_t i = 0; i < 3; ++i) {
            sectorTexts.append(QString::fromStdString(row.texts.sectors[i]));
            sectorColors.append(argb(row.texts.sectorColors[i]));
            // The flag is derived from the colour itself, so the rule that colours a sector also
            // decides whether it counts as best.
            sectorBest.append(row.texts.sectorColors[i] == dashboards::recording_colors::bestLap);
        }
        lapsList_.append(QVariantMap{{"position", QString::fromStdString(row.texts.position)},
                                     {"time", QString::fromStdString(row.texts.time)},
                                     {"fuel", QString::fromStdString(row.texts.fuel)},
                                     {"tires", QString::fromStdString(row.texts.tires)},
                                     {"sectors", sectorTexts},
                                     {"sectorColors", sectorColors},
                                     {"sectorBest", sectorBest},
                                     {"highlighted", row.highlighted}});
    }
    return true;
}

QVariantList RecordingPagePresenter::segmentShares() const {
    QVariantList list;
    for (int share : progress_.bar.shares) {
        list.append(share);
    }
    return list;
}

QVariantList RecordingPagePresenter::segmentColors() const {
    QVariantList list;
    for (auto color : progress_.colors) {
        list.append(argb(color));
    }
    return list;
}

QVariantList RecordingPagePresenter::sectorMarks() const {
    return {progress_.bar.marks[0], progress_.bar.marks[1]};
}

QVariantMap RecordingPagePresenter::pageLayout(double width, double height) const {
    const auto scale = dashboards::recordingPageScale(width, height);
    return {{"scaleFactor", scale.scaleFactor}, {"sectorColumns", scale.sectorColumns}};
}

// An invokable has no notify signal: a QML binding follows the moving dot only if it also reads a
// notifying property such as progress.
double RecordingPagePresenter::positionDotLeft(double width) const {
    return dashboards::positionDotLeft(progress_.bar.progress, width);
}

void RecordingPagePresenter::tapRecord() {
    if (recordBusy_ || !open_) {
        return;
    }
    // Set before the recorder is called, because `done` clears it and could run before the call
    // returns; set afterwards, it would then stay true and block the button.
    recordBusy_ = true;
    emit pageChanged();
    std::weak_ptr<bool> alive = alive_;
    auto done = [this, alive] {
        const auto held = alive.lock();
        if (held && *held) {
            recordBusy_ = false;
            // Asks the recorder again instead of flipping the old value, so a start that did not
            // succeed shows as not recording. Writing to page_ here updates the button without
            // waiting for a tick.
            page_.recording = recording_.recordingActive();
            emit pageChanged();
            emit progressChanged();
        }
    };
    if (recording_.recordingActive()) {
        recording_.stopRecording(done);
    } else {
        // The live engine's lap number, as the dashboard starts with: the
        // recorder takes F1 25's from its frame, and for the other games this
        // number (a frame's own lap counter is the game's, zero-based for
        // some and not meant to be read from the raw datagram).
        recording_.startRecording(done);
    }
}

void RecordingPagePresenter::openLap(int row) {
    if (!open_ || row < 0 || static_cast<std::size_t>(row) >= rows_.size()) {
        return;
    }
    // The row as shown: the list may have moved on since the last tick.
    const auto& laps = source_.recordedLaps();
    const auto& id = rows_[static_cast<std::size_t>(row)].lapId;
    // Searched by id, not by row number: if the recording has stopped and emptied the list, the
    // tap finds nothing and is dropped.
    const auto lap =
        std::find_if(laps.begin(), laps.end(), [&](const auto& l) { return l.id.toHex() == id; });
    if (lap == laps.end()) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    insights_.prepare(*lap, [this, alive](const LapInsightsRequest& request) {
        const auto held = alive.lock();
        if (!held || !*held) {
            return;
        }
        // The request arrives as const, so the flag is set on a copy; the signal goes out before
        // the insights open.
        auto opened = request;
        opened.recording = true;
        emit lapInsightsRequested(QString::fromStdString(opened.sessionId),
                                  QString::fromStdString(opened.lapId));
        insights_.open(opened);
    });
}

} // namespace halvex::app

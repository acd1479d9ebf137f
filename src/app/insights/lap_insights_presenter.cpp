/*
 * Loads a lap's analysis on a runner and turns it into the figures, cards, charts and track map of
 * the insights screen. The constructor starts the first load; a change of the stored lap cancels
 * the run, reads the lap again and starts another. Each state passes through setBody(), which
 * schedules a publish, and publish() rebuilds the outputs together before it emits changed(). So
 * body_ is the newest state, while published_ is the one the outputs were made from. The charts
 * and the map share one frame for zoom and hover, and closed_ and deleted_ keep late events from
 * reviving the screen.
 */
#include "app/insights/lap_insights_presenter.h"

#include "analysis/lap_figures.h"
#include "analysis/lap_insights_cards.h"
#include "catalog/display_helpers.h"
#include "model/required.h"
#include "series/display_units.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

namespace halvex::app {

namespace {

const QString kNone = QStringLiteral("--");

QVariantMap figure(const char* labelKey, QString value, QString unit = {}) {
    return {{QStringLiteral("labelKey"), QString::fromLatin1(labelKey)},
            {QStringLiteral("value"), std::move(value)},
            {QStringLiteral("unit"), std::move(unit)}};
}

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// A whole number, halves away from zero; "--" for none.
QString whole(std::optional<double> value) {
    // Checked before rounding, because std::lround has no defined result for NaN or infinity.
    if (!value || !std::isfinite(*value)) {
        return kNone;
    }
    return QString::number(std::lround(*value));
}

// A speed of the view (m/s) in the user's unit; "--" unless above 0.
QString speedText(double metresPerSecond, model::SpeedUnit unit) {
    // Tested before conversion, so a tiny positive speed is still rounded: 0.1 m/s is 0.36 km/h
    // and reads 0, not "--".
    if (!std::isfinite(metresPerSecond) || metresPerSecond <= 0.0) {
        return kNone;
    }
    return whole(series::speedInUnit(metresPerSecond, unit));
}

// A share 0..100 as a whole percent, clamped; not finite reads 0.
QString percentText(double percent) {
    // Clamped as a fraction and scaled back: 130 becomes 1.3, then 1, and reads 100; 42.4 reads
    // 42.
    const double shown = std::isfinite(percent) ? analysis::clamp01(percent / 100.0) * 100.0 : 0.0;
    return whole(shown);
}

// Four wheels, FL / FR / RL / RR.
template <typename Format>
QString wheelsText(const std::array<double, 4>& values, Format format) {
    // The order of the array is the order shown, so callers must pass the values as front left,
    // front right, rear left, rear right.
    return format(values[0]) + QStringLiteral(" / ") + format(values[1]) + QStringLiteral(" / ") +
           format(values[2]) + QStringLiteral(" / ") + format(values[3]);
}

} // namespace

LapInsightsPresenter::LapInsightsPresenter(Dependencies dependencies, LapInsightsEntry entry, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , entry_(std::move(entry))
    , job_(model::required(deps_.runner, "LapInsightsPresenter", "the analysis runner")) {
    // Checked before the first use: the settings are listened to, the timer is made from the
    // clock, and loadFailed() calls the reporter without a test.
    model::required(deps_.settings, "LapInsightsPresenter", "settings");
    model::required(deps_.clock.get(), "LapInsightsPresenter", "the clock");
    model::required(deps_.reporter.get(), "LapInsightsPresenter", "the crash reporter");
    if (!deps_.load) {
        // The default loader captures a copy of tracks and not this, so a run does not reach back
        // into the presenter while it works.
        deps_.load = [tracks = deps_.tracks](const analysis::LapInsightsInput& input, std::stop_token stop) {
            return analysis::loadLapInsights(input, tracks, std::move(stop));
        };
    }
    // The timer must exist before startLoad() below, because setBody() goes straight to
    // schedulePublish(), which uses it.
    publishTimer_ = deps_.clock->createTimer();
    frame_ = std::make_unique<ChartFrame>(ChartFrame::insightsConfig());
    // Opened while a recording runs counts as opened from it.
    isRecording_ = entry_.isRecording || (deps_.recordingActive && deps_.recordingActive());

    // The units are read when the texts are made; a change publishes them
    // again. The store may write from another thread: the change is taken on
    // this one.
    const QPointer<LapInsightsPresenter> self(this);
    const auto unitsChanged = [self](const std::optional<model::Box::Json>&) {
        // Queued on the application object, whose thread is the main one. The QPointer is tested
        // inside the queued call, since the presenter may be destroyed between the change and its
        // delivery.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) {
                    self->schedulePublish();
                }
            },
            Qt::QueuedConnection);
    };
    auto& box = deps_.settings->storage();
    speedUnitsWatch_ = box.listen("speedUnits", unitsChanged);
    tempUnitsWatch_ = box.listen("tempUnits", unitsChanged);

    // A detached lap has no stored record to follow. The watch is in place before the first load
    // starts, so a change made during that load is heard and replaces it.
    if (!entry_.detached && deps_.store != nullptr) {
        std::weak_ptr<bool> alive = alive_;
        watch_ = deps_.store->watch(entry_.lap.id, [this, alive](bool deleted) {
            if (alive.lock()) {
                storedLapChanged(deleted);
            }
        });
    }
    startLoad();
}

LapInsightsPresenter::~LapInsightsPresenter() {
    *alive_ = false;
    // Ends the run and the listeners before any member goes, so their callbacks do not meet a
    // half-destroyed object.
    close();
    // The views go first: they read the frame.
    charts_.reset();
    trackMap_.reset();
}

// Stops everything that could still alter the screen. It may be called early and again from the
// destructor; the second call returns at once. The last published outputs are left as they are.
void LapInsightsPresenter::close() {
    if (closed_) {
        return;
    }
    // Set before the cancellations, so anything they trigger finds the presenter closed.
    closed_ = true;
    job_.cancel();
    watch_.reset();
    speedUnitsWatch_.cancel();
    tempUnitsWatch_.cancel();
    publishTimer_->stop();
}

// Begins a run for the lap now in entry_. Called at construction and after each successful reread;
// once closed or deleted it does nothing.
void LapInsightsPresenter::startLoad() {
    if (closed_ || deleted_) {
        return;
    }
    // The outputs of the run before are gone: the body waits for this one.
    insights_.reset();
    setBody(Body::busy);
    // Also passed to the charts as their revision, so the charts of a repeated load carry a
    // different number from those before.
    ++loadsStarted_;
    // A copy made on this thread. The run reads it instead of entry_, whose lap a reread may
    // replace in the meantime.
    auto input = std::make_shared<const analysis::LapInsightsInput>(entry_.input());
    job_.start<analysis::LapInsights>(
        [load = deps_.load, input](const AnalysisJob::Context& context) {
            return load(*input, context.stop);
        },
        [this](analysis::LapInsights insights) { loaded(std::move(insights)); },
        [this](std::exception_ptr error) { loadFailed(std::move(error)); });
}

void LapInsightsPresenter::loaded(analysis::LapInsights insights) {
    // Stored before setBody(), since a publish in the shown state needs both. The object is const
    // and shared, so the views can hold the same result without copying it.
    insights_ = std::make_shared<const analysis::LapInsights>(std::move(insights));
    emit loadEnded();
    setBody(Body::shown);
}

void LapInsightsPresenter::loadFailed(std::exception_ptr error) {
    // The screen learns only that the load failed; the exception itself goes to the reporter.
    // insights_ is already empty, as startLoad() reset it.
    deps_.reporter->captureException(std::move(error));
    emit loadEnded();
    setBody(Body::failed);
}

// Handles one change reported by the watch. Deletion is final: deleted_ blocks later changes,
// rereads and loads, and the body shows as failed.
void LapInsightsPresenter::storedLapChanged(bool deleted) {
    if (closed_ || deleted_) {
        return;
    }
    if (deleted) {
        deleted_ = true;
        job_.cancel();
        insights_.reset();
        setBody(Body::failed);
        return;
    }
    // The new lap is read first; a later change supersedes this read.
    job_.cancel();
    // The old result is dropped before the read, so figures of the earlier lap are not published
    // while the new one is on its way.
    insights_.reset();
    setBody(Body::busy);
    // Numbers the reads so that only the newest answer counts. Two quick changes make reads 1 and
    // 2; when answer 1 arrives, rereads_ is 2 and it is dropped, whichever order the answers come
    // in.
    const int reread = ++rereads_;
    std::weak_ptr<bool> alive = alive_;
    deps_.store->reread(entry_.lap.id, [this, alive, reread](std::optional<model::FMLap> lap) {
        // The weak pointer is tested first, because after destruction the members on the right
        // must not be read.
        if (!alive.lock() || closed_ || deleted_ || reread != rereads_) {
            return;
        }
        if (!lap) {
            // Gone, or not readable now: nothing of it can be shown.
            deleted_ = true;
            setBody(Body::failed);
            return;
        }
        // Only the lap is replaced. The session and its list of laps stay as they were when the
        // screen was opened, and the next load uses them again.
        entry_.lap = std::move(*lap);
        startLoad();
    });
}

// The state changes at once, but what the screen shows follows with the next publish.
void LapInsightsPresenter::setBody(Body body) {
    body_ = body;
    schedulePublish();
}

void LapInsightsPresenter::schedulePublish() {
    // Requests made while the timer runs join the publish already due. The timer is not restarted,
    // so a steady stream of changes cannot keep postponing it.
    if (closed_ || publishTimer_->isActive()) {
        return;
    }
    publishTimer_->start(kFrame, [this] { publish(); });
}

void LapInsightsPresenter::publish() {
    // Taken first, because the three steps below read published_ and not body_. changed() comes
    // last, so its listeners find figures, cards and views from the same state.
    published_ = body_;
    figures_ = makeFigures();
    cards_ = makeCards();
    updateViews();
    emit changed();
}

// Makes the charts and the map anew only when the result itself has changed. The test compares
// pointers, so a unit change keeps the zoom and hover and merely passes new units to the existing
// charts.
void LapInsightsPresenter::updateViews() {
    // Null in the busy and failed states, which removes the views below.
    const auto shownInsights = published_ == Body::shown ? insights_ : nullptr;
    const LapInsightsCharts::Units units{deps_.settings->speedUnits(), deps_.settings->tempUnits()};
    if (shownInsights == viewsOf_) {
        if (charts_) {
            charts_->setUnits(units);
        }
        return;
    }
    viewsOf_ = shownInsights;
    charts_.reset();
    trackMap_.reset();
    // Zoom and hover belong to the frame, which outlives the views; without the reset the next lap
    // would start with the old lap's range.
    frame_->updateZoomFromTelemetry(std::nullopt);
    frame_->clearMapHover();
    if (!shownInsights) {
        return;
    }
    const auto game = entry_.session.gameId();
    // The charts and the map are built before setLap(), which takes the lap times from one and the
    // line from the other.
    charts_.reset(new LapInsightsCharts({.insights = shownInsights,
                                         .game = game,
                                         .sectors = entry_.lap.sectors,
                                         .lapTime = entry_.lap.lapTime,
                                         .revision = static_cast<std::uint64_t>(loadsStarted_)},
                                        units, frame_.get()));
    trackMap_.reset(new LapInsightsTrackMap({.insights = shownInsights, .game = game}, frame_.get()));
    const auto& samples = shownInsights->series->samples();
    frame_->setLap({.throttleSamples = samples.throttle.size(),
                    .speedSamples = samples.speed.size(),
                    .lapTimes = charts_->handles().lapTime,
                    .lapTime = entry_.lap.lapTime,
                    .timedRaceFactor = shownInsights->figures.timedRaceFactor,
                    .mapLine = trackMap_->mapLine()});
}

QVariantList LapInsightsPresenter::makeFigures() const {
    // The published state alone is not enough: the result may be gone, and it is dereferenced
    // below.
    if (published_ != Body::shown || !insights_) {
        return {};
    }
    const analysis::LapFigures& f = insights_->figures;
    const auto speedUnit = deps_.settings->speedUnits();
    const auto tempUnit = deps_.settings->tempUnits();
    // Given only a pointer, fromUtf8 reads up to a zero byte, so the settings' unit names must be
    // null-terminated.
    const QString speedUnitName = QString::fromUtf8(deps_.settings->speedUnitsName().data());
    const QString tempUnitName = QString::fromUtf8(deps_.settings->tempUnitsName().data());

    QVariantList list;
    list.append(
        figure("lapInsightsLapTime", QString::fromStdString(catalog::getLapTimeFormat(entry_.lap.lapTime))));
    list.append(figure("lapInsightsSessionBest",
                       insights_->sessionBestLapTime
                           ? QString::fromStdString(catalog::getLapTimeFormat(*insights_->sessionBestLapTime))
                           : kNone));
    list.append(figure("lapInsightsSpeedTrap", speedText(f.topSpeed, speedUnit), speedUnitName));
    list.append(figure("lapInsightsAverageSpeed", speedText(f.averageSpeed, speedUnit), speedUnitName));
    list.append(figure("lapInsightsThrottle", percentText(f.fullThrottlePercent), QStringLiteral("%")));
    list.append(figure("lapInsightsBrake", percentText(f.heavyBrakePercent), QStringLiteral("%")));
    list.append(figure("lapInsightsCornering", percentText(f.corneringPercent), QStringLiteral("%")));
    list.append(
        figure("lapInsightsGears", f.gearChangeCount >= 1 ? QString::number(f.gearChangeCount) : kNone));
    // The averages are a plain array with a value even when nothing was sampled, so the samples
    // decide whether "--" is shown.
    list.append(figure("lapInsightsTireTemp",
                       f.tyreTemperatureSamples.empty()
                           ? kNone
                           : wheelsText(f.averageTyreTemperature,
                                        [tempUnit](double celsius) {
                                            return whole(series::temperatureInUnit(celsius, tempUnit));
                                        }),
                       tempUnitName));
    list.append(figure(
        "lapInsightsTireWear",
        f.tyreWear[0].empty() ? kNone : wheelsText(f.tyreWearOverLap, [](double w) { return fixed(w, 1); }),
        QStringLiteral("%")));
    // Appended only when a fuel figure exists, so the list has 10 or 11 entries and readers should
    // go by labelKey rather than by length.
    if (f.f1FuelUsedKg) {
        list.append(figure("lapInsightsFuel", fixed(*f.f1FuelUsedKg, 2), QStringLiteral("kg")));
    }
    return list;
}

CardValues LapInsightsPresenter::makeCards() const {
    if (published_ != Body::shown || !insights_) {
        return {};
    }
    const auto& registered = deps_.routeRegistered;
    // The pointers refer to this object's own members and are valid for this call; the cards are
    // made anew on each publish. The optional callbacks are tested before use, so a missing one
    // reads as false.
    return makeCardValues({
        .insights = insights_.get(),
        .lap = &entry_.lap,
        .session = &entry_.session,
        .speedUnit = deps_.settings->speedUnits(),
        .tempUnit = deps_.settings->tempUnits(),
        .speedUnitName = QString::fromUtf8(deps_.settings->speedUnitsName().data()),
        .texts = &deps_.texts,
        .restrictedImport = deps_.restrictedImport && deps_.restrictedImport(entry_.session),
        .dynoButton = registered && registered(kDynoRoute),
        .carSetupButton = registered && registered(kCarSetupRoute),
    });
}

bool LapInsightsPresenter::desktopLayout(double availableWidth) {
    return analysis::isDesktopLayout(availableWidth);
}

void LapInsightsPresenter::openDyno() {
    openButton(kDynoRoute);
}

void LapInsightsPresenter::openCarSetup() {
    openButton(kCarSetupRoute);
}

// Shared by both buttons. It checks the route again, although the cards already hide a button
// whose route is not registered, and does nothing without a shown result.
void LapInsightsPresenter::openButton(const char* route) {
    // The decoded lap goes along, so the screen opened decodes nothing again.
    if (!shown() || !insights_ || !deps_.openRoute || !deps_.routeRegistered ||
        !deps_.routeRegistered(route)) {
        return;
    }
    deps_.openRoute(route, entry_, insights_->series->lap());
}

} // namespace halvex::app

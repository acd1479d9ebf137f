/*
 * Loads two laps on a job and turns the result into series handles, charts, cards and a track map
 * for the page. The constructor sets the watches and starts the load; loaded() then builds
 * everything from load_, each step relying on the one before. Body changes and new card rows reach
 * the page through a timer that gathers them into one changed(), while charts, alignment and hover
 * signal at once. ended_ bars further loads and deletion checks, closed_ also bars rebuilding and
 * publishing, and nothing here clears either.
 */
#include "app/comparison/comparison_presenter.h"

#include "model/fm_session.h"
#include "model/required.h"
#include "series/display_units.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QPointer>
#include <QtNumeric>

namespace halvex::app {

namespace {

using analysis::ComparisonChannel;

constexpr double kKmhPerMph = 1.609344;

// A key without a lap channel, such as "delta", gives none, which lapSeries answers with an empty
// handle.
std::optional<ComparisonChannel> channelOf(const QString& key) {
    static const std::array<std::pair<const char*, ComparisonChannel>, analysis::kComparisonChannels> kKeys{{
        {"throttle", ComparisonChannel::throttle},
        {"brake", ComparisonChannel::brake},
        {"speed", ComparisonChannel::speed},
        {"steering", ComparisonChannel::steering},
        {"gear", ComparisonChannel::gear},
    }};
    for (const auto& [name, channel] : kKeys) {
        if (key == QLatin1String(name)) {
            return channel;
        }
    }
    return std::nullopt;
}

// Copies both laps, so the job can fill in packets while the UI thread goes on reading entry_. Lap
// 1's game stands for both, since the constructor refuses an unequal pair before any load starts.
analysis::ComparisonLoadInput inputOf(const ComparisonEntry& entry) {
    return {.lap1 = entry.lap1,
            .lap2 = entry.lap2,
            .game = entry.lap1.gameId(),
            .sessionGame = entry.sessionGame};
}

} // namespace

const QStringList& ComparisonPresenter::chartKeys() {
    static const QStringList kKeys = ChartFrame::comparisonConfig().linkedKeys;
    return kKeys;
}

// The job takes its runner from deps_, so deps_ has to be filled before job_ is built.
ComparisonPresenter::ComparisonPresenter(Dependencies dependencies, ComparisonEntry entry, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , entry_(std::move(entry))
    , frame_(ChartFrame::comparisonConfig())
    , job_(model::required(deps_.runner, "ComparisonPresenter", "the analysis runner")) {
    model::required(deps_.settings, "ComparisonPresenter", "settings");
    model::required(deps_.clock.get(), "ComparisonPresenter", "the clock");
    model::required(deps_.reporter.get(), "ComparisonPresenter", "the crash reporter");
    if (!deps_.load) {
        deps_.load = [](const analysis::ComparisonLoadInput& input, std::stop_token stop) {
            return analysis::loadComparison(input, std::move(stop));
        };
    }
    // Needed before the first setBody below, which starts this timer even for a refused pair.
    publishTimer_ = deps_.clock->createTimer();

    // The unit is read when the texts are made; a change publishes them
    // again. The store may write from another thread: the change is taken on
    // this one.
    const QPointer<ComparisonPresenter> self(this);
    // The scale and the unit's name are fixed in the charts' input, so a speed unit change needs
    // new charts as well as new cards. The call is posted to the application object, and whether
    // the presenter still exists is tested only when it runs on the main thread.
    speedUnitsWatch_ =
        deps_.settings->storage().listen("speedUnits", [self](const std::optional<model::Box::Json>&) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) {
                        self->makeCharts();
                        self->makeCards();
                        self->schedulePublish();
                    }
                },
                Qt::QueuedConnection);
        });
    // Temperatures appear in the cards only, so the charts stay as they are.
    tempUnitsWatch_ =
        deps_.settings->storage().listen("tempUnits", [self](const std::optional<model::Box::Json>&) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) {
                        self->makeCards();
                        self->schedulePublish();
                    }
                },
                Qt::QueuedConnection);
        });
    // The delta's y range follows its visible x range.
    connect(&frame_, &ChartFrame::zoomChanged, this, [this] {
        // A zoom moves the visible x window, and the delta's y range has to be worked out again
        // from it before the page is told.
        updateDeltaRange();
        schedulePublish();
    });

    if (!entry_.sameGame()) {
        // Nothing is decoded, nothing is reported: the pair cannot be
        // compared, whichever way it came in.
        ended_ = true;
        // Returns before the deletion watch and the load are set up. The unit watches stay, but
        // without a load_ their rebuilds return early.
        setBody(Body::refused);
        return;
    }
    if (deps_.store != nullptr) {
        std::weak_ptr<bool> alive = alive_;
        // Watching starts before the first check below, so a deletion between the two is not
        // missed.
        deletionsWatch_ = deps_.store->watchDeletions([this, alive] {
            if (alive.lock()) {
                deletionsChanged();
            }
        });
    }
    // Comes before startLoad: if a lap is already deleted this sets ended_, and startLoad then
    // does nothing.
    deletionsChanged();
    startLoad();
}

ComparisonPresenter::~ComparisonPresenter() {
    *alive_ = false;
    close();
}

// May run more than once, as the owner calls it on retiring a page and the destructor calls it
// again. The load and charts are kept, so a page still bound to them can be taken down first.
void ComparisonPresenter::close() {
    if (closed_) {
        return;
    }
    // Set before the teardown, so a callback arriving during it finds the presenter closed.
    closed_ = true;
    job_.cancel();
    deletionsWatch_.reset();
    speedUnitsWatch_.cancel();
    tempUnitsWatch_.cancel();
    publishTimer_->stop();
}

void ComparisonPresenter::startLoad() {
    if (closed_ || ended_) {
        return;
    }
    setBody(Body::busy);
    ++loadsStarted_;
    // Held by shared pointer because the job's lambda is const, yet has to write the laps it reads
    // into the input.
    auto input = std::make_shared<analysis::ComparisonLoadInput>(inputOf(entry_));
    // The job uses this plain pointer on its own thread, so the port has to outlive the
    // presenter's work; the owner frees the presenter first.
    ComparisonLapStore* store = deps_.store;
    const bool community = entry_.sharedLapMetadata.has_value();
    job_.start<JobResult>(
        [load = deps_.load, input, store,
         community](const AnalysisJob::Context& context) -> std::optional<JobResult> {
            // A picker's row comes without its packets: read it here, off the
            // UI thread. A downloaded lap always has its own.
            const auto readIfBare = [&](model::FMLap& lap, bool stored, std::optional<model::FMLap>& read) {
                // True means "go on", not "something was read": a lap with packets, a community
                // lap or a missing store passes unchanged. False is kept for a stored lap that the
                // store no longer has.
                if (!lap.data.empty() || !stored || store == nullptr) {
                    return true;
                }
                auto found = store->readLapWithPackets(lap.id);
                if (!found) {
                    return false;
                }
                lap = std::move(*found);
                // The record travels back to the UI thread without its packets, as entry_ needs
                // only its figures and the samples come through the load.
                read = lap;
                read->data = {};
                return true;
            };
            JobResult result;
            // Lap 2 is not read once lap 1 turns out to be gone. A community lap is passed as not
            // stored, so its id is never looked up.
            if (!readIfBare(input->lap1, true, result.read1) ||
                !readIfBare(input->lap2, !community, result.read2)) {
                result.lapGone = true;
                return result;
            }
            // A cancel during the reads is noticed here, before the load begins.
            if (context.stopRequested()) {
                return std::nullopt;
            }
            result.load = load(*input, context.stop);
            // Returned as no result at all; inside a JobResult, an empty load would make loaded()
            // show the failed body.
            if (!result.load) {
                return std::nullopt;
            }
            return result;
        },
        [this](JobResult result) { loaded(std::move(result)); },
        [this](std::exception_ptr error) { loadFailed(std::move(error)); });
}

void ComparisonPresenter::loaded(JobResult result) {
    emit loadEnded();
    // A lap that is gone ends in the failed body like an error does, but nothing is sent to the
    // reporter.
    if (result.lapGone || !result.load) {
        ended_ = true;
        setBody(Body::failed);
        return;
    }
    load_ = std::make_shared<const analysis::ComparisonLoad>(std::move(*result.load));
    // The stored records' figures, as read with the packets; a record read
    // carries its session's id only, so the session the lap came with stays.
    const auto take = [](model::FMLap& given, model::FMLap read) {
        // Without the kept session the cards would lose their details: lap 1 would show car
        // ordinal 0 and track ordinal -1.
        if (given.session && given.session->session && read.session &&
            read.session->id == given.session->id) {
            read.session = given.session;
        }
        given = std::move(read);
    };
    if (result.read1) {
        take(entry_.lap1, std::move(*result.read1));
    }
    if (result.read2) {
        take(entry_.lap2, std::move(*result.read2));
    }
    // The times are cached across chart rebuilds; left in place, the new charts would read the
    // last load's times.
    times_.reset();
    const auto& a = *load_->lap1;
    const auto& b = *load_->lap2;
    // Runs after the records are taken over, so the frame gets the stored lap times, and before
    // updateDeltaRange, which asks the frame for its zoom range.
    frame_.setComparisonLaps(a.time().size(), b.time().size(), entry_.lap1.lapTime, entry_.lap2.lapTime);
    // Fills raw_, aligned_ and delta_, which the delta range and makeCharts read next.
    makeHandles();
    updateDeltaRange();
    delete trackMap_;
    trackMap_ = new ComparisonTrackMap(load_, this);
    // touchChart passes on changes only, so a new map has to be given the current progress here.
    trackMap_->setHoverProgress(trackHoverProgress_);
    makeCharts();
    makeCards();
    setBody(Body::shown);
    emit alignmentChanged();
}

void ComparisonPresenter::loadFailed(std::exception_ptr error) {
    // At most one error is reported per presenter.
    if (!reported_) {
        reported_ = true;
        deps_.reporter->captureException(std::move(error));
    }
    ended_ = true;
    emit loadEnded();
    setBody(Body::failed);
}

void ComparisonPresenter::deletionsChanged() {
    if (closed_ || ended_ || deps_.store == nullptr) {
        return;
    }
    const bool lap1Deleted = deps_.store->isLapDeleted(entry_.lap1.id);
    // A community lap is not in the store, so the store is not asked about it.
    const bool lap2Deleted = !entry_.sharedLapMetadata && deps_.store->isLapDeleted(entry_.lap2.id);
    if (!lap1Deleted && !lap2Deleted) {
        return;
    }
    // A deleted lap is shown no more: its load, running or done, goes.
    ended_ = true;
    job_.cancel();
    // With load_ empty, later unit, zoom or alignment changes find nothing to rebuild, and
    // chartDomain gives 0.
    load_.reset();
    setBody(Body::failed);
}

// Makes one handle per channel and lap over the load's columns. The revision goes up first, so the
// handles of this load carry another number than those of the last.
void ComparisonPresenter::makeHandles() {
    ++revision_;
    const auto owner = load_;
    for (std::size_t c = 0; c < analysis::kComparisonChannels; ++c) {
        const auto channel = static_cast<ComparisonChannel>(c);
        // Laps count from 1 in the load and from 0 in these arrays: lapChannel(1, ...) goes to
        // slot 0.
        raw_[c][0] = SeriesHandle::overIndex(owner, SeriesColumn(owner->lapChannel(1, channel)), revision_);
        raw_[c][1] = SeriesHandle::overIndex(owner, SeriesColumn(owner->lapChannel(2, channel)), revision_);
        if (owner->aligned.count > 0) {
            aligned_[c][0] = SeriesHandle::overIndex(owner, SeriesColumn(owner->aligned.lap1[c]), revision_);
            aligned_[c][1] = SeriesHandle::overIndex(owner, SeriesColumn(owner->aligned.lap2[c]), revision_);
        } else {
            // Cleared when there are no aligned samples, so no handle from an earlier load stays
            // behind.
            aligned_[c] = {};
        }
    }
    delta_ = DeltaChart(owner, revision_);
}

// Builds a whole new set of charts from the current alignment and speed unit. Before a load and
// after close() it does nothing, so the unit watches may call it at any time.
void ComparisonPresenter::makeCharts() {
    if (!load_ || closed_) {
        return;
    }
    ComparisonCharts::Input input;
    for (std::size_t c = 0; c < analysis::kComparisonChannels; ++c) {
        const auto channel = static_cast<ComparisonChannel>(c);
        // Both laps come from the same set, so an aligned line is never drawn against a raw one.
        input.series[c] = useTrackDistanceAlignment() ? aligned_[c] : raw_[c];
        // Sizes are those of the lap's own samples, also when the aligned series are drawn.
        input.sourceSizes[c] = {load_->lapChannel(1, channel).size(), load_->lapChannel(2, channel).size()};
    }
    // Copied once per load and shared by the later chart sets, so switching alignment or unit does
    // not copy the times again.
    if (!times_) {
        const auto t1 = load_->lap1->time();
        const auto t2 = load_->lap2->time();
        times_ =
            std::make_shared<const std::array<std::vector<double>, 2>>(std::array<std::vector<double>, 2>{
                std::vector<double>(t1.begin(), t1.end()), std::vector<double>(t2.begin(), t2.end())});
    }
    input.times = times_;
    input.lap1 = {static_cast<int>(entry_.lap1.lapNumber), entry_.lap1.lapTime, entry_.lap1.sectors};
    input.lap2 = {static_cast<int>(entry_.lap2.lapNumber), entry_.lap2.lapTime, entry_.lap2.sectors};
    input.speedScale = speedScale();
    input.speedUnit = speedUnitName();
    input.hover = [this](std::optional<double> x, double maxX) {
        if (x) {
            touchChart(static_cast<int>(analysis::ChartTouchKind::move), *x, 0, maxX);
        } else {
            // The end of a touch has no x. NaN stands for that, and touchChart leaves the touch's
            // x unset for any value that is not finite.
            touchChart(static_cast<int>(analysis::ChartTouchKind::exit), qQNaN(), 0, maxX);
        }
    };
    // The old charts live until the event loop gets to them, so the page can move its bindings on
    // chartsChanged before they go.
    auto* old = charts_;
    charts_ = new ComparisonCharts(std::move(input), &frame_, this);
    emit chartsChanged();
    if (old != nullptr) {
        old->deleteLater();
    }
}

QColor ComparisonPresenter::sectorToneColor(analysis::SectorDeltaTone tone) {
    switch (tone) {
    case analysis::SectorDeltaTone::slower:
        return QColor(0xF9, 0x17, 0x2B);
    case analysis::SectorDeltaTone::faster:
        return QColor(0x00, 0xFF, 0x15);
    case analysis::SectorDeltaTone::same:
        // Leaves the switch for the grey below, which also serves a value outside the enum.
        break;
    }
    return QColor(0xC4, 0xC4, 0xC4);
}

// Rebuilds the lap card, sector rows and insight rows as plain maps for QML. Units are read anew
// on each call, so a unit change only has to call this again; the callers see to publishing.
void ComparisonPresenter::makeCards() {
    if (!load_ || closed_) {
        return;
    }
    // The figures come from the stored record and the rest from the decoded load, so this has to
    // follow the record update in loaded().
    const auto lap1 =
        analysis::insightLapOf(entry_.lap1, load_->lap1.get(), load_->gears1, load_->f1FuelUsedKg1);
    const auto lap2 =
        analysis::insightLapOf(entry_.lap2, load_->lap2.get(), load_->gears2, load_->f1FuelUsedKg2);
    cards_ = analysis::comparisonCards(
        lap1, lap2, {.speed = deps_.settings->speedUnits(), .temperature = deps_.settings->tempUnits()});

    const auto qs = [](const std::string& text) { return QString::fromStdString(text); };
    // The car of a lap: its session's, else (a downloaded lap) the shared
    // metadata's.
    const auto carOf = [&](const model::FMLap& lap, bool metadata) {
        QVariantMap car;
        const model::FMSession* session =
            lap.session && lap.session->session ? lap.session->session.get() : nullptr;
        if (session != nullptr) {
            car[QStringLiteral("carOrdinal")] = static_cast<qint64>(session->carOrdinal);
            car[QStringLiteral("carClass")] = qs(session->carClass);
            car[QStringLiteral("carPerformanceIndex")] = qs(session->carPerformanceIndex);
            car[QStringLiteral("game")] = static_cast<int>(session->gameId());
        } else if (metadata && entry_.sharedLapMetadata) {
            const auto& shared = *entry_.sharedLapMetadata;
            car[QStringLiteral("carOrdinal")] = static_cast<qint64>(shared.carOrdinal);
            car[QStringLiteral("carClass")] = qs(shared.carClass);
            car[QStringLiteral("carPerformanceIndex")] = qs(shared.carPerformanceIndex);
            car[QStringLiteral("game")] = static_cast<int>(shared.game);
        } else {
            // The same keys are set with neutral values, so the page finds them in each case.
            car[QStringLiteral("carOrdinal")] = qint64{0};
            car[QStringLiteral("carClass")] = QString();
            car[QStringLiteral("carPerformanceIndex")] = QString();
            car[QStringLiteral("game")] = static_cast<int>(lap.gameId());
        }
        return car;
    };
    // The shared metadata describes lap 2 only, so lap 1 may not fall back on it.
    QVariantMap first = carOf(entry_.lap1, false);
    first[QStringLiteral("number")] = static_cast<qint64>(entry_.lap1.lapNumber);
    first[QStringLiteral("time")] = qs(cards_.lapTime1);
    QVariantMap second = carOf(entry_.lap2, true);
    second[QStringLiteral("number")] = static_cast<qint64>(entry_.lap2.lapNumber);
    second[QStringLiteral("time")] = qs(cards_.lapTime2);
    const model::FMSession* session1 =
        entry_.lap1.session && entry_.lap1.session->session ? entry_.lap1.session->session.get() : nullptr;
    // The track is that of lap 1's session; without one the ordinal is -1 and the game is the
    // lap's own.
    lapCard_ = {
        {QStringLiteral("trackOrdinal"),
         static_cast<qint64>(session1 != nullptr ? session1->trackOrdinal : -1)},
        {QStringLiteral("trackGame"),
         static_cast<int>(session1 != nullptr ? session1->gameId() : entry_.lap1.gameId())},
        {QStringLiteral("gap"), qs(cards_.gap)},
        {QStringLiteral("laps"), QVariantList{first, second}},
    };

    const QColor white(Qt::white);
    const QColor green(0x00, 0xFF, 0x15);
    // The list is kept between calls, so without clearing it a unit change would append the rows a
    // second time.
    sectorRows_.clear();
    for (const auto& row : cards_.sectors) {
        sectorRows_.append(QVariantMap{
            {QStringLiteral("number"), row.number},
            {QStringLiteral("time1"), qs(row.time1)},
            {QStringLiteral("time2"), qs(row.time2)},
            {QStringLiteral("delta"), row.delta ? qs(*row.delta) : QString()},
            {QStringLiteral("deltaColor"), sectorToneColor(row.tone)},
            {QStringLiteral("deltaUp"), row.tone == analysis::SectorDeltaTone::slower},
            {QStringLiteral("time1Color"), row.lap1Faster ? green : white},
            {QStringLiteral("time2Color"), row.lap2Faster ? green : white},
        });
    }
    insightRows_.clear();
    for (const auto& row : cards_.insights) {
        QString chip;
        if (row.chip) {
            chip = qs(row.chip->value);
            // A plain unit is joined to the value, so "12" and "km/h" give "12 km/h". A unit given
            // by key is handed on separately below.
            if (!row.chip->unit.empty()) {
                chip += QLatin1Char(' ') + qs(row.chip->unit);
            }
        }
        insightRows_.append(QVariantMap{
            {QStringLiteral("titleKey"), qs(row.titleKey)},
            {QStringLiteral("value1"), qs(row.value1)},
            {QStringLiteral("value2"), qs(row.value2)},
            {QStringLiteral("chip"), chip},
            {QStringLiteral("chipUnitKey"), row.chip ? qs(row.chip->unitKey) : QString()},
        });
    }
}

// Asks the frame which part of 0 to the delta's largest x is visible and fits the delta chart to
// it.
void ComparisonPresenter::updateDeltaRange() {
    if (!load_) {
        return;
    }
    const auto range = frame_.zoomRangeForChart(QStringLiteral("delta"), delta_.maxX());
    delta_.showRange(range.minimum, range.maximum);
}

void ComparisonPresenter::setTrackDistanceAlignmentEnabled(bool enabled) {
    // Setting the same value again must not cost a rebuild of all five charts.
    if (enabled == trackDistanceAlignmentEnabled_) {
        return;
    }
    trackDistanceAlignmentEnabled_ = enabled;
    // Done before the signal, so its handlers already find the new charts. The cards do not depend
    // on the alignment.
    makeCharts();
    emit alignmentChanged();
}

// No progress becomes an invalid QVariant, which QML sees as undefined, so it differs from a
// progress of 0.
QVariant ComparisonPresenter::trackHoverProgressValue() const {
    return trackHoverProgress_ ? QVariant(*trackHoverProgress_) : QVariant();
}

// Factor applied to km/h: 100 km/h in miles is 100 / 1.609344, about 62.1 mph.
qreal ComparisonPresenter::speedScale() const {
    return deps_.settings->speedUnits() == model::SpeedUnit::miles ? 1.0 / kKmhPerMph : 1.0;
}

QString ComparisonPresenter::speedUnitName() const {
    return QString::fromUtf8(deps_.settings->speedUnitsName().data());
}

SeriesHandle ComparisonPresenter::lapSeries(const QString& key, int lap) const {
    const auto channel = channelOf(key);
    // An unknown key, a lap other than 1 or 2, or no load gives an empty handle, which also keeps
    // the index below within 0 and 1.
    if (!channel || !load_ || (lap != 1 && lap != 2)) {
        return {};
    }
    const auto c = static_cast<std::size_t>(*channel);
    const auto index = static_cast<std::size_t>(lap - 1);
    return useTrackDistanceAlignment() ? aligned_[c][index] : raw_[c][index];
}

qreal ComparisonPresenter::chartDomain(const QString& key) const {
    if (!load_) {
        return 0.0;
    }
    // The delta has an x range of its own; the other charts use sample indices.
    if (key == QLatin1String("delta")) {
        return load_->delta.maxX;
    }
    // The longer lap sets the range: 1200 and 1500 samples give 1499, the last index. Testing n
    // first keeps the unsigned n - 1 from wrapping when both are empty.
    const std::size_t n = std::max(load_->lap1->size(), load_->lap2->size());
    return n > 0 ? static_cast<qreal>(n - 1) : 0.0;
}

// Turns a touch on a chart into progress along the track, shared by the map and the page.
// handleLineTouch gets the current progress too and returns the next, or none.
void ComparisonPresenter::touchChart(int kind, qreal x, int lineIndex, qreal maxX) {
    if (closed_) {
        return;
    }
    analysis::ChartTouch touch;
    // The kind arrives as a plain int, so it is brought into the range from 0 to panEnd before the
    // cast; -1 becomes 0.
    touch.kind = static_cast<analysis::ChartTouchKind>(
        std::clamp(kind, 0, static_cast<int>(analysis::ChartTouchKind::panEnd)));
    if (std::isfinite(x)) {
        touch.x = x;
    }
    touch.lineIndex = lineIndex;
    analysis::TouchAlignment alignment;
    alignment.useTrackDistanceAlignment = useTrackDistanceAlignment();
    // Without a load the alignment keeps its default offsets.
    if (load_) {
        alignment.hasProjectedTrackAlignment = load_->geometry.hasProjectedTrackAlignment;
        alignment.lap1PhaseOffset = load_->geometry.lap1TrackPhaseOffsetRatio;
        alignment.lap2PhaseOffset = load_->geometry.lap2TrackPhaseOffsetRatio;
    }
    const auto next = analysis::handleLineTouch(trackHoverProgress_, touch, maxX, alignment);
    // Touch moves come in quickly; one that leaves the progress unchanged repaints and signals
    // nothing.
    if (next == trackHoverProgress_) {
        return;
    }
    trackHoverProgress_ = next;
    if (trackMap_ != nullptr) {
        trackMap_->setHoverProgress(next);
    }
    emit trackHoverProgressChanged();
}

// Changes the wanted body only; the page goes on seeing published_ until the timer fires.
void ComparisonPresenter::setBody(Body body) {
    body_ = body;
    schedulePublish();
}

void ComparisonPresenter::schedulePublish() {
    // A request made while the timer runs needs no timer of its own, because publish() reads the
    // state when it fires. If busy turns into shown within that wait, only shown is published.
    if (closed_ || publishTimer_->isActive()) {
        return;
    }
    publishTimer_->start(kFrame, [this] { publish(); });
}

void ComparisonPresenter::publish() {
    // Copied before the signal, so its handlers read the new body.
    published_ = body_;
    emit changed();
}

} // namespace halvex::app

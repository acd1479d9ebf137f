/*
 * Runs one analysis of a session on another thread and shows its progress and outcome at
 * display-frame pace. The constructor starts the job; its answer reaches finished or jobFailed,
 * which set body_ and schedule a publish. The state is thus held twice: body_ and progress_ are
 * the newest values, while published_ and publishedProgress_ are what the getters give, copied
 * over by publish when the timer fires. The charts follow the published side and are rebuilt only
 * when the shown state changes.
 */
#include "app/session_insights/session_insights_presenter.h"

#include "model/released_handle.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

#include <QStringList>

namespace halvex::app {

SessionInsightsPresenter::SessionInsightsPresenter(Dependencies dependencies, SessionInsightsEntry entry,
                                                   QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , entry_(std::move(entry))
    , job_(model::required(deps_.runner, "SessionInsightsPresenter", "the analysis runner")) {
    model::required(deps_.store, "SessionInsightsPresenter", "the session store");
    model::required(deps_.clock.get(), "SessionInsightsPresenter", "the clock");
    model::required(deps_.reporter.get(), "SessionInsightsPresenter", "the crash reporter");
    // The timer and the frame are made before start(), which can fail at once and then needs the
    // timer to publish that.
    publishTimer_ = deps_.clock->createTimer();
    const QStringList keys{QString::fromLatin1(kRacePaceKey), QString::fromLatin1(kPositionsKey)};
    frame_ = std::make_unique<ChartFrame>(ChartFrame::Config{.keys = keys, .linkedKeys = keys});
    frame_->setChartWidth(0.0);
    start();
}

SessionInsightsPresenter::~SessionInsightsPresenter() {
    close();
    // The charts go before the frame.
    racePace_.reset();
    positions_.reset();
}

void SessionInsightsPresenter::close() {
    if (closed_) {
        return;
    }
    // Set first: finished, jobFailed and schedulePublish test it, so an answer that still arrives
    // writes and shows nothing.
    closed_ = true;
    job_.cancel();
    publishTimer_->stop();
}

int SessionInsightsPresenter::lapCount() const {
    const auto* shownState = state();
    return shownState != nullptr ? static_cast<int>(shownState->laps.size()) : 0;
}

bool SessionInsightsPresenter::hasPositions() const {
    const auto* shownState = state();
    return shownState != nullptr && shownState->hasPositions;
}

double SessionInsightsPresenter::chartWidth() const {
    const auto* shownState = state();
    return shownState != nullptr ? shownState->chartWidth : 0.0;
}

std::optional<SessionInsightsPresenter::Analysed>
SessionInsightsPresenter::analyse(SessionInsightsReader& reader, const model::ObjectId& sessionId,
                                  const AnalysisJob::Context& context) {
    auto session = reader.session(sessionId);
    if (!session) {
        return Analysed{};
    }
    const std::vector<model::ObjectId> lapIds = session->laps;
    analysis::SessionInsightsAnalysis analysis(analysis::SessionInsightsAnalysis::inputFor(*session));
    for (std::size_t i = 0; i < lapIds.size(); ++i) {
        if (context.stopRequested()) {
            return std::nullopt;
        }
        // One lap's packets at a time; a lap gone meanwhile is passed over.
        if (auto lap = reader.lapWithPackets(lapIds[i])) {
            if (!analysis.addLap(std::move(*lap), context.stop)) {
                return std::nullopt;
            }
        }
        // Laps passed over count too, so four laps with the second gone still give 0.25, 0.5, 0.75
        // and 1.0. An empty list skips the loop, so there is no division by zero.
        if (context.progress) {
            context.progress(static_cast<double>(i + 1) / static_cast<double>(lapIds.size()));
        }
    }
    // Catches a stop that came after the last lap's own checks, or in a session without laps,
    // before the result is finished.
    if (context.stopRequested()) {
        return std::nullopt;
    }
    return Analysed{std::move(analysis).finish()};
}

void SessionInsightsPresenter::start() {
    auto open = deps_.store->readerOpener();
    if (!open) {
        // The store cannot be read now (closed, or a restore runs).
        setBody(Body::failed);
        return;
    }
    // The work runs on the job's thread, so it captures its own opener and id and not this; the
    // answers below do use this.
    job_.start<Analysed>(
        [open = std::move(open), id = entry_.sessionId](const AnalysisJob::Context& context) {
            // A local, so the reader is also released on the job's thread, as its interface asks.
            const auto reader = open();
            return analyse(*reader, id, context);
        },
        [this](Analysed outcome) { finished(std::move(outcome)); },
        [this](std::exception_ptr error) { jobFailed(std::move(error)); },
        [this](double share) { progressed(share); });
}

void SessionInsightsPresenter::finished(Analysed outcome) {
    if (closed_) {
        return;
    }
    if (!outcome.state) {
        emit analysed();
        setBody(Body::failed);
        return;
    }
    // Done before the state becomes const below, because applyWrites corrects lap types and the
    // list of writes in place.
    applyWrites(*outcome.state);
    state_ = std::make_shared<const analysis::SessionInsightsState>(std::move(*outcome.state));
    // published_ is still busy here, so a slot on analysed gets null from state() until the next
    // publish.
    emit analysed();
    setBody(Body::shown);
}

void SessionInsightsPresenter::applyWrites(analysis::SessionInsightsState& state) {
    std::vector<analysis::LapTypeWrite> written;
    try {
        // With writes planned for laps A, B and C, and B typed meanwhile, A and C are written and
        // B's copy takes the stored type. Should the store throw at C, only A stays in the list.
        for (const auto& write : state.plannedWrites) {
            const auto stored = deps_.store->storedLap(write.lapId);
            auto copy = std::find_if(state.laps.begin(), state.laps.end(),
                                     [&](const model::FMLap& lap) { return lap.id == write.lapId; });
            if (!stored || stored->storedLapType().has_value()) {
                // Gone, or typed meanwhile: the stored type stays, in the state too.
                if (stored && copy != state.laps.end()) {
                    copy->setLapType(stored->lapType());
                }
                continue;
            }
            deps_.store->setLapType(*stored, write.type);
            written.push_back(write);
        }
    } catch (...) {
        // The store failed (or was closed by a sign-out) under the writes:
        // the rest are dropped, the analysis is still shown, and the labels
        // are planned again the next time the session is opened.
        auto error = std::current_exception();
        if (!model::isReleasedHandleError(error)) {
            deps_.reporter->captureException(std::move(error));
        }
    }
    // From here on plannedWrites holds the writes that were made.
    state.plannedWrites = std::move(written);
}

void SessionInsightsPresenter::jobFailed(std::exception_ptr error) {
    if (closed_) {
        return;
    }
    if (!model::isReleasedHandleError(error)) {
        deps_.reporter->captureException(std::move(error));
    }
    emit analysed();
    setBody(Body::failed);
}

void SessionInsightsPresenter::progressed(double share) {
    progress_ = share;
    schedulePublish();
}

void SessionInsightsPresenter::setBody(Body body) {
    body_ = body;
    schedulePublish();
}

void SessionInsightsPresenter::schedulePublish() {
    // A timer already running reads the newest values when it fires: progress of 0.25, 0.5 and
    // 0.75 within one 16 ms frame gives a single changed with 0.75.
    if (closed_ || publishTimer_->isActive()) {
        return;
    }
    publishTimer_->start(kFrame, [this] { publish(); });
}

void SessionInsightsPresenter::publish() {
    // Set before updateCharts, which reads it; changed comes last, once the getters and the charts
    // agree.
    published_ = body_;
    publishedProgress_ = body_ == Body::busy ? progress_ : 1.0;
    updateCharts();
    emit changed();
}

void SessionInsightsPresenter::updateCharts() {
    const auto shownState = published_ == Body::shown ? state_ : nullptr;
    // Compares pointers: while busy both are null, so progress steps leave the charts and the
    // frame alone.
    if (shownState == chartsOf_) {
        return;
    }
    chartsOf_ = shownState;
    racePace_.reset();
    positions_.reset();
    if (!shownState) {
        frame_->setChartWidth(0.0);
        return;
    }
    racePace_ = std::make_unique<RacePaceChart>(shownState->laps, 1);
    positions_ = std::make_unique<PositionsChart>(shownState->positions, shownState->maxPosition, 1);
    frame_->setChartWidth(shownState->chartWidth);
}

} // namespace halvex::app

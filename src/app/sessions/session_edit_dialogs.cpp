/*
 * Three presenters each hold their own copy of one session and turn the user's input into edits on
 * the store. The store is looked up through a callback at each use, so each use handles a null
 * answer itself. The split goes in two steps: confirm() checks and sets the busy flag, then a
 * queued call runs split(), which reports back by a close request or an error message.
 */
#include "app/sessions/session_edit_dialogs.h"

#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <QMetaObject>

namespace halvex::app {

namespace {

// Keeps the opening values within the setters' lower bound of 1.
double sanitizePosition(std::int64_t stored) {
    return stored > 0 ? static_cast<double>(stored) : 1.0;
}

} // namespace

SplitSessionPresenter::SplitSessionPresenter(Dependencies dependencies, model::FMSession session,
                                             QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , session_(std::move(session)) {
    // The address is passed only when the callback is set, so an empty std::function reaches
    // required() as null.
    model::required(deps_.services ? &deps_.services : nullptr, "SplitSessionPresenter",
                    "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "SplitSessionPresenter", "the texts");
    // Without a usable store, or when the read throws, the lap list stays empty and both bounds
    // keep their default of 1; confirm() then refuses.
    if (auto* store = deps_.services(); store != nullptr && store->handle().canUseNow()) {
        try {
            sortedLaps_ = store->handle().database().lapsOfSession(session_.id, store::Packets::skip);
        } catch (...) {
            store->handle().report(std::current_exception());
        }
    }
    // The front and back must be the lowest and highest lap for the bounds below; laps with equal
    // numbers keep the order in which they were read.
    std::stable_sort(sortedLaps_.begin(), sortedLaps_.end(),
                     [](const model::FMLap& a, const model::FMLap& b) { return a.lapNumber < b.lapNumber; });
    if (!sortedLaps_.empty()) {
        minLap_ = static_cast<int>(sortedLaps_.front().lapNumber);
        maxLap_ = static_cast<int>(sortedLaps_.back().lapNumber);
    }
    start_ = minLap_;
    end_ = maxLap_;
}

SplitSessionPresenter::~SplitSessionPresenter() {
    close();
}

// Dropping the token turns a split that is already queued into a no-op, and closed_ makes a later
// confirm() return at once.
void SplitSessionPresenter::close() {
    closed_ = true;
    alive_.reset();
}

// Both ends count: laps 3 to 7 give 4 + 1 = 5. Lap numbers are counted, so a gap in the stored
// laps counts too.
int SplitSessionPresenter::selectedCount() const {
    return std::abs(endLap() - startLap()) + 1;
}

QString SplitSessionPresenter::rangeLabel() const {
    return QString::fromStdString(
        deps_.texts("splitSessionsRangeLabel", {{"start", std::to_string(startLap())},
                                                {"end", std::to_string(endLap())},
                                                {"count", std::to_string(selectedCount())}}));
}

void SplitSessionPresenter::setRange(double start, double end) {
    // The clamp below does not filter out NaN, which would then reach the int casts in startLap()
    // and endLap().
    if (minLap_ == maxLap_ || !std::isfinite(start) || !std::isfinite(end)) {
        return;
    }
    // With bounds 1 and 12, the pair 9.6 and 3.2 rounds to 10 and 3 and is swapped to 3 and 10.
    double a = std::clamp(std::round(start), static_cast<double>(minLap_), static_cast<double>(maxLap_));
    double b = std::clamp(std::round(end), static_cast<double>(minLap_), static_cast<double>(maxLap_));
    if (a > b) {
        std::swap(a, b);
    }
    // Slider moves that round to the same laps emit nothing.
    if (a == start_ && b == end_) {
        return;
    }
    start_ = a;
    end_ = b;
    emit rangeChanged();
}

void SplitSessionPresenter::error(const char* messageKey) {
    if (deps_.snackbar) {
        deps_.snackbar(Snackbar{.titleKey = "splitSessionsErrorTitle",
                                .messageKey = messageKey,
                                .placement = Snackbar::Placement::top,
                                .maxWidth = 500,
                                .tone = Snackbar::Tone::error});
    }
}

void SplitSessionPresenter::confirm() {
    if (busy_ || closed_) {
        return;
    }
    if (sortedLaps_.empty()) {
        error("splitSessionsErrorRange");
        return;
    }
    auto* store = deps_.services();
    if (store != nullptr && store->edits().isBeingRecorded(session_.id)) {
        error("splitSessionsErrorRecording");
        return;
    }
    // Set only after the refusals above, so a refused press leaves the dialog ready for another.
    busy_ = true;
    emit busyChanged();
    // On the next turn, so the busy indicator shows and a second press waits.
    QMetaObject::invokeMethod(
        this,
        [this, alive = std::weak_ptr<int>(alive_)] {
            if (!alive.expired()) {
                split();
            }
        },
        Qt::QueuedConnection);
}

void SplitSessionPresenter::split() {
    auto* store = closed_ ? nullptr : deps_.services();
    std::optional<model::FMSession> created;
    if (store != nullptr) {
        created = store->edits().splitSession(session_, startLap(), endLap());
    }
    if (closed_) {
        return;
    }
    busy_ = false;
    emit busyChanged();
    if (created) {
        emit closeRequested();
    } else {
        error("splitSessionsErrorRange");
    }
}

// The limit is computed from the two positions, so those members must stay declared before max_.
// Stored positions 60 and 12 give a limit of 60.
SessionPositionsPresenter::SessionPositionsPresenter(DialogStoreAccess services, model::FMSession session,
                                                     QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , session_(std::move(session))
    , start_(sanitizePosition(session_.startPosition))
    , finished_(sanitizePosition(session_.finishedPosition))
    , max_(std::max({kDefaultMax, start_, finished_})) {
    model::required(services_ ? &services_ : nullptr, "SessionPositionsPresenter", "the store services");
}

// 2.5 gives 3 and 2.4 gives 2.
std::int64_t SessionPositionsPresenter::rounded(double position) {
    return static_cast<std::int64_t>(std::floor(position + 0.5));
}

void SessionPositionsPresenter::setStartPosition(double position) {
    // Clamping before the comparison means that pushing further past a limit emits nothing.
    position = std::clamp(position, 1.0, max_);
    if (position != start_) {
        start_ = position;
        emit positionsChanged();
    }
}

void SessionPositionsPresenter::setFinishedPosition(double position) {
    position = std::clamp(position, 1.0, max_);
    if (position != finished_) {
        finished_ = position;
        emit positionsChanged();
    }
}

bool SessionPositionsPresenter::save() {
    auto* store = services_();
    if (store == nullptr || !store->handle().canUseNow()) {
        return false;
    }
    store->edits().updateRacePositions(session_, rounded(start_), rounded(finished_));
    return true;
}

SessionNotePresenter::SessionNotePresenter(DialogStoreAccess services, model::FMSession session,
                                           QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , session_(std::move(session)) {
    model::required(services_ ? &services_ : nullptr, "SessionNotePresenter", "the store services");
}

void SessionNotePresenter::save(const QString& text) {
    if (auto* store = services_()) {
        store->edits().editSessionNotes(session_, text.toStdString());
    }
    emit closeRequested();
}

void SessionNotePresenter::clear() {
    save(QString());
}

} // namespace halvex::app

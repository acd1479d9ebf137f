/*
 * Loads a session's laps, turns them into ready-made table rows and menus, and carries out the
 * actions chosen there. initData re-reads the session, hands the lap read to the store's reader
 * and gets the answer back in apply, which keeps the laps and figures and calls publish to rebuild
 * rows_ and emit sessionChanged. Store signals start the same path again. Actions check the state
 * anew before they call the store, the exports or the transfers, or emit a route for the page.
 * loadsStarted_ picks the newest load, while closed_ and alive_ stop late answers.
 */
#include "app/sessions/laps_sub_menu_presenter.h"

#include "app/widgets/type_choices.h"
#include "catalog/display_helpers.h"
#include "library/lap_preparation.h"
#include "live/forza_skip_lap.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QColor>
#include <QDateTime>

namespace halvex::app {

namespace {

using model::FMLap;
using model::FMSession;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor colour(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// label holds a text key and not the shown text. The flags come last with defaults, so an ordinary
// entry gives just action and label, while a delete entry passes both.
struct MenuEntry {
    QString action;
    QString label;
    bool enabled = true;
    bool destructive = false;
};

QVariantList menuRows(const std::vector<MenuEntry>& entries) {
    QVariantList rows;
    for (const auto& entry : entries) {
        rows.append(QVariantMap{{QStringLiteral("action"), entry.action},
                                {QStringLiteral("label"), entry.label},
                                {QStringLiteral("enabled"), entry.enabled},
                                {QStringLiteral("destructive"), entry.destructive}});
    }
    return rows;
}

// The badge of a lap type, as the type pickers draw it; none: an empty map.
QVariantMap badgeOf(const std::optional<model::LapType>& type) {
    if (!type) {
        return {};
    }
    static const QVariantList rows = lapTypeChoiceRows();
    for (const auto& row : rows) {
        const auto map = row.toMap();
        if (map.value(QStringLiteral("type")).toInt() == static_cast<int>(*type)) {
            return map;
        }
    }
    return {};
}

bool automaticSession(const FMSession& session) {
    return session.gameId() == model::GameId::forzaMotorsport && !session.merged;
}

} // namespace

// Filled by the read and then handed to apply through a shared_ptr that both callbacks hold. ok is
// set last, so a read that throws part way leaves it false and apply keeps what is shown.
struct LapsSubMenuPresenter::Loaded {
    bool ok = false;
    std::vector<FMLap> laps;
    library::LapsListFigures figures;
};

// The sign is written by hand and the digits come from the absolute value, so 0.412 gives "+0.412"
// in red, 0.05 gives "+0.050" in amber and -1.25 gives "-1.250" in green. Exactly 0.1 is already
// red. A zero is grey and reads "+0.000"; NaN and infinities stop at the first test.
LapDelta LapsSubMenuPresenter::deltaOf(double delta) {
    if (!std::isfinite(delta)) {
        return {QStringLiteral("-"), kGrey};
    }
    const QString text =
        (delta < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::fabs(delta), 'f', 3);
    if (delta == 0) {
        return {text, kGrey};
    }
    if (delta < 0) {
        return {text, kGreen};
    }
    return {text, delta < 0.1 ? kAmber : kRed};
}

LapsSubMenuPresenter::LapsSubMenuPresenter(Dependencies dependencies, FMSession session, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , session_(std::move(session)) {
    model::required(deps_.services ? &deps_.services : nullptr, "LapsSubMenuPresenter", "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "LapsSubMenuPresenter", "the texts");
    recordingAtStart_ = recordingNow();
    title_ = qs(session_.name).toUpper();
    if (deps_.storeSignals != nullptr) {
        const auto reload = [this] { initData(true); };
        connect(deps_.storeSignals, &StoreSignals::sessionsChanged, this, reload);
        connect(deps_.storeSignals, &StoreSignals::deletionsChanged, this, reload);
    }
    if (deps_.exports != nullptr) {
        // exports is not owned here and may outlive this presenter, so the observer holds a
        // weak_ptr to alive_ and stays silent once close has reset it.
        deps_.exports->setExportingObserver([this, alive = std::weak_ptr<int>(alive_)](bool) {
            if (!alive.expired()) {
                emit busyChanged();
            }
        });
        work_.follow(deps_.exports->service());
    }
    // The first load comes last, once the signals and the export observer are in place. title_ is
    // already set, so the title shows even when the store cannot be used and initData returns
    // early.
    initData(false);
}

LapsSubMenuPresenter::~LapsSubMenuPresenter() {
    close();
}

// Runs from the destructor and may be called earlier; the closed_ test makes a second call do
// nothing. closed_ goes up first, so from then on services() answers null and the actions that ask
// it end early. Resetting alive_ expires the weak_ptr each pending callback holds, which keeps an
// answer that arrives after destruction from touching this.
void LapsSubMenuPresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    alive_.reset();
    if (deps_.storeSignals != nullptr) {
        disconnect(deps_.storeSignals, nullptr, this, nullptr);
    }
    if (deps_.exports != nullptr) {
        deps_.exports->setExportingObserver({});
    }
    work_.stop();
}

// The one way the methods reach the store. The answer may turn null between two calls, when the
// store or the screen closes, so callers fetch it anew and test it.
library::SessionStoreServices* LapsSubMenuPresenter::services() const {
    return closed_ ? nullptr : deps_.services();
}

void LapsSubMenuPresenter::show(Snackbar snackbar) const {
    if (deps_.snackbar) {
        deps_.snackbar(std::move(snackbar));
    }
}

void LapsSubMenuPresenter::refuse(const char* titleKey, const char* messageKey) const {
    show(Snackbar{.titleKey = titleKey,
                  .messageKey = messageKey,
                  .placement = Snackbar::Placement::top,
                  .maxWidth = 500,
                  .tone = Snackbar::Tone::error});
}

// session_ is re-read first, on the calling thread, since the lap read below needs its game, merge
// state and type. A store that cannot be used or a failed read leaves the shown list as it is.
void LapsSubMenuPresenter::initData(bool skipAutoLabeling) {
    if (closed_ || !valid_) {
        return;
    }
    auto* store = services();
    if (store == nullptr || !store->handle().canUseNow()) {
        return;
    }
    std::optional<FMSession> stored;
    try {
        stored = store->handle().database().session(session_.id);
    } catch (...) {
        store->handle().report(std::current_exception());
        return;
    }
    if (!stored) {
        // Deleted: an empty body from now on.
        valid_ = false;
        laps_.clear();
        figures_ = {};
        hasLapTypes_ = false;
        publish();
        return;
    }
    session_ = std::move(*stored);
    title_ = qs(session_.name).toUpper();

    // Taken here: the pending set is the UI thread's.
    std::set<model::ObjectId> pending;
    for (const auto& id : session_.laps) {
        if (store->deletions().isLapPendingDeletion(id.toHex())) {
            pending.insert(id);
        }
    }
    // A reload that overtakes the first load labels in its place.
    const bool label = !skipAutoLabeling || !labelled_;
    if (!skipAutoLabeling) {
        labelled_ = false;
    }
    // Numbers this load. With loads 1 and 2 under way loadsStarted_ is 2, so the answer of load 1
    // fails the comparison below and is dropped, in whichever order they arrive.
    const int load = ++loadsStarted_;
    auto loaded = std::make_shared<Loaded>();
    // Values are copied out here so the read callback touches no member of this presenter, which
    // the UI thread may change or destroy meanwhile.
    const bool automatic = automaticSession(session_);
    const model::GameId game = session_.gameId();
    const bool merged = session_.merged;
    const std::string gameName(model::enumName(game));
    const auto sessionTypeName = session_.storedSessionType();
    const auto sessionId = session_.id;
    const bool asked = store->reads().read(
        [loaded, automatic, game, merged, gameName, sessionTypeName, sessionId,
         pending = std::move(pending)](const store::Database& database) {
            auto laps =
                database.lapsOfSession(sessionId, automatic ? store::Packets::read : store::Packets::skip);
            // Removed before the figures are derived, so a lap that is pending deletion affects
            // neither the best time nor the pit and out laps.
            std::erase_if(laps, [&](const FMLap& lap) { return pending.contains(lap.id); });
            const model::RefuelTest refuel = [&](const FMLap& lap, const FMLap& next) {
                return library::isPitStopFuel(lap.data.front(), next.data.front(), gameName, sessionTypeName);
            };
            loaded->figures =
                library::lapsListFigures(laps, game, merged, refuel, live::isLikelyForzaSkipLapTransition);
            // The figures must be derived before this loop: the refuel test reads the first packet
            // of both laps, and afterwards the lists are empty.
            for (auto& lap : laps) {
                lap.data = model::PacketList{}; // the list shows figures only
            }
            loaded->laps = std::move(laps);
            loaded->ok = true;
        },
        [this, alive = std::weak_ptr<int>(alive_), load, label, loaded] {
            if (alive.expired() || load != loadsStarted_ || closed_) {
                return; // a newer load answers
            }
            apply(label, loaded);
        });
    if (!asked) {
        // No answer will come for this number. Stepping back makes an earlier load the newest
        // again: when load 3 is turned down the counter returns to 2, and the answer of load 2 is
        // still shown.
        --loadsStarted_;
    }
}

void LapsSubMenuPresenter::apply(bool label, std::shared_ptr<Loaded> loaded) {
    if (!loaded->ok) {
        return; // reported by the read; what is shown stays
    }
    ++loadsShown_;
    laps_ = std::move(loaded->laps);
    figures_ = std::move(loaded->figures);
    if (label) {
        // Set before the write, so a reload that the write sets off finds it true and does not
        // label again.
        labelled_ = true;
        auto* store = services();
        if (store != nullptr && !figures_.labels.empty()) {
            std::vector<std::pair<model::ObjectId, model::LapType>> writes;
            for (const auto& write : figures_.labels) {
                writes.emplace_back(write.lapId, write.type);
            }
            // The laps in memory get the labels only when the write reports success, so the badges
            // do not run ahead of the store.
            if (store->edits().setLapTypes(writes)) {
                library::applyLabels(laps_, figures_.labels);
            }
        }
    }
    hasLapTypes_ = std::any_of(laps_.begin(), laps_.end(), [](const FMLap& lap) { return lap.lapType(); });
    loaded_ = true;
    publish();
}

void LapsSubMenuPresenter::publish() {
    rows_.clear();
    if (valid_) {
        const auto& best = session_.bestSectors;
        for (std::size_t i = 0; i < laps_.size(); ++i) {
            const FMLap& lap = laps_[i];
            // Pit and out laps are told by their time, compared exactly, so figures_ must come
            // from the same laps as laps_; a rounded time would no longer match.
            const bool pitOrOut =
                std::find(figures_.pitAndOutLapTimes.begin(), figures_.pitAndOutLapTimes.end(),
                          lap.lapTime) != figures_.pitAndOutLapTimes.end();
            // The first row has none above it and gets 0.0, shown as "+0.000" in grey. A lap of
            // 92.5 below one of 92.0 gives "+0.500" in red.
            const LapDelta delta = deltaOf(i == 0 ? 0.0 : lap.lapTime - laps_[i - 1].lapTime);
            QVariantList sectors;
            // Three entries come out for each lap whatever is stored, so the columns line up. A
            // lap with two sectors gets "-" in the third, as does a value that is not finite.
            for (std::size_t s = 0; s < 3; ++s) {
                if (s < lap.sectors.size() && std::isfinite(lap.sectors[s])) {
                    const bool bestSector = s < best.size() && lap.sectors[s] == best[s];
                    sectors.append(
                        QVariantMap{{QStringLiteral("text"), QString::number(lap.sectors[s], 'f', 3)},
                                    {QStringLiteral("best"), bestSector}});
                } else {
                    sectors.append(QVariantMap{{QStringLiteral("text"), QStringLiteral("-")},
                                               {QStringLiteral("best"), false}});
                }
            }
            rows_.append(QVariantMap{
                {QStringLiteral("id"), qs(lap.id.toHex())},
                {QStringLiteral("number"), static_cast<qlonglong>(lap.lapNumber)},
                {QStringLiteral("best"), lap.lapTime == figures_.bestUnlabelledLapTime},
                {QStringLiteral("badge"), badgeOf(lap.lapType())},
                {QStringLiteral("time"), qs(catalog::getLapTimeFormat(lap.lapTime))},
                {QStringLiteral("timeColor"), colour(pitOrOut ? kAmber : kWhite)},
                {QStringLiteral("delta"), delta.text},
                {QStringLiteral("deltaColor"), colour(delta.colour)},
                {QStringLiteral("sectors"), sectors},
            });
        }
    }
    emit sessionChanged();
}

QString LapsSubMenuPresenter::sessionId() const {
    return qs(session_.id.toHex());
}

QVariantMap LapsSubMenuPresenter::car() const {
    return {{QStringLiteral("game"), static_cast<int>(session_.gameId())},
            {QStringLiteral("carOrdinal"), static_cast<qlonglong>(session_.carOrdinal)},
            {QStringLiteral("carClass"), qs(session_.carClass)},
            {QStringLiteral("carPerformanceIndex"), qs(session_.carPerformanceIndex)}};
}

int LapsSubMenuPresenter::sessionType() const {
    const auto type = session_.sessionType();
    return valid_ && type ? static_cast<int>(*type) : -1;
}

bool LapsSubMenuPresenter::imported() const {
    auto* store = services();
    return store != nullptr && store->edits().isRestrictedImportedSession(session_);
}

// The stored time counts from the epoch and is turned into local time before formatting; AP in the
// pattern makes hh run on the 12-hour clock.
QString LapsSubMenuPresenter::dateText() const {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(session_.date.time_since_epoch()).count();
    return deps_.locale.toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                                 QStringLiteral("dd MMMM yyyy - hh:mm AP"));
}

QString LapsSubMenuPresenter::notes() const {
    return valid_ ? qs(session_.notes) : QString();
}

// Counts the laps listed, so laps pending deletion are left out, unlike the count that decides on
// the split entry.
QString LapsSubMenuPresenter::lapsHeading() const {
    return qs(deps_.texts("lapsSubMenuTitle", {})) + QStringLiteral(" (") + QString::number(laps_.size()) +
           QStringLiteral(")");
}

// Writing the same value again emits nothing. The sector columns need more than 600: at exactly
// 600 they stay hidden.
void LapsSubMenuPresenter::setShortestSide(double side) {
    if (side == shortestSide_) {
        return;
    }
    shortestSide_ = side;
    emit layoutChanged();
}

// The action strings here are the ones sessionAction compares, so a new entry needs a branch there
// as well.
QVariantList LapsSubMenuPresenter::sessionMenu() const {
    if (!showMenu() || !valid_) {
        return {};
    }
    std::vector<MenuEntry> entries{
        {QStringLiteral("notes"), session_.notes.empty() ? QStringLiteral("lapsSubMenuAddSessionNotes")
                                                         : QStringLiteral("lapsSubMenuEditSessionNotes")},
        {QStringLiteral("category"), QStringLiteral("lapsSubMenuCategory")},
        {QStringLiteral("positions"), QStringLiteral("lapsSubMenuUpdatePositions")},
        {QStringLiteral("rename"), QStringLiteral("lapsSubMenuRename")},
        {QStringLiteral("exportHxb"), QStringLiteral("menuExportSession")},
        {QStringLiteral("exportExcel"), QStringLiteral("menuExportExcel")},
    };
    // The stored list, laps pending deletion included.
    if (session_.laps.size() > 1) {
        entries.push_back({QStringLiteral("split"), QStringLiteral("splitSessionsFeature")});
    }
    entries.push_back({QStringLiteral("merge"), QStringLiteral("mergeSessionsFeature")});
    entries.push_back({QStringLiteral("delete"), QStringLiteral("sessionsMenuDelete"), true, true});
    return menuRows(entries);
}

// Checks the row index from the page against the laps now listed. The pointer goes into laps_ and
// dies when apply replaces the list, so callers copy what they need before anything that may
// reload.
const FMLap* LapsSubMenuPresenter::at(int row) const {
    if (!valid_ || row < 0 || static_cast<std::size_t>(row) >= laps_.size()) {
        return nullptr;
    }
    return &laps_[static_cast<std::size_t>(row)];
}

// Built at each call, so a recording begun since the last one hides share and compare. The
// spreadsheet entry stays visible but disabled for a lap that may not be shared.
QVariantList LapsSubMenuPresenter::lapMenu(int row) const {
    const FMLap* lap = at(row);
    auto* store = services();
    if (lap == nullptr || store == nullptr) {
        return {};
    }
    const bool canShare = store->edits().canShareLapToCommunity(*lap);
    std::vector<MenuEntry> entries;
    if (!recordingNow() && canShare) {
        entries.push_back({QStringLiteral("share"), QStringLiteral("lapInsightsShareToCommunity")});
        entries.push_back({QStringLiteral("compare"), QStringLiteral("lapInsightsCompareWithCommunity")});
    }
    entries.push_back({QStringLiteral("exportHxb"), QStringLiteral("menuExportLap")});
    entries.push_back({QStringLiteral("exportExcel"), QStringLiteral("menuExportExcel"), canShare});
    entries.push_back({QStringLiteral("tag"), lap->lapType() ? QStringLiteral("lapInsightsEditTag")
                                                             : QStringLiteral("lapInsightsTagLap")});
    entries.push_back({QStringLiteral("delete"), QStringLiteral("sessionsMenuDelete"), true, true});
    return menuRows(entries);
}

void LapsSubMenuPresenter::rename(const QString& text) {
    auto* store = services();
    if (store == nullptr || !valid_) {
        return;
    }
    store->edits().renameSession(session_, text.toStdString());
}

void LapsSubMenuPresenter::sessionAction(const QString& action) {
    auto* store = services();
    if (store == nullptr || !valid_ || !showMenu()) {
        return;
    }
    const QString id = sessionId();
    if (action == QLatin1String("notes")) {
        emit dialogRequested(QStringLiteral("EditSessionNote"), id);
    } else if (action == QLatin1String("category")) {
        emit dialogRequested(QStringLiteral("SelectSessionType"), id);
    } else if (action == QLatin1String("positions")) {
        emit dialogRequested(QStringLiteral("UpdateSessionPositions"), id);
    } else if (action == QLatin1String("rename")) {
        emit focusTitleRequested();
    } else if (action == QLatin1String("exportHxb")) {
        if (auto* transfers = deps_.transfers ? deps_.transfers() : nullptr) {
            const FMSession session = session_;
            transfers->exportSessionHxb(session, {}, work_.transferCall());
        }
    } else if (action == QLatin1String("exportExcel")) {
        if (deps_.exports != nullptr) {
            const FMSession session = session_;
            // The laps go by value, so a reload during the export does not change the list handed
            // over. LapsExportActions itself turns away a second export or one during a recording.
            deps_.exports->exportSessionCsv(session, laps_);
        }
    } else if (action == QLatin1String("split")) {
        if (session_.laps.size() <= 1) {
            return;
        }
        if (store->edits().isBeingRecorded(session_.id)) {
            refuse("splitSessionsErrorTitle", "splitSessionsErrorRecording");
            return;
        }
        emit dialogRequested(QStringLiteral("SplitSessionModal"), id);
    } else if (action == QLatin1String("merge")) {
        if (store->edits().isBeingRecorded(session_.id)) {
            refuse("mergeSessionsErrorTitle", "mergeSessionsErrorRecording");
            return;
        }
        emit dialogRequested(QStringLiteral("SessionsMenu"), id);
    } else if (action == QLatin1String("delete")) {
        // A copy: the deletion's notification reloads this list at once.
        const FMSession session = session_;
        const auto outcome = store->deletions().deleteSessionUndoable(session);
        if (outcome.refusedBeingRecorded) {
            refuse("sessionsMenuDeleteRecordingTitle", "sessionsMenuDeleteRecordingMessage");
            return;
        }
        // Asked for only when the deletion was not refused; a refused one leaves the screen open
        // under its message.
        emit closeRequested();
    }
}

// pickedId comes from the picker as hex text; text that gives no id, or an id no longer stored,
// ends the call without a message. The picked session is read afresh, and a failed read is
// reported through the store's handle.
void LapsSubMenuPresenter::mergeWith(const QString& pickedId) {
    auto* store = services();
    const auto id = model::ObjectId::fromHex(pickedId.toStdString());
    if (store == nullptr || !valid_ || !id || !store->handle().canUseNow()) {
        return;
    }
    std::optional<FMSession> picked;
    try {
        picked = store->handle().database().session(*id);
    } catch (...) {
        store->handle().report(std::current_exception());
        return;
    }
    if (!picked) {
        return;
    }
    using library::MergeOutcome;
    const FMSession session = session_; // the edit's notifications may reload the list
    switch (store->edits().mergeSessions(session, *picked)) {
    case MergeOutcome::started:
        return;
    case MergeOutcome::unavailable:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorUnavailable");
        return;
    case MergeOutcome::sameSession:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorSameSession");
        return;
    case MergeOutcome::restricted:
    case MergeOutcome::otherOwner:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorRestricted");
        return;
    case MergeOutcome::otherGame:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorOtherGame");
        return;
    case MergeOutcome::firstHasNoLaps:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorNoLaps");
        return;
    case MergeOutcome::beingRecorded:
        refuse("mergeSessionsErrorTitle", "mergeSessionsErrorRecording");
        return;
    }
}

// canShare and the recording are tested again for the actions that need them, as they may have
// changed since lapMenu built the entries; hiding or disabling an entry there is not enough.
void LapsSubMenuPresenter::lapAction(int row, const QString& action) {
    const FMLap* found = at(row);
    auto* store = services();
    if (found == nullptr || store == nullptr) {
        return;
    }
    // Copies: the deletion's notification reloads the list at once.
    const FMLap lap = *found;
    const FMSession session = session_;
    const bool canShare = store->edits().canShareLapToCommunity(lap);
    const QString lapId = qs(lap.id.toHex());
    if (action == QLatin1String("share") || action == QLatin1String("compare")) {
        if (!recordingNow() && canShare) {
            emit screenRequested(action == QLatin1String("share") ? QStringLiteral("CloudShareService")
                                                                  : QStringLiteral("CommunityLapsPage"),
                                 lapId);
        }
    } else if (action == QLatin1String("exportHxb")) {
        if (auto* transfers = deps_.transfers ? deps_.transfers() : nullptr) {
            transfers->exportLapHxb(lap, {}, work_.transferCall());
        }
    } else if (action == QLatin1String("exportExcel")) {
        if (canShare && deps_.exports != nullptr) {
            deps_.exports->exportLapCsv(session, lap);
        }
    } else if (action == QLatin1String("tag")) {
        emit dialogRequested(QStringLiteral("SelectLapType"), lapId);
    } else if (action == QLatin1String("delete")) {
        store->deletions().deleteLapUndoable(lap, session);
    }
}

void LapsSubMenuPresenter::analyze() {
    // closed_ is tested here by hand because this method does not go through services(), which
    // would make that test.
    if (valid_ && showAnalyze() && !closed_) {
        emit screenRequested(QStringLiteral("SessionInsights"), sessionId());
    }
}

// The listed laps carry no packets, so the tapped lap is read again in full before it goes to
// openLap. The page's route is used instead when there is no openLap, when the read is not
// accepted or when openLap returns false. A lap no longer stored leads to neither.
void LapsSubMenuPresenter::openLap(int row) {
    const FMLap* found = at(row);
    auto* store = services();
    if (found == nullptr || store == nullptr) {
        return;
    }
    const QString lapId = qs(found->id.toHex());
    if (!deps_.openLap) {
        emit screenRequested(QStringLiteral("NewLapInsights"), lapId);
        return;
    }
    // The lap's packets, off the UI thread.
    auto lap = std::make_shared<std::optional<FMLap>>();
    const auto id = found->id;
    const bool asked = store->reads().read(
        [lap, id](const store::Database& database) { *lap = database.lap(id, store::Packets::read); },
        [this, alive = std::weak_ptr<int>(alive_), lap, lapId] {
            if (alive.expired() || closed_ || !lap->has_value()) {
                return;
            }
            // session_, laps_ and the count are taken when the answer arrives, so a reload applied
            // in between is already included.
            if (!deps_.openLap(**lap, session_, laps_, static_cast<int>(laps_.size()))) {
                emit screenRequested(QStringLiteral("NewLapInsights"), lapId);
            }
        });
    if (!asked) {
        emit screenRequested(QStringLiteral("NewLapInsights"), lapId);
    }
}

} // namespace halvex::app

/*
 * Turns the stored sessions into the rows of a list and turns taps, ticks and menu actions on
 * those rows into signals or store calls. Every reason to refresh ends in one queued query, which
 * refills the shown sessions, the counts and the ticked ids before the rows are rebuilt and
 * announced. Row numbers coming from the page are positions in that last answer, so they are
 * checked before use. A shared token marks the presenter as open: delayed callbacks hold it weakly
 * and do nothing once closing has dropped it. Store access goes almost entirely through one
 * accessor that answers null after closing.
 */
#include "app/sessions/sessions_menu_presenter.h"

#include "library/session_list_rules.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

#include <QDateTime>
#include <QMetaObject>
#include <QVariantMap>

namespace halvex::app {

namespace {

using model::FMSession;
using model::GameId;

// A Forza Motorsport datagram: the only packets the dyno reads.
constexpr std::size_t kDynoPacketBytes = 331;

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pairs the word the page sends back with the text key of its label; the label goes out as a key,
// not as translated text.
struct MenuEntry {
    const char* action;
    const char* label;
};

// The array order is the menu order. Each action word must match a comparison in contextAction,
// where an unknown word falls through and does nothing.
constexpr MenuEntry kMenu[] = {
    {"importHxb", "menuImportHxb"},     {"exportHxb", "menuExportHxb"},
    {"exportExcel", "menuExportExcel"}, {"editCategory", "lapsSubMenuCategory"},
    {"delete", "sessionsMenuDelete"},
};

} // namespace

// Checks the required callables first, then subscribes, then asks for the first query. That query
// is queued, so the list is still empty and loading when the constructor returns.
SessionsMenuPresenter::SessionsMenuPresenter(Dependencies dependencies, SessionsMenuMode mode,
                                             QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , mode_(std::move(mode)) {
    // An empty std::function becomes a null pointer here, which is the form the required check
    // takes.
    model::required(deps_.services ? &deps_.services : nullptr, "SessionsMenuPresenter",
                    "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "SessionsMenuPresenter", "the texts");
    if (deps_.storeSignals != nullptr) {
        // The cached sizes go before the query is asked for, since a store change can alter a
        // session's recorded bytes and sizeOf would otherwise keep answering the old figure.
        const auto changed = [this] {
            sizes_.clear();
            requery();
        };
        connect(deps_.storeSignals, &StoreSignals::sessionsChanged, this, changed);
        connect(deps_.storeSignals, &StoreSignals::deletionsChanged, this, changed);
    }
    if (deps_.exports != nullptr) {
        // The flag's value is ignored: busyChanged makes the page read exporting() again, which
        // asks the export object itself.
        deps_.exports->setExportingObserver([this, alive = std::weak_ptr<int>(alive_)](bool) {
            if (!alive.expired()) {
                emit busyChanged();
            }
        });
        work_.follow(deps_.exports->service());
    }
    requery();
}

SessionsMenuPresenter::~SessionsMenuPresenter() {
    close();
}

// May run twice, by the page and again by the destructor; the second call returns at once. The
// closed flag is set first, so anything reached during the teardown already sees a closed
// presenter.
void SessionsMenuPresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // Drops the only strong reference, so each weak_ptr held by a queued query, an import or a
    // debug dump expires now, even though the object itself may live on for a while.
    alive_.reset();
    if (deps_.storeSignals != nullptr) {
        disconnect(deps_.storeSignals, nullptr, this, nullptr);
    }
    if (deps_.exports != nullptr) {
        // The export object is not owned here, so the observer that captured this presenter is
        // taken out of it.
        deps_.exports->setExportingObserver({});
    }
    work_.stop();
}

// The single place where closing cuts off the store; callers must handle null, which can also come
// from the dependency itself.
library::SessionStoreServices* SessionsMenuPresenter::services() const {
    return closed_ ? nullptr : deps_.services();
}

std::string SessionsMenuPresenter::text(std::string_view key,
                                        std::initializer_list<model::TextParam> params) const {
    return deps_.texts(key, params);
}

void SessionsMenuPresenter::show(Snackbar snackbar) const {
    if (deps_.snackbar) {
        deps_.snackbar(std::move(snackbar));
    }
}

// While a query is pending, further requests return here. A new search text followed by a store
// signal in the same turn posts one call, and that call reads the search text and limit as they
// stand when it runs.
void SessionsMenuPresenter::requery() {
    if (closed_ || pending_) {
        return;
    }
    pending_ = true;
    emit loadingChanged();
    QMetaObject::invokeMethod(
        this,
        [this, alive = std::weak_ptr<int>(alive_)] {
            if (!alive.expired()) {
                runPendingQuery();
            }
        },
        Qt::QueuedConnection);
}

// Safe to call early: it clears the pending flag, so the call already posted by requery finds
// nothing to do and returns.
void SessionsMenuPresenter::runPendingQuery() {
    if (!pending_ || closed_) {
        return;
    }
    runQuery();
    pending_ = false;
    emit loadingChanged();
    publish();
}

// Refills the list but announces nothing; the caller publishes afterwards. Without a store it
// leaves an empty list with a count of zero.
void SessionsMenuPresenter::runQuery() {
    ++queries_;
    shown_.clear();
    answered_ = 0;
    auto* store = services();
    if (store == nullptr) {
        count_ = 0;
        return;
    }
    const std::string search = search_.toStdString();
    std::vector<FMSession> answer;
    if (mode_.similarTo) {
        answer = store->queries().similarSessionsWindow(search, *mode_.similarTo,
                                                        mode_.compareLap.has_value(), limit_);
    } else {
        answer = store->queries().sessionsWindow(search, limit_, mode_.excludePmr);
    }
    // Counted before rows are dropped below, because paging compares it with the limit. With a
    // limit of 40, 40 answers and 2 pending deletion, 38 rows show, yet answered_ is 40 and
    // scrolling can still ask for more.
    answered_ = answer.size();
    count_ = mode_.similarTo ? answer.size() : store->filters().filteredSessionCount();
    for (auto& session : answer) {
        const std::string id = session.id.toHex();
        // Ticks, cached sizes and the page's signals all identify a session by its hex id, so one
        // without an id cannot be listed.
        if (id.empty() || store->deletions().isSessionPendingDeletion(id)) {
            continue;
        }
        shown_.push_back(std::move(session));
    }
    // A ticked session that left the list is no longer ticked.
    std::erase_if(selected_, [this](const std::string& id) {
        return std::none_of(shown_.begin(), shown_.end(),
                            [&](const FMSession& s) { return s.id.toHex() == id; });
    });
}

QString SessionsMenuPresenter::title() const {
    const QString base = qs(text("sessionsMenuTitle"));
    if (mode_.similarTo) {
        return base;
    }
    return base + QStringLiteral(" (%1)").arg(count_);
}

// An unknown size is stored too, as an empty optional, so a session without recorded bytes is not
// asked for again at each rebuild.
QString SessionsMenuPresenter::sizeOf(const FMSession& session) const {
    const std::string id = session.id.toHex();
    auto found = sizes_.find(id);
    if (found == sizes_.end()) {
        std::optional<double> bytes;
        if (auto* store = deps_.services()) {
            if (const auto recorded = store->laps().sessionRecordedBytes(id)) {
                bytes = static_cast<double>(*recorded);
            }
        }
        found = sizes_.emplace(id, bytes).first;
    }
    return qs(library::formatMb(found->second));
}

// The model is replaced before the signal, so a page that reads the row count or title in response
// sees the new rows.
void SessionsMenuPresenter::publish() {
    model_.replace(buildRows());
    emit rowsChanged();
}

// Builds the whole list from the last answer without querying sessions again. The tick is part of
// a row, which is why a selection change also has to publish.
QVariantList SessionsMenuPresenter::buildRows() const {
    QVariantList list;
    auto* store = services();
    for (const auto& session : shown_) {
        // The raw tick count is taken as milliseconds, so this relies on the session date's clock
        // type counting in them.
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(session.date.time_since_epoch().count());
        const auto type = session.sessionType();
        const auto runType = library::extractOpenWorldRunType(session.notes);
        const std::string id = session.id.toHex();
        list.append(QVariantMap{
            {QStringLiteral("id"), qs(id)},
            {QStringLiteral("title"), qs(session.name).toUpper()},
            {QStringLiteral("hasLaps"), !session.laps.empty()},
            {QStringLiteral("game"), static_cast<int>(session.gameId())},
            {QStringLiteral("carOrdinal"), static_cast<qint64>(session.carOrdinal)},
            {QStringLiteral("carClass"), qs(session.carClass)},
            {QStringLiteral("carPerformanceIndex"), qs(session.carPerformanceIndex)},
            {QStringLiteral("sessionType"), type ? static_cast<int>(*type) : -1},
            {QStringLiteral("runType"), runType ? qs(*runType) : QString()},
            {QStringLiteral("imported"),
             store != nullptr && store->edits().isRestrictedImportedSession(session)},
            {QStringLiteral("date"),
             deps_.locale.toString(date.toLocalTime(), QStringLiteral("dd MMMM yyyy - hh:mm AP"))},
            {QStringLiteral("size"), sizeOf(session)},
            {QStringLiteral("selected"), selected_.contains(id)},
        });
    }
    return list;
}

bool SessionsMenuPresenter::showImportAndDelete() const {
    return !selectionMode_ && !mode_.tuningEntry && !mode_.similarTo && !mode_.compareLap;
}

bool SessionsMenuPresenter::showDebug() const {
    return selectionMode_ && deps_.betaTester && deps_.betaTester();
}

QVariantList SessionsMenuPresenter::contextMenu() const {
    QVariantList list;
    for (const auto& entry : kMenu) {
        list.append(QVariantMap{{QStringLiteral("action"), QString::fromLatin1(entry.action)},
                                {QStringLiteral("label"), QString::fromLatin1(entry.label)}});
    }
    return list;
}

QString SessionsMenuPresenter::emptyTitle() const {
    return qs(text(count_ != 0 ? "sessionsMenuNoSessionsFilterTitle" : "sessionsMenuNoRaces"));
}

// The number of days comes from the date filter set at the moment of reading, not from the one the
// last query used.
QString SessionsMenuPresenter::emptySubtitle() const {
    if (count_ == 0) {
        return qs(text("sessionsMenuNoRacesSubtitle"));
    }
    auto* store = services();
    const auto range =
        store != nullptr ? store->filters().dateFilterType() : std::optional<library::DateFilterType>();
    const std::string days = std::to_string(library::emptyListDays(range));
    return qs(text("sessionsMenuNoSessionsFilterMsg", {{"days", days}}));
}

// The window returns to one page, so a search typed after scrolling to 120 rows asks for 40 again.
// Setting the same text changes nothing and keeps the window.
void SessionsMenuPresenter::setSearchText(const QString& text) {
    if (text == search_) {
        return;
    }
    search_ = text;
    limit_ = kPage;
    emit searchTextChanged();
    requery();
}

// With an extent of 3000 px, an offset of 2600 does nothing and 2601 grows the window from 40 to
// 80. If that query then answers 65, 65 is below 80 and paging stops until the limit or the answer
// changes.
void SessionsMenuPresenter::scrolled(double offset, double maxExtent) {
    // Once per filled window: the last answer filled the window (more may
    // follow), and no query is on its way.
    if (closed_ || pending_ || offset <= maxExtent - kPagingDistance || answered_ < limit_) {
        return;
    }
    limit_ += kPage;
    requery();
}

// The pointer leads into shown_ and is valid until the next query runs; requery only queues one,
// so a caller may ask for a refresh while holding it.
const FMSession* SessionsMenuPresenter::at(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
        return nullptr;
    }
    return &shown_[static_cast<std::size_t>(row)];
}

int SessionsMenuPresenter::tap(int row, double shortestSide) {
    return static_cast<int>(tapSession(row, shortestSide));
}

// The order of the checks is the precedence: ticking wins over every mode, then picking, comparing
// and tuning, and browsing is what remains. The id is copied up front, so the signals do not
// depend on the row still being there.
SessionTap SessionsMenuPresenter::tapSession(int row, double shortestSide) {
    const FMSession* session = at(row);
    if (session == nullptr || closed_) {
        return SessionTap::none;
    }
    const QString id = qs(session->id.toHex());
    if (selectionMode_) {
        toggleSelected(row);
        return SessionTap::toggled;
    }
    if (mode_.picksSession) {
        emit sessionPicked(id);
        emit closeRequested();
        return SessionTap::picked;
    }
    if (mode_.compareLap) {
        if (deps_.offerLapPicker) {
            deps_.offerLapPicker(*session, *mode_.compareLap);
        }
        emit closeRequested();
        emit openRequested(QStringLiteral("lapsToCompare"), id, false);
        return SessionTap::compare;
    }
    if (mode_.tuningEntry) {
        const GameId game = session->gameId();
        if (game == GameId::lmu) {
            return SessionTap::none;
        }
        // F1 25 sessions skip the packet check, since they open the setup page instead of the
        // dyno. For the others the first lap is loaded with its first packet only, enough to judge
        // the size.
        if (game != GameId::f125) {
            bool readable = false;
            if (auto* store = services(); store != nullptr && !session->laps.empty()) {
                try {
                    const auto lap =
                        store->handle().database().lap(session->laps.front(), store::Packets::first);
                    // A missing lap, a lap without packets or another size all leave the session
                    // unreadable. A database error is reported and ends the same way, so the user
                    // sees the "not compatible" notice.
                    readable = lap && !lap->data.empty() && lap->data[0].size() == kDynoPacketBytes;
                } catch (...) {
                    store->handle().report(std::current_exception());
                }
            }
            if (!readable) {
                show(Snackbar{.titleKey = "snackbarDynoErrorTitle",
                              .messageKey = "snackbarDynoErrorNotCompatible",
                              .placement = Snackbar::Placement::top,
                              .maxWidth = 500,
                              .tone = Snackbar::Tone::error});
                return SessionTap::notCompatible;
            }
        }
        // At 599 the list is asked to close before the page opens in its place; at 600 it stays
        // and the page slides over it.
        const bool slide = shortestSide >= 600;
        if (!slide) {
            emit closeRequested();
        }
        const bool setup = game == GameId::f125;
        emit openRequested(setup ? QStringLiteral("f1SetupSuggestions") : QStringLiteral("dynoInsights"), id,
                           slide);
        return setup ? SessionTap::openSetup : SessionTap::openDyno;
    }
    emit openRequested(QStringLiteral("lapsSubMenu"), id, true);
    return SessionTap::openLaps;
}

// Starts with nothing ticked, and a second call returns early so that it cannot wipe ticks already
// made.
void SessionsMenuPresenter::enterSelectionMode() {
    if (selectionMode_) {
        return;
    }
    selectionMode_ = true;
    selected_.clear();
    emit selectionChanged();
    publish();
}

void SessionsMenuPresenter::toggleSelected(int row) {
    const FMSession* session = at(row);
    if (session == nullptr || !selectionMode_) {
        return;
    }
    const std::string id = session->id.toHex();
    // erase answers how many ids it removed: 0 means the row was not ticked, so it is inserted; 1
    // means it was, and it is now unticked.
    if (!selected_.erase(id)) {
        selected_.insert(id);
    }
    emit selectionChanged();
    publish();
}

// The sessions are copied out before the ticks are cleared, since the ticks are what picks them.
// Selection mode ends even when nothing was ticked, and the query that follows redraws the rows
// without ticks.
void SessionsMenuPresenter::deleteSelected() {
    if (!selectionMode_) {
        return;
    }
    std::vector<FMSession> chosen;
    for (const auto& session : shown_) {
        if (selected_.contains(session.id.toHex())) {
            chosen.push_back(session);
        }
    }
    selectionMode_ = false;
    selected_.clear();
    emit selectionChanged();
    if (!chosen.empty()) {
        if (auto* store = services()) {
            deleted(store->deletions().deleteMultipleSessionsUndoable(chosen));
        }
    }
    requery();
}

void SessionsMenuPresenter::deleteSession(int row) {
    const FMSession* session = at(row);
    auto* store = services();
    if (session == nullptr || store == nullptr) {
        return;
    }
    // Store signals raised by the deletion only queue a query, so the session passed by reference
    // is not replaced under the call.
    deleted(store->deletions().deleteSessionUndoable(*session));
    requery();
}

void SessionsMenuPresenter::deleted(const library::SessionDeletion& outcome) {
    if (outcome.refusedBeingRecorded) {
        show(Snackbar{.titleKey = "sessionsMenuDeleteRecordingTitle",
                      .messageKey = "sessionsMenuDeleteRecordingMessage",
                      .tone = Snackbar::Tone::error});
    }
}

// A valid row is needed for every entry, including the import, which does not use the session.
void SessionsMenuPresenter::contextAction(int row, const QString& action) {
    const FMSession* session = at(row);
    if (session == nullptr || closed_) {
        return;
    }
    if (action == QLatin1String("importHxb")) {
        importTransferFile();
    } else if (action == QLatin1String("exportHxb")) {
        if (auto* transfers = deps_.transfers ? deps_.transfers() : nullptr) {
            transfers->exportSessionHxb(*session, {}, work_.transferCall());
        }
    } else if (action == QLatin1String("exportExcel")) {
        exportSpreadsheet(*session);
    } else if (action == QLatin1String("editCategory")) {
        emit editCategoryRequested(qs(session->id.toHex()));
    } else if (action == QLatin1String("delete")) {
        deleteSession(row);
    }
}

void SessionsMenuPresenter::importTransferFile() {
    if (closed_ || importing_ || (deps_.recordingActive && deps_.recordingActive())) {
        return;
    }
    auto* transfers = deps_.transfers ? deps_.transfers() : nullptr;
    if (transfers == nullptr) {
        return;
    }
    // Set before the call, so the guard above already holds and a completion that came back at
    // once would still leave the flag cleared.
    importing_ = true;
    emit busyChanged();
    transfers->importSessionOrLapFromFile(
        [this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.expired()) {
                return;
            }
            importing_ = false;
            emit busyChanged();
        },
        work_.transferCall());
}

void SessionsMenuPresenter::exportSpreadsheet(const FMSession& session) {
    auto* store = services();
    if (deps_.exports == nullptr || store == nullptr) {
        return;
    }
    // The export's own guards: one at a time, none while recording, none of
    // another owner's session; it tells the outcome itself. The laps' rows
    // only: the workbook reads their packets on its worker.
    std::vector<model::FMLap> laps;
    // When one of these conditions fails, the laps stay empty and are not read, but the export is
    // still called so that it can give its own answer. A failed read is reported and also passes
    // on no laps.
    if (!deps_.exports->exporting() && !(deps_.recordingActive && deps_.recordingActive()) &&
        store->edits().canExportSessionTabular(session)) {
        try {
            laps = store->handle().database().lapsOfSession(session.id, store::Packets::skip);
        } catch (...) {
            store->handle().report(std::current_exception());
        }
    }
    deps_.exports->exportSessionCsv(session, std::move(laps));
}

void SessionsMenuPresenter::dumpDebugSnapshot() {
    auto* transfers = deps_.transfers ? deps_.transfers() : nullptr;
    if (closed_ || transfers == nullptr) {
        return;
    }
    // Turns persistence debug logging on if it was off and leaves it on after the dump.
    if (deps_.settings != nullptr && !deps_.settings->persistenceDebugLogging()) {
        deps_.settings->setPersistenceDebugLogging(true);
    }
    transfers->dumpLatestSessionSnapshot(
        [this, alive = std::weak_ptr<int>(alive_)](std::optional<std::filesystem::path> file) {
            if (alive.expired()) {
                return;
            }
            if (!file) {
                show(Snackbar{.titleKey = "Debug", .messageKey = "No session data available."});
                return;
            }
            show(Snackbar{.titleKey = "Debug",
                          .messageKey = "Dump guardado en:\n@path",
                          .messageParams = {{"path", file->string()}},
                          .duration = std::chrono::seconds(6)});
        });
}

} // namespace halvex::app

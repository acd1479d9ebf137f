/*
 * Makes the presenters behind the session pages and opens the laps of a session just saved. A
 * maker reads the session or lap it needs from the store by hex id, builds a presenter from the
 * shared dependencies and gives it to pages_ along with the owner that asked. Null is the answer
 * once closed_ is set, without an owner, or when a required record can't be read. The saved notice
 * leads to openSavedSession, which leaves the id in modalSession_ for newLapsSubMenu to pick up.
 * close ends the pages and turns later requests away.
 */
#include "app/sessions/sessions_destination.h"

#include "app/sessions/laps_sub_menu_presenter.h"
#include "app/sessions/session_edit_dialogs.h"
#include "app/sessions/session_filters_presenter.h"
#include "app/sessions/sessions_menu_presenter.h"
#include "app/sessions/type_pickers.h"
#include "model/required.h"

#include <utility>

namespace halvex::app {

namespace {

// Folds different failures into one empty result: no store, an id that doesn't parse, a store that
// can't be used now, a record that isn't there, or a read that throws. Of these just the exception
// is reported to the store's handle, so callers can't tell the others apart and need a single
// test.
template <typename Record, typename Read>
std::optional<Record> readRecord(const std::function<library::SessionStoreServices*()>& services,
                                 const QString& hex, Read read) {
    auto* store = services ? services() : nullptr;
    const auto id = model::ObjectId::fromHex(hex.toStdString());
    // The null test has to come first, since handle() is called on the store in the same
    // condition.
    if (store == nullptr || !id || !store->handle().canUseNow()) {
        return std::nullopt;
    }
    try {
        return read(store->handle().database(), *id);
    } catch (...) {
        // Runs inside the catch block because std::current_exception gives the exception only
        // while it is being handled.
        store->handle().report(std::current_exception());
        return std::nullopt;
    }
}

std::optional<model::FMSession> readSession(const std::function<library::SessionStoreServices*()>& services,
                                            const QString& hex) {
    return readRecord<model::FMSession>(
        services, hex, [](const store::Database& db, const model::ObjectId& id) { return db.session(id); });
}

std::optional<model::FMLap> readLap(const std::function<library::SessionStoreServices*()>& services,
                                    const QString& hex) {
    // The packets are skipped, so callers get the lap's record without loading its packet data.
    return readRecord<model::FMLap>(services, hex, [](const store::Database& db, const model::ObjectId& id) {
        return db.lap(id, store::Packets::skip);
    });
}

} // namespace

SessionsDestination::SessionsDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // An empty std::function is turned into a null pointer here, so the check sees it as missing.
    // Later code relies on this where it calls deps_.services() without testing it.
    model::required(deps_.services ? &deps_.services : nullptr, "SessionsDestination", "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "SessionsDestination", "the texts");
}

SessionsDestination::~SessionsDestination() {
    // Covers an owner that never called close itself; after an explicit close, closeAll simply
    // runs a second time.
    close();
}

QObject* SessionsDestination::newSessionsMenu(QObject* owner, const QVariantMap& options) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    SessionsMenuMode mode;
    mode.tuningEntry = options.value(QStringLiteral("tuningEntry")).toBool();
    mode.excludePmr = options.value(QStringLiteral("excludePmr")).toBool();
    mode.picksSession = options.value(QStringLiteral("picksSession")).toBool();
    // The two records given as options are optional extras. If one can't be read its field stays
    // empty and the menu is still made, unlike the pickers below, which answer null.
    if (const auto similar = options.value(QStringLiteral("similarTo")).toString(); !similar.isEmpty()) {
        mode.similarTo = readSession(deps_.services, similar);
    }
    if (const auto lap = options.value(QStringLiteral("compareLap")).toString(); !lap.isEmpty()) {
        mode.compareLap = readLap(deps_.services, lap);
    }
    std::shared_ptr<LapsExportActions> exports;
    // Export actions need their services, a snackbar host and a reporter. If one is missing,
    // exports stays null and the presenter receives a null pointer from exports.get().
    if (deps_.exports.services && deps_.snackbars != nullptr && deps_.exports.reporter) {
        exports = std::make_shared<LapsExportActions>(deps_.exports);
    }
    // Copied to a local so that the snackbar lambda captures the host pointer and not this object.
    // The host must therefore outlive the presenter.
    SnackbarHost* snackbars = deps_.snackbars;
    std::function<void(const model::FMSession&, const model::FMLap&)> offer{};
    if (deps_.offerLapPicker) {
        // Captures copies of the two functions, so the callback doesn't reach back into this
        // object. It asks for the store anew on each call, because the store may have gone or
        // become unusable since the menu was made.
        offer = [services = deps_.services, hand = deps_.offerLapPicker](const model::FMSession& session,
                                                                         const model::FMLap& lap) {
            auto* store = services ? services() : nullptr;
            if (store == nullptr || !store->handle().canUseNow()) {
                return;
            }
            // Each lap linked to its session, whose game and type the
            // picker's marks read.
            std::vector<model::FMLap> laps;
            model::FMLap compared = lap;
            try {
                const auto& database = store->handle().database();
                laps = database.lapsOfSession(session.id, store::Packets::skip);
                // The compared lap may belong to another session than the one picked, so its own
                // session is looked up by id, and only when the lap knows the id but has no record
                // linked yet. If that session isn't found, the lap is handed on unlinked.
                if (compared.session && !compared.session->session) {
                    if (const auto own = database.session(compared.session->id)) {
                        compared.linkTo(*own);
                    }
                }
            } catch (...) {
                // Returning here means that a failed read hands nothing over, not even laps
                // already loaded.
                store->handle().report(std::current_exception());
                return;
            }
            for (auto& each : laps) {
                each.linkTo(session);
            }
            hand(std::move(laps), compared);
        };
    }
    // The menu flag reads mode in the same call that passes std::move(mode). That works because
    // std::move is only a cast: the contents are taken after the arguments have been evaluated.
    auto presenter = std::make_unique<SessionsMenuPresenter>(
        SessionsMenuPresenter::Dependencies{
            .services = deps_.services,
            .storeSignals = deps_.storeSignals,
            .texts = deps_.texts,
            .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>(
                                                   [snackbars](Snackbar s) { snackbars->show(std::move(s)); })
                                             : std::function<void(Snackbar)>(),
            .recordingActive = deps_.recordingActive,
            .transfers = deps_.transfers,
            .exports = exports.get(),
            .settings = deps_.settings,
            .betaTester = deps_.betaTester,
            .offerLapPicker = std::move(offer),
            // The row menu: never in a picker, nor when a lap is compared.
            .contextMenuEnabled = !deps_.mobileWithoutMenu && !mode.picksSession && !mode.compareLap,
        },
        std::move(mode));
    // Taken before the move below, which leaves presenter null. The closing callback uses this
    // pointer, and exports is handed to keep as well because the presenter holds just a raw
    // pointer to it.
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); }, {exports});
}

QObject* SessionsDestination::newFilters(QObject* owner, bool excludePmr) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // No clock is passed, so the date picker falls back to the system clock.
    auto presenter = std::make_unique<SessionFiltersPresenter>(
        SessionFiltersPresenter::Dependencies{.services = deps_.services,
                                              .storeSignals = deps_.storeSignals,
                                              .texts = deps_.texts,
                                              .excludePmr = excludePmr});
    return pages_.keep(*owner, std::move(presenter));
}

QObject* SessionsDestination::newSessionTypePicker(QObject* owner, const QString& sessionId) {
    // The closed and owner tests come before the read, so a refused request never touches the
    // store. The one empty check below then covers refusal and a failed read alike. The other
    // makers that need a record use the same pattern.
    auto session = closed_ || owner == nullptr ? std::nullopt : readSession(deps_.services, sessionId);
    if (!session) {
        return nullptr;
    }
    return pages_.keep(
        *owner, std::make_unique<SelectSessionTypePresenter>(deps_.services, std::move(*session), true));
}

QObject* SessionsDestination::newLapTypePicker(QObject* owner, const QString& lapId) {
    auto lap = closed_ || owner == nullptr ? std::nullopt : readLap(deps_.services, lapId);
    if (!lap) {
        return nullptr;
    }
    return pages_.keep(*owner, std::make_unique<SelectLapTypePresenter>(deps_.services, std::move(*lap)));
}

QObject* SessionsDestination::newLapsSubMenu(QObject* owner, const QString& sessionId) {
    // No id: the modal laps list of the session a recording saved.
    const QString& id = sessionId.isEmpty() ? modalSession_ : sessionId;
    // Here id may be the remembered modalSession_, and it is read afresh, so a session that has
    // gone since the notice gives null.
    auto session = closed_ || owner == nullptr ? std::nullopt : readSession(deps_.services, id);
    if (!session) {
        return nullptr;
    }
    std::shared_ptr<LapsExportActions> exports;
    if (deps_.exports.services && deps_.snackbars != nullptr && deps_.exports.reporter) {
        exports = std::make_shared<LapsExportActions>(deps_.exports);
    }
    SnackbarHost* snackbars = deps_.snackbars;
    auto presenter = std::make_unique<LapsSubMenuPresenter>(
        LapsSubMenuPresenter::Dependencies{
            .services = deps_.services,
            .storeSignals = deps_.storeSignals,
            .texts = deps_.texts,
            .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>(
                                                   [snackbars](Snackbar s) { snackbars->show(std::move(s)); })
                                             : std::function<void(Snackbar)>(),
            .recordingActive = deps_.recordingActive,
            .transfers = deps_.transfers,
            .exports = exports.get(),
            .openLap = deps_.openLap,
        },
        std::move(*session));
    // As in newSessionsMenu, the raw pointer is saved before ownership moves, and exports travels
    // along to stay alive with the presenter.
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); }, {exports});
}

QObject* SessionsDestination::newSplitSession(QObject* owner, const QString& sessionId) {
    auto session = closed_ || owner == nullptr ? std::nullopt : readSession(deps_.services, sessionId);
    if (!session) {
        return nullptr;
    }
    SnackbarHost* snackbars = deps_.snackbars;
    auto presenter = std::make_unique<SplitSessionPresenter>(
        SplitSessionPresenter::Dependencies{
            .services = deps_.services,
            .texts = deps_.texts,
            .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>(
                                                   [snackbars](Snackbar s) { snackbars->show(std::move(s)); })
                                             : std::function<void(Snackbar)>(),
        },
        std::move(*session));
    // This presenter also gets a closing callback, but has no export actions to keep alive.
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

QObject* SessionsDestination::newSessionPositions(QObject* owner, const QString& sessionId) {
    auto session = closed_ || owner == nullptr ? std::nullopt : readSession(deps_.services, sessionId);
    if (!session) {
        return nullptr;
    }
    return pages_.keep(*owner,
                       std::make_unique<SessionPositionsPresenter>(deps_.services, std::move(*session)));
}

QObject* SessionsDestination::newSessionNote(QObject* owner, const QString& sessionId) {
    auto session = closed_ || owner == nullptr ? std::nullopt : readSession(deps_.services, sessionId);
    if (!session) {
        return nullptr;
    }
    return pages_.keep(*owner, std::make_unique<SessionNotePresenter>(deps_.services, std::move(*session)));
}

// Passes on what the callback gives and doesn't enter it in pages_, so close() doesn't end that
// screen through this object.
QObject* SessionsDestination::sessionInsightsScreen() const {
    return closed_ || !deps_.sessionInsights ? nullptr : deps_.sessionInsights();
}

void SessionsDestination::showSessionSaved(const QString& sessionId) {
    if (closed_ || deps_.snackbars == nullptr) {
        return;
    }
    // Nothing is opened at this point. The action keeps the id alone and reads the session when
    // pressed, so a deletion made while the notice is showing is noticed.
    deps_.snackbars->show(Snackbar{.titleKey = "snackbarSessionSaved",
                                   .actionKey = "snackbarSessionSavedButton",
                                   .action =
                                       [this, sessionId] {
                                           // The session's laps, and its
                                           // insights over them.
                                           if (openSavedSession(sessionId) && deps_.openSessionInsights) {
                                               // Comes second so that the insights lie over the
                                               // laps. If the laps could not be opened, the
                                               // insights stay shut too.
                                               deps_.openSessionInsights(sessionId);
                                           }
                                       },
                                   .duration = kSavedNoticeTime,
                                   .placement = Snackbar::Placement::bottom,
                                   .maxWidth = 500,
                                   .icon = "flag"});
}

bool SessionsDestination::openSavedSession(const QString& sessionId) {
    if (closed_ || !deps_.openModal) {
        return false;
    }
    // The read returns just the record, so the store is fetched again for its deletions and tested
    // for null once more.
    const auto session = readSession(deps_.services, sessionId);
    auto* store = deps_.services();
    // A session waiting for deletion can still be read from the database, so a successful read
    // isn't enough; it is treated as already gone.
    if (!session || store == nullptr || store->deletions().isSessionPendingDeletion(session->id.toHex())) {
        return false;
    }
    // Set before openModal, because the page may ask newLapsSubMenu for its presenter without an
    // id while the route is opening. The value stays even if openModal returns false, until the
    // next saved session replaces it.
    modalSession_ = sessionId;
    return deps_.openModal(kLapsRoute);
}

// The flag goes up before the pages are closed, so a request that arrives while they shut down
// gets null and can't add a new page.
void SessionsDestination::close() {
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app

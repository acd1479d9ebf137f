/*
 * Decides which actions a lap's menu offers and carries out the chosen one. items() derives the
 * list from the recording flag, the session's lap count and the present state of the store and
 * community service; actions() reduces it to names, and choose() checks a name against that fresh
 * list before acting. The store, community port, transfers and picker are looked up through
 * callbacks at the time of use, so an answer of null is handled on each path. Navigation leaves as
 * signals, while upload results and a failed deletion are told through snackbars when there is a
 * host.
 */
#include "app/insights/lap_insights_menu_presenter.h"

#include "model/required.h"
#include "store/database.h"

#include <algorithm>
#include <utility>

#include <QVariantMap>

namespace halvex::app {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// One menu row before it becomes a QVariantMap. The pointers are not owned, so they must refer to
// text that outlives the row; items() fills them with string literals.
struct Item {
    const char* action;
    const char* labelKey;
    const char* subtitleKey;
    const char* icon;
    bool destructive;
};

// The translated text of an upload's outcome, for @error.
const char* uploadErrorKey(CommunityUploadOutcome::Result result) {
    // Without a default label, compilers can warn when an enumerator is added. The enumerators
    // that break out, and a value outside the enum, reach the general text below.
    switch (result) {
    case CommunityUploadOutcome::Result::importedOwnerOnly:
        return "cloudShareImportedOwnerOnly";
    case CommunityUploadOutcome::Result::duplicateLap:
        return "cloudShareDuplicateLap";
    case CommunityUploadOutcome::Result::serializeError:
        return "cloudShareSerializeError";
    case CommunityUploadOutcome::Result::uploaded:
    case CommunityUploadOutcome::Result::other:
        break;
    }
    return "cloudShareUnknownError";
}

} // namespace

LapInsightsMenuPresenter::LapInsightsMenuPresenter(Dependencies dependencies, Input input, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , input_(std::move(input)) {
    // The check takes a pointer, so an empty std::function is turned into null here. It tests that
    // the callback exists, not what it answers: a null store later is a normal state.
    model::required(deps_.services ? &deps_.services : nullptr, "LapInsightsMenuPresenter",
                    "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "LapInsightsMenuPresenter", "the texts");
    model::required(deps_.reporter.get(), "LapInsightsMenuPresenter", "the crash reporter");
}

library::SessionStoreServices* LapInsightsMenuPresenter::services() const {
    return deps_.services ? deps_.services() : nullptr;
}

CommunityLapPort& LapInsightsMenuPresenter::community() const {
    // The fallback lives for the whole program, so callers get a valid reference whether the
    // callback is empty or answers null, and need no null check of their own.
    static NullCommunityLapPort none;
    CommunityLapPort* port = deps_.community ? deps_.community() : nullptr;
    return port != nullptr ? *port : none;
}

bool LapInsightsMenuPresenter::canShare() const {
    auto* store = services();
    // The null test comes first, because edits() is reached through the store. Both community rows
    // of items() depend on this one answer.
    return store != nullptr && store->edits().canShareLapToCommunity(input_.lap) && community().available();
}

// Falls back to the type the screen was opened with when the store is closed, the lap is not found
// or the read throws, so the menu can still be built.
std::optional<model::LapType> LapInsightsMenuPresenter::storedLapType() const {
    // As stored now: the type picker writes it while the screen is open.
    if (auto* store = services(); store != nullptr && store->handle().canUseNow()) {
        try {
            // Only the type is needed, so the packets are left unread.
            if (const auto lap = store->handle().database().lap(input_.lap.id, store::Packets::skip)) {
                return lap->lapType();
            }
        } catch (...) {
            // Reported to the store's handle and not rethrown: a failed read costs the menu
            // nothing but a possibly older tag label.
            store->handle().report(std::current_exception());
        }
    }
    return input_.lap.lapType();
}

// Derived from items() rather than from conditions of its own, so what choose() accepts cannot
// drift from what the menu shows.
std::vector<QString> LapInsightsMenuPresenter::actions() const {
    std::vector<QString> out;
    for (const auto& item : items()) {
        out.push_back(item.toMap().value(QStringLiteral("action")).toString());
    }
    return out;
}

QVariantList LapInsightsMenuPresenter::items() const {
    QVariantList list;
    // An empty list also makes choose() refuse every action during a recording.
    if (input_.isRecording) {
        return list;
    }
    std::vector<Item> shown;
    if (canShare()) {
        shown.push_back({"share", "lapInsightsShareToCommunity", "", "cloud_upload", false});
        shown.push_back({"compareCommunity", "lapInsightsCompareWithCommunity", "", "people", false});
    }
    // The action name stays "tag" in both cases; only the label depends on whether a type is
    // stored.
    shown.push_back(
        {"tag", storedLapType() ? "lapInsightsEditTag" : "lapInsightsTagLap", "", "label", false});
    shown.push_back({"export", "menuExportLap", "", "export", false});
    const auto count = input_.sessionLapCount;
    // With no count, neither comparison nor delete is added. A count of 1 gives compareSession and
    // delete, as there is no second lap to compare with; a count of 2 adds compareLap as well. A
    // count of 0 leaves delete alone of the three.
    if (count && *count >= 2) {
        shown.push_back(
            {"compareLap", "lapInsightsCompareLap", "lapInsightsCompareLapSub", "compare", false});
    }
    if (count && *count >= 1) {
        shown.push_back({"compareSession", "lapInsightsCompareAnotherSession",
                         "lapInsightsCompareAnotherSessionSub", "compare", false});
    }
    if (count) {
        shown.push_back({"delete", "sessionsMenuDelete", "", "delete", true});
    }
    for (const auto& item : shown) {
        // The keys are the names the menu's reader looks up, and actions() reads "action" back
        // from the same map, so a renamed key must change in both places.
        list.append(QVariantMap{{QStringLiteral("action"), QString::fromLatin1(item.action)},
                                {QStringLiteral("labelKey"), QString::fromLatin1(item.labelKey)},
                                {QStringLiteral("subtitleKey"), QString::fromLatin1(item.subtitleKey)},
                                {QStringLiteral("icon"), QString::fromLatin1(item.icon)},
                                {QStringLiteral("destructive"), item.destructive}});
    }
    return list;
}

void LapInsightsMenuPresenter::choose(const QString& action) {
    const auto offered = actions();
    // The conditions are evaluated again here, so a menu left open while the store closed or the
    // community service went away cannot start an action that is no longer offered. Unknown names
    // end here too.
    if (std::find(offered.begin(), offered.end(), action) == offered.end()) {
        return; // not offered now (a stale menu)
    }
    const QString lapId = qs(input_.lap.id.toHex());
    if (action == QLatin1String("share")) {
        share();
    } else if (action == QLatin1String("compareCommunity")) {
        community().openCommunityLaps(input_.lap, input_.session.gameId(), input_.session.trackOrdinal);
    } else if (action == QLatin1String("tag")) {
        emit tagRequested(lapId);
    } else if (action == QLatin1String("export")) {
        // Export is offered without looking at transfers, so with none the choice does nothing.
        if (auto* transfers = deps_.transfers ? deps_.transfers() : nullptr) {
            transfers->exportLapHxb(input_.lap);
        }
    } else if (action == QLatin1String("compareLap")) {
        LapPickerOpener* picker = deps_.lapPicker ? deps_.lapPicker() : nullptr;
        if (picker != nullptr) {
            // Each linked to the session, whose game and type the picker's
            // marks read; the comparison reads the packets by id.
            std::vector<model::FMLap> laps = input_.sessionLaps;
            // Works on a copy, as input_ must stay as it was for later choices from the same menu.
            for (auto& lap : laps) {
                lap.linkTo(input_.session);
            }
            model::FMLap current = input_.lap;
            // The opened lap carries its packets; the copy for the picker drops them.
            current.data = {};
            current.linkTo(input_.session);
            // The laps are offered before the route is asked for, so the picker already holds them
            // when its screen opens.
            picker->offerLaps(std::move(laps), std::move(current));
            emit routeRequested(QStringLiteral("lapsToCompare"));
        }
    } else if (action == QLatin1String("compareSession")) {
        emit compareSessionsRequested(qs(input_.session.id.toHex()), lapId);
    } else if (action == QLatin1String("delete")) {
        deleteLap();
    }
}

// Starts the upload and returns without waiting for the outcome. The progress object is shared
// between the snackbar and the progress callback, so it lives until the last of them lets go of
// it.
void LapInsightsMenuPresenter::share() {
    SnackbarHost* snackbars = deps_.snackbars;
    auto progress = std::make_shared<SnackbarProgress>();
    // The ticket identifies the progress snackbar for closing later. It stays 0 without a host,
    // and is then not used.
    SnackbarHost::Ticket ticket = 0;
    if (snackbars != nullptr) {
        ticket = snackbars->show(Snackbar{.titleKey = "cloudShareUploading",
                                          .duration = kUploadSnackbar,
                                          .placement = Snackbar::Placement::top,
                                          .maxWidth = 500,
                                          .dismissible = true,
                                          .progress = progress});
    }
    // The outcome may come after the screen has gone: the snackbars are the
    // window's, and nothing of this object is used.
    community().uploadLap(
        input_.lap, input_.session,
        [progress](double value, const std::string& statusKey) { progress->set(value, qs(statusKey)); },
        [snackbars, ticket, texts = deps_.texts, reporter = deps_.reporter](CommunityUploadOutcome outcome) {
            // The progress snackbar is closed first, on success and failure alike, so it does not
            // remain beside the outcome. The callback holds its own copies of the texts and the
            // reporter, and must not capture this.
            if (snackbars != nullptr) {
                snackbars->close(ticket);
            }
            if (outcome.result == CommunityUploadOutcome::Result::uploaded) {
                if (snackbars != nullptr) {
                    snackbars->show(Snackbar{.titleKey = "generalSuccess",
                                             .messageKey = "lapInsightsShareSuccess",
                                             .duration = kOutcomeSnackbar,
                                             .placement = Snackbar::Placement::top,
                                             .maxWidth = 500,
                                             .tone = Snackbar::Tone::success});
                }
                return;
            }
            // The raw error goes to the crash reporter, never to the screen.
            if (outcome.error) {
                // Reported even when there is no snackbar host. An outcome may carry no exception,
                // and then only the message below tells of the failure.
                reporter->captureException(outcome.error);
            }
            if (snackbars != nullptr) {
                snackbars->show(
                    Snackbar{.titleKey = "generalError",
                             .messageKey = "lapInsightsShareError",
                             .messageParams = {{"error", texts(uploadErrorKey(outcome.result), {})}},
                             .duration = kOutcomeSnackbar,
                             .placement = Snackbar::Placement::top,
                             .maxWidth = 500,
                             .tone = Snackbar::Tone::error});
            }
        });
}

// Asks the screen to close only once the deletion has been accepted. A closed store and a refused
// deletion are treated alike: closeRequested is not emitted and the error snackbar is shown if
// there is a host.
void LapInsightsMenuPresenter::deleteLap() {
    auto* store = services();
    const bool deleting =
        store != nullptr && store->deletions().deleteLapUndoable(input_.lap, input_.session);
    if (deleting) {
        emit closeRequested();
        return;
    }
    if (deps_.snackbars != nullptr) {
        deps_.snackbars->show(Snackbar{.titleKey = "generalError",
                                       .messageKey = "lapInsightsDeleteFailed",
                                       .duration = kOutcomeSnackbar,
                                       .placement = Snackbar::Placement::top,
                                       .maxWidth = 500,
                                       .tone = Snackbar::Tone::error});
    }
}

} // namespace halvex::app

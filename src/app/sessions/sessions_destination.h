#pragma once

// The screen object of the sessions' library ("sessions"): it makes, for
// each page the shell or another screen builds, the presenter the page
// binds to, over the signed-in user's store:
//  - newSessionsMenu: the sessions list in one of its modes, from the
//    options {tuningEntry, excludePmr, picksSession, similarTo (a session's
//    hex id), compareLap (a lap's hex id: a tap hands the session's laps
//    to the lap picker)}; the rail's "Sessions" browses,
//    its tuning destination ("dyno") passes tuningEntry, and the laps list,
//    the lap insights and the strategy form open it as a picker through
//    SessionsMenuPage in Navigation.showModal with the options of their mode;
//  - newFilters: the chips and pickers of the library's filters;
//  - newSessionTypePicker and newLapTypePicker: the type pickers of one
//    stored session or lap (none when the record is gone);
//  - newLapsSubMenu: the laps list of one stored session ("LapsSubMenu",
//    pushed from the list, or shown as a modal screen for the session a
//    recording saved: without a session id it is that one), and the dialogs
//    it opens over it: newSplitSession, newSessionPositions, newSessionNote.
// Each presenter lives until its page's item goes (PageObjects).
//
// A recording saved: the notice "snackbarSessionSaved" at the bottom for
// 8 s, whose button "snackbarSessionSavedButton" shows that session's laps
// list over the window (nothing when the session has gone meanwhile). Main
// thread only.

#include "app/controllers/store_signals.h"
#include "app/navigation/snackbar_host.h"
#include "app/screens/page_objects.h"
#include "app/sessions/laps_export_actions.h"
#include "library/session_store_services.h"
#include "library/session_transfers.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace halvex::app {

class SessionsDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required
        StoreSignals* storeSignals = nullptr;
        model::TextLookup texts; // required
        SnackbarHost* snackbars = nullptr;
        std::function<bool()> recordingActive{};
        std::function<library::SessionTransfers*()> transfers{};
        // The spreadsheet export's neighbours; no services: none.
        LapsExportActions::Dependencies exports{};
        model::SharedPreferences* settings = nullptr;
        std::function<bool()> betaTester{};
        // The phone-style interface without the tablet behaviour: no row menu.
        bool mobileWithoutMenu = false;
        // Hands a lap of a laps list to the lap insights (found by route when
        // asked); false when no screen took it.
        std::function<bool(const model::FMLap& lap, const model::FMSession& session,
                           const std::vector<model::FMLap>& laps, int lapCount)>
            openLap{};
        // Asks the shell for a modal screen by its route; none: nothing opens.
        std::function<bool(const std::string& route)> openModal{};
        // Hands a session's laps (in order) and the lap they are compared
        // with to the comparison's lap picker (found by route when asked);
        // none: the list's compare mode hands nothing over.
        std::function<void(std::vector<model::FMLap> laps, const model::FMLap& lap)> offerLapPicker{};
        // The session insights screen's object, which the laps list's
        // "Analyze Session" pushes a page over (found by route when asked);
        // none: the stand-in page shows.
        std::function<QObject*()> sessionInsights{};
        // The saved recording's notice's button: the session's insights over
        // its laps list (its id in hexadecimal); false: nothing opened.
        std::function<bool(const QString& sessionId)> openSessionInsights{};
    };

    static constexpr const char* kLapsRoute = "LapsSubMenu";
    static constexpr std::chrono::seconds kSavedNoticeTime{8};

    explicit SessionsDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~SessionsDestination() override;

    Q_INVOKABLE QObject* newSessionsMenu(QObject* owner, const QVariantMap& options = {});
    Q_INVOKABLE QObject* newFilters(QObject* owner, bool excludePmr = false);
    Q_INVOKABLE QObject* newSessionTypePicker(QObject* owner, const QString& sessionId);
    Q_INVOKABLE QObject* newLapTypePicker(QObject* owner, const QString& lapId);
    Q_INVOKABLE QObject* newLapsSubMenu(QObject* owner, const QString& sessionId);
    Q_INVOKABLE QObject* newSplitSession(QObject* owner, const QString& sessionId);
    Q_INVOKABLE QObject* newSessionPositions(QObject* owner, const QString& sessionId);
    Q_INVOKABLE QObject* newSessionNote(QObject* owner, const QString& sessionId);
    // The session insights screen's object; null while none is registered.
    Q_INVOKABLE QObject* sessionInsightsScreen() const;

    // A recording's session was saved: its notice, whose button shows the
    // session's laps list over the window and its insights over that.
    void showSessionSaved(const QString& sessionId);
    // The session's laps list over the window; false
    // (nothing opens) when the session is no longer stored or is hidden for
    // deletion, or no shell answers.
    bool openSavedSession(const QString& sessionId);
    // The session the modal laps list shows.
    const QString& modalSessionId() const { return modalSession_; }

    void close();

private:
    Dependencies deps_;
    PageObjects pages_{*this};
    QString modalSession_;
    bool closed_ = false;
};

} // namespace halvex::app

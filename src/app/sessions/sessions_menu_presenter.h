#pragma once

// The sessions list (SessionsMenu): the newest sessions first, a search
// field, the library's filter chips and endless paging, in one of five
// modes (SessionsMenuMode):
//  - browse (the rail's "Sessions"): a tap opens the session's laps;
//  - tuning entry (the rail's tuning destination): a tap opens setup advice
//    for an F1 25 session, the dyno for a session whose first packet is a
//    Forza Motorsport datagram (331 bytes), nothing for Le Mans Ultimate, and
//    otherwise says "not compatible";
//  - pick (another screen's picker): a tap hands the session over
//    (sessionPicked) and closes the list;
//  - strategy pick: the same, without Project Motor Racing;
//  - similar sessions for a comparison: the sessions like a given one (any
//    car when a lap is given), no chips, a title without count; a tap
//    closes the list and opens the comparison's lap picker.
//
// Each change (search, paging, selection, a store signal, a filter) asks
// for one query, run after the current work: several reasons in a row give
// one query, and `loading` is set meanwhile. The window grows by 40 when the
// list is scrolled within 400 px of its end, once per filled window and only
// while no query is pending; a new search text starts at 40 again. The title
// shows the count of the query the rows come from. Rows pending deletion are
// left out; a row's size (the recorded bytes of its laps) is asked once per
// session until the next store signal.
//
// Deleting (a row's swipe or menu, or several in selection mode) goes
// through the undoable deletions; the session a recording writes to is
// refused and the list says so. Import and spreadsheet export do nothing
// while a recording runs. A transfer file or a workbook this list started
// shows its progress (`working`, `workProgress`) and stops when the list
// goes. UI thread only.

#include "app/controllers/store_signals.h"
#include "app/navigation/snackbar_host.h"
#include "app/sessions/laps_export_actions.h"
#include "app/sessions/screen_work.h"
#include "app/sessions/session_rows_model.h"
#include "library/session_store_services.h"
#include "library/session_transfers.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

struct SessionsMenuMode {
    bool tuningEntry = false;
    bool excludePmr = false;                     // a session for a strategy plan
    std::optional<model::FMSession> similarTo{}; // list the sessions like it
    std::optional<model::FMLap> compareLap{};    // ... to compare this lap with
    bool picksSession = false;                   // a tap hands the session over
};

// What a tap on a row did.
enum class SessionTap {
    none,          // nothing (a Le Mans Ultimate session in the tuning entry, no such row)
    toggled,       // selection mode: ticked or unticked
    picked,        // handed over (sessionPicked), the list closes
    compare,       // the list closes, the comparison's lap picker opens
    notCompatible, // tuning entry: the dyno cannot read the session
    openDyno,      // tuning entry: DynoInsights
    openSetup,     // tuning entry: F1SetupSuggestions
    openLaps,      // browse: LapsSubMenu
};

class SessionsMenuPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
    // One role, modelData: {id, title, hasLaps, game, carOrdinal, carClass,
    // carPerformanceIndex, sessionType (-1: none), runType, imported, date,
    // size, selected}.
    Q_PROPERTY(QObject* rows READ rowsModel CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool showChips READ showChips CONSTANT)
    Q_PROPERTY(bool showImportAndDelete READ showImportAndDelete NOTIFY selectionChanged)
    Q_PROPERTY(bool showDebug READ showDebug NOTIFY selectionChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY busyChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY busyChanged)
    // A transfer file or a workbook this list started is under way, and its
    // share done (0..1, in whole percents).
    Q_PROPERTY(bool working READ working NOTIFY workChanged)
    Q_PROPERTY(double workProgress READ workProgress NOTIFY workChanged)
    Q_PROPERTY(bool contextMenuEnabled READ contextMenuEnabled CONSTANT)
    // {action, label}: the row menu's entries, in order.
    Q_PROPERTY(QVariantList contextMenu READ contextMenu CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY rowsChanged)
    Q_PROPERTY(QString emptySubtitle READ emptySubtitle NOTIFY rowsChanged)

public:
    static constexpr std::size_t kPage = 40;
    static constexpr double kPagingDistance = 400; // px before the end

    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        StoreSignals* storeSignals = nullptr;                     // null: no store signal is followed
        model::TextLookup texts;                                  // required
        std::function<void(Snackbar)> snackbar{};                 // none: nothing shown
        std::function<bool()> recordingActive{};                  // none: never
        std::function<library::SessionTransfers*()> transfers{};  // none: no import or export
        LapsExportActions* exports = nullptr;                     // null: no spreadsheet export
        model::SharedPreferences* settings = nullptr;             // null: the debug dump's switch stays
        std::function<bool()> betaTester{};                       // none: not one
        // Compare mode: hands the tapped session and the mode's lap to the
        // comparison's lap picker before the list closes; none: nothing is
        // handed over.
        std::function<void(const model::FMSession& session, const model::FMLap& lap)> offerLapPicker{};
        // Whether the row menu shows (useDesktopSessionContextMenu, given
        // the mode's compare lap and pick).
        bool contextMenuEnabled = true;
        QLocale locale = QLocale::system();
    };

    SessionsMenuPresenter(Dependencies dependencies, SessionsMenuMode mode, QObject* parent = nullptr);
    ~SessionsMenuPresenter() override;

    QString title() const;
    QVariantList rows() const { return model_.rows(); }
    QObject* rowsModel() { return &model_; }
    int rowCount() const { return model_.rowCount(); }
    bool loading() const { return pending_; }
    QString searchText() const { return search_; }
    bool selectionMode() const { return selectionMode_; }
    int selectedCount() const { return static_cast<int>(selected_.size()); }
    bool showChips() const { return !mode_.similarTo; }
    bool showImportAndDelete() const;
    bool showDebug() const;
    bool importing() const { return importing_; }
    bool exporting() const { return deps_.exports != nullptr && deps_.exports->exporting(); }
    bool working() const { return work_.working(); }
    double workProgress() const { return work_.progress(); }
    bool contextMenuEnabled() const { return deps_.contextMenuEnabled; }
    QVariantList contextMenu() const;
    QString emptyTitle() const;
    QString emptySubtitle() const;

    const SessionsMenuMode& mode() const { return mode_; }
    const std::vector<model::FMSession>& sessions() const { return shown_; }
    std::size_t visibleLimit() const { return limit_; }
    // Queries run so far (each build asks for one).
    std::size_t queriesRun() const { return queries_; }

    Q_INVOKABLE void setSearchText(const QString& text);
    // The list's scroll position and how far it can scroll.
    Q_INVOKABLE void scrolled(double offset, double maxExtent);
    // A row's tap; `shortestSide` is the window's shorter side (a tuning
    // page opens over the list from 600 px on, in its place below).
    Q_INVOKABLE int tap(int row, double shortestSide);
    SessionTap tapSession(int row, double shortestSide);
    Q_INVOKABLE void enterSelectionMode();
    Q_INVOKABLE void toggleSelected(int row);
    Q_INVOKABLE void deleteSelected();
    // A row's swipe action and its menu's "Delete".
    Q_INVOKABLE void deleteSession(int row);
    // The row menu's entries: "importHxb", "exportHxb", "exportExcel",
    // "editCategory", "delete".
    Q_INVOKABLE void contextAction(int row, const QString& action);
    Q_INVOKABLE void importTransferFile();
    Q_INVOKABLE void dumpDebugSnapshot();

    // Runs a pending query now (tests; the event loop runs it otherwise).
    void runPendingQuery();
    // The page goes: no query, signal or answer changes anything after it,
    // and the transfer or workbook it started stops.
    void close();

signals:
    void rowsChanged();
    void loadingChanged();
    void searchTextChanged();
    void selectionChanged();
    void busyChanged();
    void workChanged();
    void sessionPicked(const QString& sessionId);
    // The screens a tap opens (by route: "lapsSubMenu", "dynoInsights",
    // "f1SetupSuggestions", "lapsToCompare"), over the list (`slide`) or in
    // its place.
    void openRequested(const QString& route, const QString& sessionId, bool slide);
    void editCategoryRequested(const QString& sessionId);
    void closeRequested();

private:
    library::SessionStoreServices* services() const;
    void requery();
    void runQuery();
    const model::FMSession* at(int row) const;
    std::string text(std::string_view key, std::initializer_list<model::TextParam> params = {}) const;
    QString sizeOf(const model::FMSession& session) const;
    QVariantList buildRows() const;
    // The rows again, then rowsChanged.
    void publish();
    void deleted(const library::SessionDeletion& outcome);
    void exportSpreadsheet(const model::FMSession& session);
    void show(Snackbar snackbar) const;

    Dependencies deps_;
    SessionsMenuMode mode_;
    QString search_;
    std::size_t limit_ = kPage;
    bool pending_ = false;
    bool closed_ = false;
    bool importing_ = false;
    bool selectionMode_ = false;
    std::set<std::string> selected_; // hex ids
    std::vector<model::FMSession> shown_;
    std::size_t answered_ = 0; // sessions the last query answered
    std::size_t count_ = 0;    // the filtered count of the last query
    std::size_t queries_ = 0;
    // Per hex id, the recorded bytes (none: not known); emptied on every
    // store signal.
    mutable std::map<std::string, std::optional<double>> sizes_;
    SessionRowsModel model_;
    ScreenWork work_{[this] { emit workChanged(); }};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace halvex::app

#pragma once

// The lap insights title bar's actions menu: what acts on the lap as a
// whole, built anew each time the menu opens so that it follows the lap's
// state. In order, each with the condition under which it shows (none at
// all while the screen was opened during a recording):
//   share       "Share to Community"         the lap may be shared and the
//   compareCommunity "Compare with Community" community service is there
//   tag         "Tag Lap" / "Edit Tag"        always (by the stored type)
//   export      "Export Lap"                  always
//   compareLap  "Compare lap"                 the list had 2 laps or more
//   compareSession "Compare with another session" the list had a lap or more
//   delete      "Delete"                      opened from a lap list
//
// Sharing shows the upload's status and progress live in a snackbar at the
// top (30 s), then the outcome for 4 s: the three refusals the service
// knows in their own translated texts, any other failure in a general one,
// its detail to the crash reporter only. The snackbars are the window's:
// they stay when the screen closes. Deleting goes through the undoable
// deletions (the screen closes, "Lap deleted" offers undo for 6 s, a
// session's only lap takes the session along); a deletion that cannot start
// shows an error and the screen stays. The two comparisons go through the
// lap picker (its laps offered first, then the route asked for) and the
// sessions list in its compare mode. UI thread only.

#include "app/analysis/community_lap_port.h"
#include "app/analysis/lap_picker_opener.h"
#include "app/navigation/snackbar_host.h"
#include "library/session_store_services.h"
#include "library/session_transfers.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class LapInsightsMenuPresenter : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kUploadSnackbar{30'000};
    static constexpr std::chrono::milliseconds kOutcomeSnackbar{4'000};

    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        model::TextLookup texts;                                  // required
        std::shared_ptr<model::CrashReporter> reporter;           // required
        SnackbarHost* snackbars = nullptr;                        // null: nothing shown
        std::function<library::SessionTransfers*()> transfers{};  // none: no export
        // Looked up when asked; none or null: NullCommunityLapPort.
        std::function<CommunityLapPort*()> community{};
        // Looked up when asked; none or null: no lap picker.
        std::function<LapPickerOpener*()> lapPicker{};
    };

    struct Input {
        model::FMLap lap;
        model::FMSession session;
        std::vector<model::FMLap> sessionLaps;
        std::optional<int> sessionLapCount;
        bool isRecording = false;
    };

    LapInsightsMenuPresenter(Dependencies dependencies, Input input, QObject* parent = nullptr);

    // {action, labelKey, subtitleKey, icon, destructive}, top to bottom.
    Q_INVOKABLE QVariantList items() const;
    // The actions of items(), in order.
    std::vector<QString> actions() const;
    // Runs `action` when items() offers it now.
    Q_INVOKABLE void choose(const QString& action);

    const Input& input() const { return input_; }

signals:
    // The shell opens `route` ("lapsToCompare", its laps offered).
    void routeRequested(const QString& route);
    // The lap type picker of the lap (SelectLapType through the sessions'
    // screen object).
    void tagRequested(const QString& lapId);
    // The sessions list in its compare mode: the sessions like `sessionId`
    // to compare the lap `lapId` with.
    void compareSessionsRequested(const QString& sessionId, const QString& lapId);
    // The screen closes (its lap was deleted).
    void closeRequested();

private:
    library::SessionStoreServices* services() const;
    bool canShare() const;
    std::optional<model::LapType> storedLapType() const;
    CommunityLapPort& community() const;
    void share();
    void deleteLap();

    Dependencies deps_;
    Input input_;
};

} // namespace halvex::app

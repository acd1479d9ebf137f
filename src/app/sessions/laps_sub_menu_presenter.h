#pragma once

// The laps list of one stored session (LapsSubMenu): its editable title, car,
// type, date and notes, a table of its laps (time, delta to the row above,
// the three sectors on wide windows) and the menus of the session and of a
// lap.
//
// Each load reads the session's laps off the UI thread (their packets too
// for an unmerged Forza Motorsport session: the pit tests read them), leaves
// out the laps pending deletion and derives the pit and out laps
// (library/laps_list_labels.h). Only the first load writes the labels it
// finds, as one write; reloads (an edit landed, a deletion hid or showed a
// record) never label, so the screen's own write triggers nothing further.
// Only the newest load's answer is shown. Once the session is gone the body
// is empty and nothing loads again.
//
// While a recording runs when the screen is built there is no session menu
// and no "Analyze Session"; the lap menu's share entries follow the
// recording at the time it opens. Splitting or merging the session being
// recorded is refused with a message, and so is each refused merge. A
// transfer file or a workbook this screen started shows its progress
// (`working`, `workProgress`) and stops when the screen goes. UI thread
// only.

#include "app/controllers/store_signals.h"
#include "app/forms/formatter_validator.h"
#include "app/navigation/snackbar_host.h"
#include "app/sessions/laps_export_actions.h"
#include "app/sessions/screen_work.h"
#include "library/laps_list_labels.h"
#include "library/session_store_services.h"
#include "library/session_transfers.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QValidator>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

// A delta as a row shows it: "+0.412", "-1.250"; "-" when not a number.
struct LapDelta {
    QString text;
    std::uint32_t colour; // ARGB
};

class LapsSubMenuPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY sessionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sessionChanged)
    Q_PROPERTY(QString sessionId READ sessionId CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY sessionChanged)
    Q_PROPERTY(QValidator* titleValidator READ titleValidator CONSTANT)
    // {game, carOrdinal, carClass, carPerformanceIndex}; shown when there are laps.
    Q_PROPERTY(QVariantMap car READ car NOTIFY sessionChanged)
    Q_PROPERTY(int sessionType READ sessionType NOTIFY sessionChanged) // -1: none
    Q_PROPERTY(bool imported READ imported NOTIFY sessionChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY sessionChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY sessionChanged)
    Q_PROPERTY(bool showMenu READ showMenu CONSTANT)
    Q_PROPERTY(bool showAnalyze READ showAnalyze CONSTANT)
    Q_PROPERTY(QString lapsHeading READ lapsHeading NOTIFY sessionChanged)
    Q_PROPERTY(bool hasLapTypes READ hasLapTypes NOTIFY sessionChanged)
    // Set by the page: the window's shorter side.
    Q_PROPERTY(double shortestSide READ shortestSide WRITE setShortestSide NOTIFY layoutChanged)
    Q_PROPERTY(bool showSectors READ showSectors NOTIFY layoutChanged)
    // One map a row: {id, number, best, badge {badge, iconColor, icon} or
    // none, time, timeColor, delta, deltaColor, sectors [{text, best}] x 3}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY sessionChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY busyChanged)
    // A transfer file or a workbook this screen started is under way, and
    // its share done (0..1, in whole percents).
    Q_PROPERTY(bool working READ working NOTIFY workChanged)
    Q_PROPERTY(double workProgress READ workProgress NOTIFY workChanged)
    // {action, label, enabled, destructive}.
    Q_PROPERTY(QVariantList sessionMenu READ sessionMenu NOTIFY sessionChanged)

public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    static constexpr std::uint32_t kGrey = 0xFFC4C4C4;
    static constexpr std::uint32_t kGreen = 0xFF00FF15;
    static constexpr std::uint32_t kAmber = 0xFFF5A40D;
    static constexpr std::uint32_t kRed = 0xFFF9172B;
    static constexpr double kSectorColumnsAbove = 600;

    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        StoreSignals* storeSignals = nullptr;                     // null: no reload on a change
        model::TextLookup texts;                                  // required
        std::function<void(Snackbar)> snackbar{};                 // none: nothing shown
        std::function<bool()> recordingActive{};                  // none: never
        std::function<library::SessionTransfers*()> transfers{};  // none: no transfer files
        LapsExportActions* exports = nullptr;                     // null: no spreadsheet export
        // Hands a tapped lap (with its packets) to the lap insights; false
        // when nothing took it (the page then asks the shell for the route).
        std::function<bool(const model::FMLap& lap, const model::FMSession& session,
                           const std::vector<model::FMLap>& laps, int lapCount)>
            openLap{};
        QLocale locale = QLocale::system();
    };

    LapsSubMenuPresenter(Dependencies dependencies, model::FMSession session, QObject* parent = nullptr);
    ~LapsSubMenuPresenter() override;

    static LapDelta deltaOf(double delta);
    static bool sectorColumnsAt(double shortestSide) { return shortestSide > kSectorColumnsAbove; }

    bool valid() const { return valid_; }
    bool loaded() const { return loaded_; }
    QString sessionId() const;
    QString title() const { return title_; }
    QValidator* titleValidator() { return &titleValidator_; }
    QVariantMap car() const;
    int sessionType() const;
    bool imported() const;
    QString dateText() const;
    QString notes() const;
    bool showMenu() const { return !recordingAtStart_; }
    bool showAnalyze() const { return !recordingAtStart_; }
    QString lapsHeading() const;
    bool hasLapTypes() const { return hasLapTypes_; }
    double shortestSide() const { return shortestSide_; }
    void setShortestSide(double side);
    bool showSectors() const { return sectorColumnsAt(shortestSide_); }
    QVariantList rows() const { return rows_; }
    bool exporting() const { return deps_.exports != nullptr && deps_.exports->exporting(); }
    bool working() const { return work_.working(); }
    double workProgress() const { return work_.progress(); }
    QVariantList sessionMenu() const;
    // The lap menu of row `row`, as it opens now.
    Q_INVOKABLE QVariantList lapMenu(int row) const;

    const model::FMSession& session() const { return session_; }
    const std::vector<model::FMLap>& laps() const { return laps_; }
    double bestUnlabelledLapTime() const { return figures_.bestUnlabelledLapTime; }
    const std::vector<double>& pitAndOutLapTimes() const { return figures_.pitAndOutLapTimes; }
    // Loads started so far, and loads whose answer was shown.
    int loadsStarted() const { return loadsStarted_; }
    int loadsShown() const { return loadsShown_; }

    // Loads again; `skipAutoLabeling`: writes no lap type.
    void initData(bool skipAutoLabeling);

    // Enter in the title field.
    Q_INVOKABLE void rename(const QString& text);
    // "notes", "category", "positions", "rename", "exportHxb", "exportExcel",
    // "split", "merge", "delete".
    Q_INVOKABLE void sessionAction(const QString& action);
    // "share", "compare", "exportHxb", "exportExcel", "tag", "delete".
    Q_INVOKABLE void lapAction(int row, const QString& action);
    Q_INVOKABLE void openLap(int row);
    // "Analyze Session".
    Q_INVOKABLE void analyze();
    // The merge picker's choice.
    Q_INVOKABLE void mergeWith(const QString& sessionId);

    void close();

signals:
    void sessionChanged();
    void layoutChanged();
    void busyChanged();
    void workChanged();
    // A dialog or picker over this session: "EditSessionNote",
    // "SelectSessionType", "UpdateSessionPositions", "SplitSessionModal",
    // "SessionsMenu" (the merge picker), "SelectLapType" (with the lap's id).
    void dialogRequested(const QString& route, const QString& id);
    // A screen pushed over the list: "NewLapInsights", "SessionInsights",
    // "CommunityLapsPage".
    void screenRequested(const QString& route, const QString& id);
    void focusTitleRequested();
    void closeRequested();

private:
    struct Loaded;

    library::SessionStoreServices* services() const;
    void apply(bool label, std::shared_ptr<Loaded> loaded);
    void publish();
    const model::FMLap* at(int row) const;
    void refuse(const char* titleKey, const char* messageKey) const;
    void show(Snackbar snackbar) const;
    bool recordingNow() const { return deps_.recordingActive && deps_.recordingActive(); }

    Dependencies deps_;
    model::FMSession session_;
    FormatterValidator titleValidator_{FormatterValidator::upperCaseField()};
    bool recordingAtStart_ = false;
    bool valid_ = true;
    bool loaded_ = false;
    bool labelled_ = false; // the labelling load's answer was applied
    bool closed_ = false;
    QString title_;
    std::vector<model::FMLap> laps_; // without packets
    library::LapsListFigures figures_;
    bool hasLapTypes_ = false;
    double shortestSide_ = 0;
    QVariantList rows_;
    int loadsStarted_ = 0;
    int loadsShown_ = 0;
    ScreenWork work_{[this] { emit workChanged(); }};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace halvex::app

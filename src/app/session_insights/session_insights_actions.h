#pragma once

// The session insights screen's two long actions, each of which disables
// both while it runs and both of which stay disabled until the analysis has
// answered with a session (`setSession`):
//
// - The spreadsheet export of the session with all its laps: a second press
//   while one runs does nothing; a session shared to this user by another
//   owner is refused ("csvExportRestrictedSession") and leaves the actions
//   enabled; then, titled "csvExportTitle", a cancelled choice says nothing,
//   no workbook "csvExportNoLapData", a shared one "csvExportReadyToShare",
//   a saved one "csvExportSavedTo" with the folder, and a failure is reported
//   to the crash reporter and says "csvExportFailed" with the error's message
//   (never a stack trace). The flag is cleared on every path, also when the
//   report or the message throws in turn (that error then goes on to the
//   caller).
// - The picture: the page renders the picture variant of the card grid off
//   screen (`beginCapture`, then `saveCapture` with the grab's result); the
//   save dialog "Select where to save the screenshot" proposes
//   "hx_session_insights.png" and the bytes are written whole where the user
//   chose. A cancel writes nothing and says nothing; a capture that gives no
//   picture or a write that fails clears the flag, is reported and says
//   "sessionInsightsScreenshotFailed".
//
// UI thread only.

#include "app/files/file_pickers.h"
#include "app/navigation/snackbar_host.h"
#include "app/sessions/csv_export_service.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QObject>

namespace halvex::app {

class SessionInsightsActions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool exporting READ exporting NOTIFY changed)
    Q_PROPERTY(bool capturing READ capturing NOTIFY changed)
    // Both actions may start: the analysis has answered and neither runs.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    // The export of the laps and session, answered once (the program's is a
    // CsvExportService's exportSession).
    using ExportSession =
        std::function<void(std::vector<model::FMLap>, const model::FMSession&, CsvExportService::Done)>;

    struct Dependencies {
        ExportSession exportSession;                              // required
        std::function<bool(const model::FMSession&)> canExport{}; // none: every session may
        SnackbarHost* snackbars = nullptr;                        // required
        std::shared_ptr<model::CrashReporter> reporter;           // required
        SaveFilePicker* saveFilePicker = nullptr;                 // null: the picture is not saved
    };

    static constexpr const char* kPictureName = "hx_session_insights.png";

    // Throws std::invalid_argument without a required dependency.
    explicit SessionInsightsActions(Dependencies dependencies, QObject* parent = nullptr);
    ~SessionInsightsActions() override;

    // The analysis answered with the session and its laps in stored order.
    void setSession(model::FMSession session, std::vector<model::FMLap> laps);
    // The screen closes: neither action starts again; an export under way
    // still says how it went.
    void close();

    bool exporting() const { return exporting_; }
    bool capturing() const { return capturing_; }
    bool enabled() const { return session_.has_value() && !exporting_ && !capturing_ && !closed_; }

    Q_INVOKABLE void exportSessionCsv();

    // The picture: true when one may start now; the page then renders it.
    Q_INVOKABLE bool beginCapture();
    // The grab's result (a QQuickItemGrabResult); null: the capture failed.
    Q_INVOKABLE void saveCapture(QObject* grabResult);
    // The picture's width: the window's shorter side.
    Q_INVOKABLE static int pictureWidth(int windowWidth, int windowHeight);
    // What saveCapture does with the grab's image.
    void saveImage(const QImage& image);

signals:
    void changed();

private:
    void finishExport(const CsvExportResult& result, std::exception_ptr error);
    void setExporting(bool exporting);
    void endCapture();
    void captureFailed(std::string_view what);
    void show(std::string_view titleKey, std::string_view messageKey,
              std::map<std::string, std::string> params, Snackbar::Tone tone);

    Dependencies deps_;
    std::optional<model::FMSession> session_;
    std::vector<model::FMLap> laps_;
    bool exporting_ = false;
    bool capturing_ = false;
    bool closed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app

/*
 * Runs the two long actions on one session, the spreadsheet export and the saving of its picture,
 * with at most one under way. Both start behind the same gate: neither flag set, not closed and a
 * session present. An export's answer goes to finishExport, which picks one message or stays
 * silent. A picture goes from beginCapture through saveCapture and saveImage to the save dialog,
 * and ends in endCapture or captureFailed. Either answer can come after this object is gone, so
 * the callbacks hold a weak_ptr to alive_ and test it before they use this.
 */
#include "app/session_insights/session_insights_actions.h"

#include "model/text_lookup.h"

#include <stdexcept>
#include <utility>

#include <QBuffer>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QString>

namespace halvex::app {

namespace {

constexpr std::string_view kExportTitle = model::textKey("csvExportTitle");
constexpr std::string_view kPictureFailed = model::textKey("sessionInsightsScreenshotFailed");

// Clears a flag when it goes out of scope, however that happens.
template <typename Clear>
class Finally {
public:
    explicit Finally(Clear clear)
        : clear_(std::move(clear)) {}
    // Destructors are noexcept by default, so a clear that throws ends the program.
    ~Finally() { clear_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Clear clear_;
};

} // namespace

SessionInsightsActions::SessionInsightsActions(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // Reads deps_, since the parameter has been moved from by now. canExport and saveFilePicker
    // may be missing: their uses test for that.
    if (!deps_.exportSession || deps_.snackbars == nullptr || !deps_.reporter) {
        throw std::invalid_argument(
            "the session insights' actions need the export, the snackbars and a crash reporter");
    }
}

SessionInsightsActions::~SessionInsightsActions() = default;

void SessionInsightsActions::setSession(model::FMSession session, std::vector<model::FMLap> laps) {
    session_ = std::move(session);
    laps_ = std::move(laps);
    emit changed();
}

void SessionInsightsActions::close() {
    // Nothing sets this back to false, so enabled stays false from here on.
    closed_ = true;
    emit changed();
}

void SessionInsightsActions::exportSessionCsv() {
    if (exporting_ || capturing_ || closed_ || !session_) {
        return;
    }
    if (deps_.canExport && !deps_.canExport(*session_)) {
        show(kExportTitle, model::textKey("csvExportRestrictedSession"), {}, Snackbar::Tone::error);
        return;
    }
    // Set before the call, so that an answer given from inside it finds the flag already set and
    // clears it.
    setExporting(true);
    deps_.exportSession(
        laps_, *session_,
        [this, alive = std::weak_ptr<bool>(alive_)](CsvExportResult result, std::exception_ptr error) {
            // A screen closed meanwhile still says how it went.
            if (alive.lock()) {
                finishExport(result, error);
            }
        });
}

void SessionInsightsActions::finishExport(const CsvExportResult& result, std::exception_ptr error) {
    const Finally cleared([this] { setExporting(false); });
    // The order of the cases matters: an error wins over the rest, and cancelled is tested before
    // the file count, so a cancelled export without files is not reported as one without lap data.
    if (error) {
        deps_.reporter->captureException(error, model::CrashContext{"csvExport", {}});
        show(kExportTitle, model::textKey("csvExportFailed"), {{"error", model::describeError(error)}},
             Snackbar::Tone::error);
    } else if (result.cancelled) {
        // The user chose not to: nothing to say.
    } else if (result.fileCount() == 0) {
        show(kExportTitle, model::textKey("csvExportNoLapData"), {}, Snackbar::Tone::plain);
    } else if (result.shared) {
        show(kExportTitle, model::textKey("csvExportReadyToShare"), {}, Snackbar::Tone::success);
    } else {
        // The folder the result names, else that of its first file: out/laps/a.csv gives out/laps.
        // With neither, the path is empty.
        std::string folder;
        if (result.directoryPath) {
            folder = result.directoryPath->string();
        } else if (!result.files.empty()) {
            folder = result.files.front().parent_path().string();
        }
        show(kExportTitle, model::textKey("csvExportSavedTo"), {{"path", folder}}, Snackbar::Tone::success);
    }
}

void SessionInsightsActions::setExporting(bool exporting) {
    if (exporting_ != exporting) {
        exporting_ = exporting;
        emit changed();
    }
}

// A true answer must be followed by saveCapture: only that path clears capturing_, and until then
// both actions are refused.
bool SessionInsightsActions::beginCapture() {
    if (exporting_ || capturing_ || closed_ || !session_) {
        return false;
    }
    capturing_ = true;
    emit changed();
    return true;
}

void SessionInsightsActions::endCapture() {
    if (capturing_) {
        capturing_ = false;
        emit changed();
    }
}

int SessionInsightsActions::pictureWidth(int windowWidth, int windowHeight) {
    // 1200 by 800 gives 800, and 600 by 900 gives 600.
    return windowWidth > windowHeight ? windowHeight : windowWidth;
}

void SessionInsightsActions::saveCapture(QObject* grabResult) {
    // The cast gives null for a null pointer and for an object of another type; both become a null
    // image, which saveImage treats as a failed capture.
    const auto* grab = qobject_cast<QQuickItemGrabResult*>(grabResult);
    saveImage(grab != nullptr ? grab->image() : QImage());
}

void SessionInsightsActions::captureFailed(std::string_view what) {
    const Finally cleared([this] { endCapture(); });
    deps_.reporter->captureException(std::make_exception_ptr(std::runtime_error(std::string(what))),
                                     model::CrashContext{"sessionInsightsPicture", {}});
    show(kPictureFailed, {}, {}, Snackbar::Tone::error);
}

void SessionInsightsActions::saveImage(const QImage& image) {
    if (!capturing_ || closed_) {
        return;
    }
    if (image.isNull()) {
        captureFailed("the session picture could not be rendered");
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || png.isEmpty()) {
        captureFailed("the session picture could not be encoded");
        return;
    }
    if (deps_.saveFilePicker == nullptr) {
        endCapture();
        return;
    }
    // The answer can come after this method has returned, so the callback holds its own
    // QByteArray, which shares the encoded bytes.
    deps_.saveFilePicker->pickSaveFile(
        {.title = QStringLiteral("Select where to save the screenshot"),
         .proposedName = QString::fromLatin1(kPictureName),
         .extension = QStringLiteral("png")},
        [this, png, alive = std::weak_ptr<bool>(alive_)](std::optional<std::filesystem::path> file) {
            if (!alive.lock()) {
                return;
            }
            if (!file || file->empty()) {
                endCapture(); // cancelled: nothing written
                return;
            }
            // Written beside it and put in place whole: a failed write leaves
            // a file of that name as it was.
            QSaveFile out(QString::fromStdString(file->string()));
            // The steps stop at the first that fails. write gives the number of bytes taken, or
            // -1, so a short write never reaches commit and QSaveFile discards what it had
            // written.
            if (!(out.open(QIODevice::WriteOnly) && out.write(png) == png.size() && out.commit())) {
                captureFailed("the session picture could not be written");
                return;
            }
            endCapture();
        });
}

void SessionInsightsActions::show(std::string_view titleKey, std::string_view messageKey,
                                  std::map<std::string, std::string> params, Snackbar::Tone tone) {
    deps_.snackbars->show({.titleKey = std::string(titleKey),
                           .messageKey = std::string(messageKey),
                           .messageParams = std::move(params),
                           .tone = tone});
}

} // namespace halvex::app

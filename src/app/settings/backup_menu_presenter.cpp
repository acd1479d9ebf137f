/*
 * Runs the backup screen's flows over the port. A backup or restore raises progress_, which
 * refuses further ones, and its answer lowers it, reads the list again and then tells the outcome
 * by dialog or snackbar. Rows are found by path in listed_, the last listing. Port callbacks hold
 * a weak reference to alive_, and the timer and the watch are dropped in close(), so late answers
 * do not touch a presenter that is gone.
 */
#include "app/settings/backup_menu_presenter.h"

#include "model/required.h"
#include "shell/byte_size_format.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <QDateTime>
#include <QVariantMap>

namespace halvex::app {

namespace {

constexpr auto kDateFormat = "MMM d, yyyy - hh:mm a";

// The first character upper case, every other lower case.
QString sentenceCased(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

BackupMenuPresenter::BackupMenuPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.port, "BackupMenuPresenter", "its port");
    model::required(deps_.settings, "BackupMenuPresenter", "the settings' properties");
    model::required(deps_.clock.get(), "BackupMenuPresenter", "the clock");
    if (!deps_.texts) {
        throw std::invalid_argument("BackupMenuPresenter needs the texts");
    }
    delay_ = deps_.clock->createTimer();
    // Refreshed before the read, so autoBackup_ starts from the stored value and not from its
    // default of true.
    deps_.settings->refresh();
    autoBackup_ = deps_.settings->value(QStringLiteral("autoBackup")).toBool();
    // Watching starts before the first listing, so a deletion that begins or ends after that
    // listing leads to a new one.
    watch_ = deps_.port->watchDeletions([this] { relist(); });
    relist();
}

BackupMenuPresenter::~BackupMenuPresenter() {
    close();
}

QString BackupMenuPresenter::titleOf(const model::Backup& backup) const {
    // QDateTime counts milliseconds from 1970 in UTC, so the date's clock must share that epoch;
    // finer parts are cut, 1.9996 s becoming 1999 ms. The text shows local time.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(backup.date.time_since_epoch()).count();
    return sentenceCased(
        deps_.locale.toString(QDateTime::fromMSecsSinceEpoch(ms), QString::fromLatin1(kDateFormat)));
}

QString BackupMenuPresenter::subtitleOf(const model::Backup& backup) const {
    const std::string size = shell::readableFileSize(backup.size);
    const std::string_view key =
        backup.isAutomatic ? kAutoBackupSubtitle : model::textKey("backupMenuBackupSize");
    return QString::fromStdString(deps_.texts(key, {{"size", size}}));
}

QVariantList BackupMenuPresenter::backups() const {
    QVariantList rows;
    for (const auto& backup : listed_) {
        rows.append(QVariantMap{{QStringLiteral("path"), QString::fromStdString(backup.path)},
                                {QStringLiteral("title"), titleOf(backup)},
                                {QStringLiteral("subtitle"), subtitleOf(backup)}});
    }
    return rows;
}

void BackupMenuPresenter::relist() {
    if (closed_) {
        return;
    }
    listed_ = deps_.port->listBackups();
    emit backupsChanged();
}

// The pointer leads into listed_ and dies with the next relist(), so callers copy what they need
// before they call the port. The path must match exactly; null means no such row.
const model::Backup* BackupMenuPresenter::find(const QString& path) const {
    const std::string wanted = path.toStdString();
    const auto it =
        std::find_if(listed_.begin(), listed_.end(), [&](const auto& b) { return b.path == wanted; });
    return it != listed_.end() ? &*it : nullptr;
}

// The two keys change together, and an empty pair means that no dialog shows, which is how
// closeResult() hides it.
void BackupMenuPresenter::showResult(std::string titleKey, std::string contentKey) {
    resultTitleKey_ = std::move(titleKey);
    resultContentKey_ = std::move(contentKey);
    emit dialogsChanged();
}

void BackupMenuPresenter::showError(Snackbar snackbar) const {
    if (deps_.snackbar) {
        // Tone and placement are overwritten here, so callers fill in only the text.
        snackbar.tone = Snackbar::Tone::error;
        snackbar.placement = Snackbar::Placement::top;
        deps_.snackbar(std::move(snackbar));
    }
}

void BackupMenuPresenter::createBackup() {
    if (closed_ || progress_) {
        return;
    }
    // Raised before the delay, not after it, so a second tap within the 500 ms is refused.
    progress_ = true;
    emit dialogsChanged();
    delay_->start(kStartDelay, [this] {
        deps_.port->createBackup([this, alive = std::weak_ptr<int>(alive_)](bool written) {
            // The weak reference is tested first: once it has expired, this object may be
            // destroyed and closed_ must not be read.
            if (alive.expired() || closed_) {
                return;
            }
            progress_ = false;
            emit dialogsChanged();
            relist();
            if (written) {
                showResult("backupMenuCreatedTitle", "backupMenuCreatedContent");
            } else {
                showError({.titleKey = "couldNotCreateBackup"});
            }
        });
    });
}

void BackupMenuPresenter::restoreFromFile() {
    if (closed_ || progress_) {
        return;
    }
    // Raised before the port is called, since an answer that came at once would lower it first and
    // leave the progress dialog standing.
    progress_ = true;
    emit dialogsChanged();
    deps_.port->restoreBackupFromFile(
        [this, alive = std::weak_ptr<int>(alive_)](library::RestoreResult result) {
            if (!alive.expired() && !closed_) {
                restored(result);
            }
        });
}

void BackupMenuPresenter::askRestore(const QString& path) {
    if (closed_ || progress_) {
        return;
    }
    if (const model::Backup* backup = find(path)) {
        // A copy, so the confirmed backup survives a relist() that replaces the rows while the
        // question is open.
        confirming_ = *backup;
        emit dialogsChanged();
    }
}

void BackupMenuPresenter::cancelRestore() {
    // Refused during progress because the delayed start in confirmRestore() dereferences
    // confirming_; clearing it within those 500 ms would leave that step without a backup.
    if (progress_ || !confirming_) {
        return;
    }
    confirming_.reset();
    emit dialogsChanged();
}

void BackupMenuPresenter::confirmRestore() {
    if (closed_ || progress_ || !confirming_) {
        return;
    }
    progress_ = true;
    emit dialogsChanged();
    delay_->start(kStartDelay, [this] {
        // A refusal answers at once, and its end forgets the confirmed backup.
        const model::Backup chosen = *confirming_;
        deps_.port->restoreBackup(chosen,
                                  [this, alive = std::weak_ptr<int>(alive_)](library::RestoreResult result) {
                                      if (!alive.expired() && !closed_) {
                                          restored(result);
                                      }
                                  });
    });
}

// Both restores end here. The dialogs go down before the outcome is told, so a result dialog does
// not appear under the progress one. There are three outcomes: restored shows the dialog,
// nothingPicked stays silent, and the rest show the error with the store's reason.
void BackupMenuPresenter::restored(const library::RestoreResult& result) {
    progress_ = false;
    confirming_.reset();
    emit dialogsChanged();
    relist();
    if (result.restored) {
        showResult("backupMenuRestoredTitle", "backupMenuRestoredContent");
    } else if (!result.nothingPicked) {
        showError({.titleKey = "errorRestoringBackup", .titleParams = {{"result", result.reason}}});
    }
}

void BackupMenuPresenter::closeResult() {
    // The title key alone tells whether a dialog is open; without one, no signal is sent.
    if (resultTitleKey_.empty()) {
        return;
    }
    showResult({}, {});
}

void BackupMenuPresenter::exportBackup(const QString& path) {
    if (closed_) {
        return;
    }
    if (const model::Backup* backup = find(path)) {
        // Copied because the row belongs to listed_, which a relist() during the port's call would
        // replace.
        const model::Backup chosen = *backup;
        deps_.port->exportBackup(chosen);
    }
}

void BackupMenuPresenter::deleteBackup(const QString& path) {
    if (closed_) {
        return;
    }
    if (const model::Backup* backup = find(path)) {
        // The deletions' watch lists the backups again, at once.
        const std::string chosen = backup->path;
        deps_.port->deleteBackupUndoable(chosen);
    }
}

void BackupMenuPresenter::setAutoBackup(bool on) {
    if (closed_) {
        return;
    }
    deps_.settings->setProperty("autoBackup", on);
    // The value is read back, so the switch follows what the settings hold and not what was asked.
    // From true, a request for false signals only if false is then held; if true remains, nothing
    // is signalled. The list is read again either way.
    const bool held = deps_.settings->value(QStringLiteral("autoBackup")).toBool();
    if (held != autoBackup_) {
        autoBackup_ = held;
        emit autoBackupChanged();
    }
    relist();
}

// Runs once, though both the page's end and the destructor call it. Stopping the timer and
// dropping the watch matter because their callbacks hold a bare this; resetting alive_ expires the
// references held by port answers still under way.
void BackupMenuPresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    delay_->stop();
    watch_.reset();
    alive_.reset();
}

} // namespace halvex::app

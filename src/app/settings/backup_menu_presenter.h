#pragma once

// The backup screen: a manual backup, the restore from a file the user
// picks, the automatic-backup switch, and the backups in the backup folder
// (newest first), each restored, exported or deleted with the undo window.
//
// The list is read afresh when the screen opens, after each of its flows and
// whenever an undoable deletion starts or ends, so a deleted backup's row
// goes at once and an undone one comes back. A row's title is its file's
// time as "MMM d, yyyy - hh:mm a" in the system's locale, sentence-cased
// ("Jan 5, 2025 - 03:04 pm"); its subtitle "Backup @size", or for the
// automatic backup "Auto Backup @size" in every language (no key of the
// table), the size as shell::readableFileSize gives it.
//
// A backup and both restores block the screen with the progress dialog
// until they answer; a backup and a restore from the list start 500 ms
// after it shows, a restore from the list only after its confirmation
// (which stays beneath the progress dialog). "Backup Created" and "Backup
// Restored" show only when the store says so; a failed backup, and a
// restore the store refused or could not make, are told on a red snackbar
// (a picker closed without a file tells nothing). The screen never touches
// a file itself: the port's operations do (backup_menu_port.h).
//
// close() (the page goes) stops the delay and the watch; answers that come
// after it change nothing. UI thread only.

#include "app/controllers/settings_properties.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/settings/backup_menu_port.h"
#include "model/text_lookup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class BackupMenuPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoBackup READ autoBackup NOTIFY autoBackupChanged)
    // {path, title, subtitle}, in the listing's order.
    Q_PROPERTY(QVariantList backups READ backups NOTIFY backupsChanged)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY dialogsChanged)
    Q_PROPERTY(bool confirmVisible READ confirmVisible NOTIFY dialogsChanged)
    // The result dialog's text keys; empty while none shows.
    Q_PROPERTY(QString resultTitleKey READ resultTitleKey NOTIFY dialogsChanged)
    Q_PROPERTY(QString resultContentKey READ resultContentKey NOTIFY dialogsChanged)

public:
    // Between the progress dialog and the start of a backup or a restore
    // from the list.
    static constexpr std::chrono::milliseconds kStartDelay{500};
    // The automatic backup's subtitle, looked up as a key the table does not
    // hold, so that it reads the same in every language.
    static constexpr std::string_view kAutoBackupSubtitle = "Auto Backup @size";

    struct Dependencies {
        BackupMenuPort* port = nullptr;         // required
        SettingsProperties* settings = nullptr; // required: "autoBackup"
        std::shared_ptr<LiveClock> clock;       // required: the start delay
        model::TextLookup texts;                // required
        // The window's snackbars; null: none shown.
        std::function<void(Snackbar)> snackbar{};
        // The rows' date format's language; the system's outside tests.
        QLocale locale = QLocale::system();
    };

    // Throws std::invalid_argument without a required dependency.
    explicit BackupMenuPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~BackupMenuPresenter() override;

    bool autoBackup() const { return autoBackup_; }
    QVariantList backups() const;
    const std::vector<model::Backup>& listed() const { return listed_; }
    bool progressVisible() const { return progress_; }
    bool confirmVisible() const { return confirming_.has_value(); }
    QString resultTitleKey() const { return QString::fromStdString(resultTitleKey_); }
    QString resultContentKey() const { return QString::fromStdString(resultContentKey_); }

    // A row's title and subtitle.
    QString titleOf(const model::Backup& backup) const;
    QString subtitleOf(const model::Backup& backup) const;

    Q_INVOKABLE void createBackup();
    Q_INVOKABLE void restoreFromFile();
    Q_INVOKABLE void setAutoBackup(bool on);
    // A row's menu, by the backup's path; a path no row has does nothing.
    Q_INVOKABLE void askRestore(const QString& path);
    Q_INVOKABLE void exportBackup(const QString& path);
    Q_INVOKABLE void deleteBackup(const QString& path);
    // The confirmation's two buttons and the result dialog's "OK".
    Q_INVOKABLE void confirmRestore();
    Q_INVOKABLE void cancelRestore();
    Q_INVOKABLE void closeResult();

    void close();

signals:
    void autoBackupChanged();
    void backupsChanged();
    void dialogsChanged();

private:
    void relist();
    const model::Backup* find(const QString& path) const;
    // The restores' ends: the dialogs close, the list is read again, and the
    // outcome is told.
    void restored(const library::RestoreResult& result);
    void showResult(std::string titleKey, std::string contentKey);
    void showError(Snackbar snackbar) const;

    Dependencies deps_;
    std::unique_ptr<OneShotTimer> delay_;
    std::shared_ptr<const void> watch_;
    // Answers that come after close() find it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool autoBackup_ = true;
    std::vector<model::Backup> listed_;
    bool progress_ = false;
    std::optional<model::Backup> confirming_;
    std::string resultTitleKey_;
    std::string resultContentKey_;
    bool closed_ = false;
};

} // namespace halvex::app

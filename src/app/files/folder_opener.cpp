/*
 * Starts the platform's file manager on a folder and reports only whether the launch worked.
 */
#include "app/files/folder_opener.h"

#include <QDir>
#include <QString>

#ifdef _WIN32
#include <QProcess>
#include <QStringList>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace halvex::app {

bool openFolderInFileManager(const std::filesystem::path& folder) {
    const QString path = QString::fromStdString(folder.string());
#ifdef _WIN32
    // Explorer expects backslashes, hence the native separators; startDetached does not wait for
    // the window.
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   QStringList{QDir::toNativeSeparators(path)});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(path)));
#endif
}

} // namespace halvex::app

/*
 * Asks Qt and the environment for the folders the database location depends on and copies the
 * answers into plain values. One helper converts each answer, so a folder Qt cannot name arrives
 * as absent.
 */
#include "app/shell/database_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace halvex::app {

namespace {

// An empty path would be taken as relative to the working folder, so empty text becomes no value.
std::optional<std::filesystem::path> folderOf(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(path.toStdString());
}

} // namespace

store::FixedFolders databaseFolders() {
    store::FixedFolders folders;
    const QString overridden = qEnvironmentVariable("HALVEX_DATA_DIR");
    folders.applicationSupportFolder =
        folderOf(!overridden.isEmpty() ? overridden
                                       : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folders.documentsFolder = folderOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    folders.executable = folderOf(QCoreApplication::applicationDirPath());
    folders.working = folderOf(QDir::currentPath());
    return folders;
}

} // namespace halvex::app

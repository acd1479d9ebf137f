/*
 * Finds where this process keeps its shared folder. A folder named by the environment is opened
 * directly and kept; otherwise a resolver built on the first such call decides, with
 * perUserSharedFolder() as one of its sources. Both results live in function-local statics, so
 * later calls share them.
 */
#include "app/shell/shared_folder_location.h"

#include "app/logging.h"
#include "shell/shared_dir_path.h"

#include <mutex>
#include <string_view>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

namespace halvex::app {

namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

} // namespace

std::optional<std::filesystem::path> perUserSharedFolder() {
#ifndef _WIN32
    // Qt would make a folder in the system's temporary folder when the
    // session has no runtime folder; that one is not used.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            // A runtime folder of /run/user/1000 gives /run/user/1000/halvex_shared.
            return toPath(runtime) / "halvex_shared";
        }
    }
#endif
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (local.isEmpty()) {
        return std::nullopt;
    }
    return toPath(local) / "shared";
}

shell::SharedFolder sharedFolderForCurrentProcess() {
    if (const QString overridden = qEnvironmentVariable("HALVEX_SHARED_DIR"); !overridden.isEmpty()) {
        static std::mutex mutex;
        static std::optional<shell::SharedFolder> folder;
        std::lock_guard lock(mutex);
        // An exception from open() leaves `folder` empty, which is what lets a later call try
        // again; the lock keeps two threads from opening it at once.
        if (!folder) {
            folder = shell::SharedFolder::open(toPath(overridden));
        }
        return *folder;
    }
    static shell::SharedDirResolver resolver(shell::SharedDirResolver::Sources{
        .executable = [] { return toPath(QCoreApplication::applicationFilePath()); },
        .workingDirectory = {},
        .perUserFolder = perUserSharedFolder,
        .open = {},
        .log =
            [](std::string_view line) {
                // The view need not end in a null character, so its length goes along.
                qCWarning(lcShell).noquote()
                    << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            },
    });
    return resolver.folder();
}

} // namespace halvex::app

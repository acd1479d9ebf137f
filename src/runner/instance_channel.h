#pragma once

// The single main instance: the lock and the local socket through which a
// second main start hands its link to the running main window.
//
// Both live in the user's own instance folder ($XDG_RUNTIME_DIR/halvex, else
// the folder "instance" of the data folder; owner-only, no links followed),
// named after the data folder, so that two installations with their own data
// folders (and parallel test runs) keep one main window each. Windows uses
// the named mutex and a local pipe of the same name scheme.
//
// A second start sends one line, "HALVEX1 " and its `hx` link (or nothing),
// and leaves. The running window reads at most one short line per
// connection, raises itself, and passes on only a well-formed `hx` link; no
// other argument of the second start is ever forwarded.

#include "app/platform/single_instance_lock.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

namespace halvex::runner {

struct InstanceNames {
    std::filesystem::path lockFile;
    QString socketName; // a full path on POSIX, a pipe name on Windows
};

// Makes the instance folder when missing. Throws shell::SharedFolderError
// when no folder of the user's own can be had there.
InstanceNames instanceNamesFor(const std::filesystem::path& dataFolder,
                               const std::optional<std::filesystem::path>& runtimeFolder);

// The link a second start forwards: its first argument that is an `hx` link
// (at most kMaxLinkLength characters); empty when it has none.
QUrl linkToForward(const std::vector<std::string>& arguments);

inline constexpr qsizetype kMaxLinkLength = 4096;

// The second start's side: sends the link (or nothing), answers whether the
// running window took it within `timeout`.
bool forwardToRunningInstance(const QString& socketName, const QUrl& link, std::chrono::milliseconds timeout);

// The running window's side.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Call only while holding the instance lock: a socket left by a main
    // window that crashed is removed first. False when it cannot listen.
    bool listen(const QString& socketName);
    void close();

signals:
    // A second start asked for the window; `link` is empty or an `hx` link.
    void forwarded(const QUrl& link);

private:
    QLocalServer server_;
};

} // namespace halvex::runner

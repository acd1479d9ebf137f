/*
 * Hands web addresses to QDesktopServices, which passes them to the desktop's browser or, while a
 * BrowserCommand is registered for http and https, to that object's openUrl. openInBrowser is the
 * same call in both cases, and a failed start leaves the full address in the log.
 */
#include "app/services/browser_launcher.h"

#include "app/logging.h"

#include <QDesktopServices>
#include <QProcess>

namespace halvex::app {

bool openInBrowser(const QUrl& url) {
    if (!url.isValid()) {
        return false;
    }
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened) {
        qCWarning(lcShell).noquote() << "[Shell] no browser could be opened; open this address yourself:"
                                     << url.toString(QUrl::FullyEncoded);
    }
    return opened;
}

std::unique_ptr<BrowserCommand> BrowserCommand::installFromEnvironment() {
    const QString program = qEnvironmentVariable("HALVEX_BROWSER_COMMAND");
    if (program.isEmpty()) {
        return nullptr;
    }
    auto command = std::make_unique<BrowserCommand>(program);
    // The slot is registered by name and the object by plain pointer, so openUrl must stay an
    // invokable slot and the caller must keep the returned pointer for as long as the command
    // should apply.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), command.get(), "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), command.get(), "openUrl");
    qCInfo(lcShell).noquote() << "[Shell] web pages open with" << program;
    return command;
}

BrowserCommand::BrowserCommand(QString program)
    : program_(std::move(program)) {}

BrowserCommand::~BrowserCommand() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserCommand::openUrl(const QUrl& url) {
    const QString address = url.toString(QUrl::FullyEncoded);
    // program_ is taken whole as the program's name, so a value with options in it is not split.
    if (!QProcess::startDetached(program_, {address})) {
        qCWarning(lcShell).noquote() << "[Shell] the browser command" << program_
                                     << "did not start; open this address yourself:" << address;
    }
}

} // namespace halvex::app

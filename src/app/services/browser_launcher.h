#pragma once

// Opens web pages in the user's browser: the sign-in address, help pages,
// promotion and community links.
//
// HALVEX_BROWSER_COMMAND names a program to use instead of the desktop's
// browser (the smoke test's, or tools/run's on a machine without a
// browser). BrowserCommand, installed by the composition root, makes it the
// handler of http and https addresses for the whole process, so QML's
// Qt.openUrlExternally goes there too: it is started on its own with the
// address as its one argument, through no shell, so nothing in the address
// is run. When no browser can be started the address is logged for the user
// to open by hand.

#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

namespace halvex::app {

// True when a browser (or the command) was started with the address.
bool openInBrowser(const QUrl& url);

class BrowserCommand final : public QObject {
    Q_OBJECT

public:
    // The handler for the command HALVEX_BROWSER_COMMAND names, installed
    // for http and https until it goes; none when the variable is unset.
    static std::unique_ptr<BrowserCommand> installFromEnvironment();

    explicit BrowserCommand(QString program);
    ~BrowserCommand() override;

    const QString& program() const { return program_; }

public slots:
    void openUrl(const QUrl& url);

private:
    QString program_;
};

} // namespace halvex::app

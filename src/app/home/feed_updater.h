#pragma once

// The self-updater's feed check over the process's HTTP client: the feed
// document "app-archive.json" (or "beta-app-archive.json" for a beta tester)
// in the update host's folder, fetched with a 5 s bound and at most
// shell::kMaxFeedBytes read. The host must be https (http only on loopback,
// the local stand-in); any other address, a failed or oversized answer is
// reported and answered with none. The feed is handed on only when its
// detached signature ("<feed>.sig" beside it, shell/feed_signature.h)
// verifies against the publisher's key the program embeds; a missing or
// bad signature is reported and answers none, so nothing is offered.
//
// Downloading is not built: download() only reports that, and nothing
// fetched is ever run. restartIntoUpdate() (the update card's restart)
// returns at once; then `onBeforeRestart` runs and is waited for (the home
// shell's: the overlay processes end), an error or a missing hook leaves
// "[Updater] onBeforeRestart failed: ..." on the debug console, and the
// platform's installer applies the update and restarts, or says why it
// cannot.

#include "app/home/home_ports.h"
#include "app/platform/update_installer.h"
#include "model/crash_reporter.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace halvex::app {

class FeedUpdater final : public UpdaterPort {
public:
    static constexpr int kTimeoutMs = 5000;

    struct Dependencies {
        QNetworkAccessManager* network = nullptr;       // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        QUrl updateHost;                                // the folder of the feed documents
        std::string feedPublicKey{};                    // Ed25519, 64 hex digits; empty: no feed is believed
        bool betaTester = false;
        // Run and waited for before every restart; answers with its error
        // (null when it went well). Null: none, which is told.
        std::function<void(std::function<void(std::exception_ptr)> done)> onBeforeRestart{};
        // Null: the platform's (platform::systemUpdateInstaller()).
        std::shared_ptr<platform::UpdateInstaller> installer{};
        // The debug console; null: the shell's log.
        std::function<void(const std::string&)> debugLine{};
    };

    explicit FeedUpdater(Dependencies dependencies);
    ~FeedUpdater() override;

    // Known once the user has signed in; asked at each fetch.
    void setBetaTester(bool beta) { deps_.betaTester = beta; }

    // The feed document's address; empty when the host is not acceptable.
    static QUrl feedUrl(const QUrl& updateHost, bool betaTester);
    // Its detached signature's: the feed's path with ".sig" added.
    static QUrl signatureUrl(const QUrl& feedUrl);

    void fetchFeed(std::function<void(std::optional<std::string> text)> done) override;
    void download(const shell::UpdateItem& item) override;
    void restartIntoUpdate() override;

private:
    // GET with the 5 s bound and at most maxBytes read; none and why on a
    // failure.
    void fetch(const QUrl& url, qint64 maxBytes,
               std::function<void(std::optional<QByteArray> body, std::string why)> done);
    void restartWithUpdate();
    void restartNow();

    Dependencies deps_;
    QObject context_; // the replies' answers go with the updater
};

} // namespace halvex::app

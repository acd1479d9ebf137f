#pragma once

// The self-updater's feed check over the process's HTTP client: the feed
// document "app-archive.json" (or "beta-app-archive.json" for a beta tester)
// in the update host's folder, fetched with a 5 s bound and at most
// shell::kMaxFeedBytes read. The host must be https (http only on loopback,
// the local stand-in); any other address, a failed or oversized answer is
// reported and answered with none.
//
// Installing is not built on this platform: download() and
// restartIntoUpdate() only report that, and nothing fetched is ever run.

#include "app/home/home_ports.h"
#include "model/crash_reporter.h"

#include <memory>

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
        bool betaTester = false;
    };

    explicit FeedUpdater(Dependencies dependencies);
    ~FeedUpdater() override;

    // Known once the user has signed in; asked at each fetch.
    void setBetaTester(bool beta) { deps_.betaTester = beta; }

    // The feed document's address; empty when the host is not acceptable.
    static QUrl feedUrl(const QUrl& updateHost, bool betaTester);

    void fetchFeed(std::function<void(std::optional<std::string> text)> done) override;
    void download(const shell::UpdateItem& item) override;
    void restartIntoUpdate() override;

private:
    Dependencies deps_;
    QObject context_; // the replies' answers go with the updater
};

} // namespace halvex::app

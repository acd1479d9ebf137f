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
// download() fetches the item's archive into a private folder (made 0700)
// with at most `maxArchiveBytes` read, hashing it as it arrives; only an
// archive whose SHA-256 is the one the signed feed names is kept, and only
// that file is ever handed to the platform's installer. A failed, oversized
// or mismatching download is deleted and refused, and the refusal goes to
// the shell (UpdaterEvents::refused) to be shown.
//
// restartApp() (the update card's restart) returns at once; then
// `onBeforeRestart` runs and is waited for (the home shell's: the overlay
// processes end), an error or a missing hook leaves
// "[Updater] onBeforeRestart failed: ..." on the debug console, and the
// platform's installer applies the verified archive and restarts, or says
// why it cannot.

#include "app/home/home_ports.h"
#include "app/platform/update_installer.h"
#include "model/crash_reporter.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

namespace halvex::app {

class FeedUpdater final : public UpdaterPort {
public:
    static constexpr int kTimeoutMs = 5000;
    // The archive's download gives up after this long without a byte.
    static constexpr int kArchiveStallMs = 30'000;
    static constexpr std::int64_t kMaxArchiveBytes = std::int64_t{512} << 20;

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
        // The private folder the archive is downloaded into; empty: no
        // download (refused).
        std::filesystem::path downloadFolder{};
        std::int64_t maxArchiveBytes = kMaxArchiveBytes;
    };

    explicit FeedUpdater(Dependencies dependencies);
    ~FeedUpdater() override;

    // Known once the user has signed in; asked at each fetch.
    void setBetaTester(bool beta) { deps_.betaTester = beta; }

    // The feed document's address; empty when the host is not acceptable.
    static QUrl feedUrl(const QUrl& updateHost, bool betaTester);
    // Its detached signature's: the feed's path with ".sig" added.
    static QUrl signatureUrl(const QUrl& feedUrl);

    void setEvents(UpdaterEvents events) override { events_ = std::move(events); }
    void fetchFeed(std::function<void(std::optional<std::string> text)> done) override;
    void download(const shell::UpdateItem& item) override;
    void restartApp() override;

private:
    // GET with the 5 s bound and at most maxBytes read; none and why on a
    // failure.
    void fetch(const QUrl& url, qint64 maxBytes,
               std::function<void(std::optional<QByteArray> body, std::string why)> done);
    void restartWithUpdate();
    void restartNow();
    // Tells the shell, and the crash reporter, that the update is refused.
    void refuse(const std::string& report, const std::string& screen);
    // Tells the shell alone (the caller has reported).
    void tell(const std::string& screen);
    // The archive's download, once the reply is done.
    void finishDownload(QNetworkReply* reply, const shell::UpdateItem& item);
    void dropDownload();

    Dependencies deps_;
    UpdaterEvents events_;
    QObject context_; // the replies' answers go with the updater
    // The download under way: its reply, the file it goes to, its hash.
    QPointer<QNetworkReply> downloading_;
    std::unique_ptr<QFile> partial_;
    std::unique_ptr<QCryptographicHash> hash_;
    std::int64_t received_ = 0;
    bool tooLarge_ = false;
    bool writeFailed_ = false;
    // The downloaded archive that matched the signed feed; empty: none.
    std::filesystem::path verified_;
};

} // namespace halvex::app

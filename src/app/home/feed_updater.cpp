#include "app/home/feed_updater.h"

#include "app/logging.h"
#include "model/required.h"
#include "shell/update_rule.h"

#include <stdexcept>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace halvex::app {
namespace {

bool acceptableHost(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    const QString host = url.host().toLower();
    return scheme == QLatin1String("http") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"));
}

} // namespace

FeedUpdater::FeedUpdater(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.network, "FeedUpdater", "the HTTP client");
    model::required(deps_.reporter, "FeedUpdater", "a crash reporter");
    if (!deps_.installer) {
        deps_.installer = platform::systemUpdateInstaller();
    }
    if (!deps_.debugLine) {
        deps_.debugLine = [](const std::string& line) {
            qCInfo(lcShell).noquote() << QString::fromStdString(line);
        };
    }
}

FeedUpdater::~FeedUpdater() = default;

QUrl FeedUpdater::feedUrl(const QUrl& updateHost, bool betaTester) {
    if (!acceptableHost(updateHost)) {
        return {};
    }
    QUrl folder = updateHost;
    QString path = folder.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        folder.setPath(path + QLatin1Char('/'));
    }
    return folder.resolved(
        QUrl(betaTester ? QStringLiteral("beta-app-archive.json") : QStringLiteral("app-archive.json")));
}

void FeedUpdater::fetchFeed(std::function<void(std::optional<std::string> text)> done) {
    const QUrl url = feedUrl(deps_.updateHost, deps_.betaTester);
    if (url.isEmpty()) {
        deps_.reporter->captureMessage("The update host is not an https address; no update check",
                                       model::CrashLevel::warning);
        done(std::nullopt);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = deps_.network->get(request);
    reply->setParent(&context_);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &context_, [reply](qint64 received, qint64) {
        if (received > static_cast<qint64>(shell::kMaxFeedBytes)) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        const QByteArray body = reply->read(static_cast<qint64>(shell::kMaxFeedBytes) + 1);
        if (reply->error() != QNetworkReply::NoError ||
            body.size() > static_cast<qsizetype>(shell::kMaxFeedBytes)) {
            const std::string why = reply->error() != QNetworkReply::NoError
                                        ? reply->errorString().toStdString()
                                        : std::string("the feed is too large");
            deps_.reporter->captureMessage("The update feed could not be fetched: " + why,
                                           model::CrashLevel::warning);
            done(std::nullopt);
            return;
        }
        done(body.toStdString());
    });
}

void FeedUpdater::download(const shell::UpdateItem& item) {
    deps_.reporter->captureMessage("Installing updates is not available on this platform (" + item.version +
                                       ")",
                                   model::CrashLevel::info);
}

void FeedUpdater::restartIntoUpdate() {
    QMetaObject::invokeMethod(
        &context_, [this] { restartWithUpdate(); }, Qt::QueuedConnection);
}

void FeedUpdater::restartWithUpdate() {
    // Whatever the hook does, the restart follows, once.
    auto answered = std::make_shared<bool>(false);
    QPointer<QObject> context(&context_);
    auto after = [this, context, answered](std::exception_ptr error) {
        if (*answered || context.isNull()) {
            return;
        }
        *answered = true;
        if (error) {
            deps_.debugLine("[Updater] onBeforeRestart failed: " + model::describeError(error));
        }
        restartNow();
    };
    if (!deps_.onBeforeRestart) {
        after(std::make_exception_ptr(std::runtime_error("no onBeforeRestart hook")));
        return;
    }
    try {
        deps_.onBeforeRestart(after);
    } catch (...) {
        after(std::current_exception());
    }
}

void FeedUpdater::restartNow() {
    try {
        deps_.installer->applyAndRestart();
    } catch (...) {
        const std::string why = model::describeError(std::current_exception());
        deps_.debugLine("[Updater] the update was not installed: " + why);
        deps_.reporter->captureMessage("The update was not installed: " + why, model::CrashLevel::info);
    }
}

} // namespace halvex::app

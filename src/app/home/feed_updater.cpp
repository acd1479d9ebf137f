#include "app/home/feed_updater.h"

#include "app/logging.h"
#include "model/required.h"
#include "shell/feed_signature.h"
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

QUrl FeedUpdater::signatureUrl(const QUrl& feedUrl) {
    if (feedUrl.isEmpty()) {
        return {};
    }
    QUrl url = feedUrl;
    url.setPath(url.path() + QStringLiteral(".sig"));
    return url;
}

void FeedUpdater::fetch(const QUrl& url, qint64 maxBytes,
                        std::function<void(std::optional<QByteArray> body, std::string why)> done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = deps_.network->get(request);
    reply->setParent(&context_);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                     [reply, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes) {
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, &context_, [reply, maxBytes, done = std::move(done)] {
        reply->deleteLater();
        const QByteArray body = reply->read(maxBytes + 1);
        if (reply->error() != QNetworkReply::NoError) {
            done(std::nullopt, reply->errorString().toStdString());
        } else if (body.size() > maxBytes) {
            done(std::nullopt, "the answer is too large");
        } else {
            done(body, {});
        }
    });
}

void FeedUpdater::fetchFeed(std::function<void(std::optional<std::string> text)> done) {
    const QUrl url = feedUrl(deps_.updateHost, deps_.betaTester);
    if (url.isEmpty()) {
        deps_.reporter->captureMessage("The update host is not an https address; no update check",
                                       model::CrashLevel::warning);
        done(std::nullopt);
        return;
    }
    fetch(
        url, static_cast<qint64>(shell::kMaxFeedBytes),
        [this, url, done = std::move(done)](std::optional<QByteArray> feed, const std::string& why) mutable {
            if (!feed) {
                deps_.reporter->captureMessage("The update feed could not be fetched: " + why,
                                               model::CrashLevel::warning);
                done(std::nullopt);
                return;
            }
            // The feed is believed only with its publisher's signature;
            // until then nothing of it is read.
            fetch(signatureUrl(url), static_cast<qint64>(shell::kFeedSignatureBytes),
                  [this, feed = std::move(*feed), done = std::move(done)](std::optional<QByteArray> signature,
                                                                          const std::string& failure) {
                      if (!signature) {
                          deps_.reporter->captureMessage(
                              "The update feed's signature could not be fetched (" + failure +
                                  "); no update offered",
                              model::CrashLevel::warning);
                          done(std::nullopt);
                          return;
                      }
                      if (!shell::feedSignatureValid(
                              std::string_view(feed.constData(), feed.size()),
                              std::string_view(signature->constData(), signature->size()),
                              deps_.feedPublicKey)) {
                          deps_.reporter->captureMessage(
                              "The update feed is not signed by the publisher's key; no update offered",
                              model::CrashLevel::warning);
                          done(std::nullopt);
                          return;
                      }
                      done(feed.toStdString());
                  });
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

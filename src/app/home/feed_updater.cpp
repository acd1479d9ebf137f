/*
 * Asks the update host for a signed feed, downloads the archive an item names and hands the
 * checked file to the platform's installer. The checks form a chain: the feed's text is given out
 * only after its signature holds, and an archive is kept only when its SHA-256 equals the item's
 * digest. A download is spread over its reply's signals, which share the part file, the running
 * hash and the failure flags until finishDownload() settles them. Only a finished, matching
 * download fills verified_, and a restart installs nothing without it.
 */
#include "app/home/feed_updater.h"

#include "app/logging.h"
#include "model/required.h"
#include "shell/feed_signature.h"
#include "shell/update_rule.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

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

// The private folder the archives go to: made when missing, a real folder
// (not a link) and closed to everyone but the owner.
std::filesystem::path privateFolder(const std::filesystem::path& folder) {
    // What is thrown in this function is caught in download() and becomes a refusal, so no request
    // goes out without a usable folder.
    if (folder.empty()) {
        throw std::runtime_error("no download folder");
    }
    std::filesystem::create_directories(folder);
    // symlink_status looks at the entry itself. A link to a folder would pass create_directories
    // and plain status(), but is turned down here.
    if (std::filesystem::symlink_status(folder).type() != std::filesystem::file_type::directory) {
        throw std::runtime_error("the download folder is not a folder");
    }
    // Replacing sets the rights to exactly 0700, even on a folder that already existed with wider
    // ones; adding bits would have left those in place.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder;
}

// The archive's own file name when it is a plain one, else a fixed one:
// nothing in the address picks where the file goes.
QString archiveFileName(const QUrl& url) {
    // One to 100 characters, the first a letter or digit, so a name with a leading dot or with a
    // separator fails. "app-2.3.0.zip" is kept, while "my app.zip" has a space and becomes
    // "update-archive".
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    const QString name = url.fileName();
    return plain.match(name).hasMatch() ? name : QStringLiteral("update-archive");
}

// Compares two SHA-256 digests as hex text, ignoring case. Both must have 64 characters: this
// keeps std::equal inside the second string and makes an empty expected digest a mismatch.
bool digestMatches(const std::string& actual, const std::string& expected) {
    return actual.size() == 64 && expected.size() == 64 &&
           std::equal(actual.begin(), actual.end(), expected.begin(), [](char a, char b) {
               // The cast is needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

} // namespace

FeedUpdater::FeedUpdater(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.network, "FeedUpdater", "the HTTP client");
    model::required(deps_.reporter, "FeedUpdater", "a crash reporter");
    // Defaults are filled in once here, because the restart path calls the installer and the debug
    // line without testing them.
    if (!deps_.installer) {
        deps_.installer = platform::systemUpdateInstaller();
    }
    if (!deps_.debugLine) {
        deps_.debugLine = [](const std::string& line) {
            qCInfo(lcShell).noquote() << QString::fromStdString(line);
        };
    }
}

FeedUpdater::~FeedUpdater() {
    if (downloading_) {
        // Ended quietly: nobody is left to tell.
        QObject::disconnect(downloading_, nullptr, &context_, nullptr);
        // abort() emits finished before it returns. With the handlers cut off first,
        // finishDownload() does not run on an updater that is being destroyed.
        downloading_->abort();
    }
    // Deletes an unfinished part file; an archive already renamed to its final name stays on disk.
    dropDownload();
}

QUrl FeedUpdater::feedUrl(const QUrl& updateHost, bool betaTester) {
    if (!acceptableHost(updateHost)) {
        return {};
    }
    QUrl folder = updateHost;
    QString path = folder.path();
    // resolved() replaces whatever follows the last slash, so the path /updates would give
    // /app-archive.json. With the slash added it gives /updates/app-archive.json.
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
    // A redirect from https down to http is not followed, so a request that starts on https cannot
    // end on plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = deps_.network->get(request);
    reply->setParent(&context_);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                     [reply, maxBytes](qint64 received, qint64) {
                         // Stops an oversized answer while it is still arriving. The abort ends in
                         // the finished handler below, which gives the one answer to done.
                         if (received > maxBytes) {
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, &context_, [reply, maxBytes, done = std::move(done)] {
        reply->deleteLater();
        // One byte past the bound is enough to tell too large from just fitting: with a bound of
        // 64, a body of 64 bytes passes and a read of 65 is refused.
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

// Makes two requests in turn, the feed and then its signature, and calls done once on each path.
// An unacceptable host is answered at once, before any request.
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
                      // A signature longer than kFeedSignatureBytes also lands here, since fetch()
                      // fails on a long answer instead of cutting it. Unlike a failed feed
                      // request, this is told to the shell as well as reported.
                      if (!signature) {
                          deps_.reporter->captureMessage(
                              "The update feed's signature could not be fetched (" + failure +
                                  "); no update offered",
                              model::CrashLevel::warning);
                          tell("The update was refused: its feed carries no signature that could be "
                               "fetched.");
                          done(std::nullopt);
                          return;
                      }
                      // The check runs over the raw bytes as received, and the same bytes go to
                      // done, so what was verified is what gets read.
                      if (!shell::feedSignatureValid(
                              std::string_view(feed.constData(), feed.size()),
                              std::string_view(signature->constData(), signature->size()),
                              deps_.feedPublicKey)) {
                          deps_.reporter->captureMessage(
                              "The update feed is not signed by the publisher's key; no update offered",
                              model::CrashLevel::warning);
                          tell("The update was refused: its feed is not signed by the publisher.");
                          done(std::nullopt);
                          return;
                      }
                      done(feed.toStdString());
                  });
        });
}

void FeedUpdater::download(const shell::UpdateItem& item) {
    if (downloading_) {
        return; // one download at a time
    }
    dropDownload();
    // Cleared before anything below can fail, so a refused download cannot leave an earlier
    // archive ready for restartApp().
    verified_.clear();
    std::filesystem::path folder;
    try {
        folder = privateFolder(deps_.downloadFolder);
    } catch (const std::exception& e) {
        refuse(std::string("The update could not be downloaded: ") + e.what(),
               "The update could not be downloaded: its folder could not be made.");
        return;
    }
    const QUrl url(QString::fromStdString(item.url));
    if (!acceptableHost(url)) {
        refuse("The update's archive is not at an https address",
               "The update was refused: its address is not safe.");
        return;
    }
    // The suffix keeps an unfinished file apart from a finished one: "app.zip" is written as
    // "app.zip.part" and loses the suffix only after its digest matched.
    const std::filesystem::path target =
        folder / (archiveFileName(url) + QStringLiteral(".part")).toStdString();
    partial_ = std::make_unique<QFile>(toQString(target));
    // The file is emptied and narrowed to its owner before the request starts, so no byte of the
    // archive lands in a wider file.
    if (!partial_->open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !partial_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // The text is copied first because dropDownload() destroys the file object it comes from.
        const std::string why = partial_->errorString().toStdString();
        dropDownload();
        refuse("The update's archive could not be written: " + why,
               "The update could not be downloaded: its file could not be written.");
        return;
    }
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    // The count and both flags belong to one download; a flag left over from the last one would
    // refuse this one.
    received_ = 0;
    tooLarge_ = false;
    writeFailed_ = false;

    QNetworkRequest request(url);
    request.setTransferTimeout(kArchiveStallMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = deps_.network->get(request);
    reply->setParent(&context_);
    downloading_ = reply;
    const std::int64_t maxBytes = deps_.maxArchiveBytes;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &context_, [this, reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses on the announced length, before the body is taken. An answer that announces none
        // is bounded by the count in readyRead instead.
        if (length.isValid() && length.toLongLong() > maxBytes) {
            tooLarge_ = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &context_, [this, reply, maxBytes] {
        const QByteArray chunk = reply->readAll();
        received_ += chunk.size();
        if (received_ > maxBytes) {
            // The flag has to be set before abort(), which runs finishDownload() before it
            // returns. By then partial_ and hash_ are gone, so the handler must leave at once.
            tooLarge_ = true;
            reply->abort();
            return;
        }
        if (partial_->write(chunk) != chunk.size()) {
            writeFailed_ = true;
            reply->abort();
            return;
        }
        // Only bytes that were written in full are hashed, so the digest describes the file's
        // content.
        hash_->addData(chunk);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                     [this](qint64 received, qint64 total) {
                         if (events_.progress) {
                             // Qt gives a total of -1 when the server announced no length.
                             events_.progress(received, total);
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, &context_,
                     [this, reply, item] { finishDownload(reply, item); });
}

void FeedUpdater::finishDownload(QNetworkReply* reply, const shell::UpdateItem& item) {
    reply->deleteLater();
    // Cleared before the shell hears of the result, so its callback may call download() again. For
    // the same reason the refusals below drop the old download first and return straight after.
    downloading_.clear();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both flags are looked at before reply->error(), because the updater's own abort also sets an
    // error there and would hide the real cause.
    if (tooLarge_) {
        dropDownload();
        refuse("The update's archive is larger than the bound of " + std::to_string(deps_.maxArchiveBytes) +
                   " bytes",
               "The update was refused: its archive is larger than an update can be.");
        return;
    }
    if (writeFailed_) {
        const std::string why = partial_->errorString().toStdString();
        dropDownload();
        refuse("The update's archive could not be written: " + why,
               "The update could not be downloaded: its file could not be written.");
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A status of 0 means no HTTP answer came, and Qt's own text is used. A 404 reads "the
        // server answered 404".
        const std::string why = status != 0 ? "the server answered " + std::to_string(status)
                                            : reply->errorString().toStdString();
        dropDownload();
        refuse("The update's archive could not be downloaded: " + why,
               "The update could not be downloaded: " + why + ".");
        return;
    }
    // What readyRead has not taken yet.
    const QByteArray rest = reply->readAll();
    received_ += rest.size();
    // Tested from left to right: an oversized rest is never written, and the flush must succeed
    // before the digest is trusted to stand for the file.
    if (received_ > deps_.maxArchiveBytes || partial_->write(rest) != rest.size() || !partial_->flush()) {
        dropDownload();
        refuse("The update's archive is too large or could not be written",
               "The update could not be downloaded: its file could not be written.");
        return;
    }
    hash_->addData(rest);
    const std::string digest = hash_->result().toHex().toStdString();
    if (!digestMatches(digest, item.sha256)) {
        dropDownload();
        refuse("The update's archive does not match the signed feed's digest (" + digest + ")",
               "The update was refused: its archive does not match the signed feed.");
        return;
    }
    // The path is taken before the file object goes, and the file is closed before it is renamed.
    const std::filesystem::path part = toPath(partial_->fileName());
    partial_->close();
    partial_.reset();
    hash_.reset();
    std::filesystem::path archive = part;
    // Strips only the last extension, so "app-2.3.0.zip.part" becomes "app-2.3.0.zip".
    archive.replace_extension();
    std::error_code error;
    // Makes room for the rename. A missing old archive is no error, and rename then sets the error
    // code anew, so the test below sees the rename's outcome alone.
    std::filesystem::remove(archive, error);
    std::filesystem::rename(part, archive, error);
    if (error) {
        std::filesystem::remove(part, error);
        refuse("The update's archive could not be kept: " + error.message(),
               "The update could not be downloaded: its file could not be written.");
        return;
    }
    verified_ = archive;
    if (events_.downloaded) {
        events_.downloaded();
    }
}

// Deletes the part file and forgets the hash. It does nothing when there is no download, so it
// serves both to clean up and to start afresh, and it leaves verified_ alone.
void FeedUpdater::dropDownload() {
    if (partial_) {
        partial_->close();
        partial_->remove();
        partial_.reset();
    }
    hash_.reset();
}

void FeedUpdater::refuse(const std::string& report, const std::string& screen) {
    deps_.reporter->captureMessage(report, model::CrashLevel::warning);
    tell(screen);
}

void FeedUpdater::tell(const std::string& screen) {
    if (events_.refused) {
        events_.refused(screen);
    }
}

// The call is queued on context_, so the caller returns before the hook runs, and the restart is
// dropped if the updater is destroyed first.
void FeedUpdater::restartApp() {
    QMetaObject::invokeMethod(
        &context_, [this] { restartWithUpdate(); }, Qt::QueuedConnection);
}

void FeedUpdater::restartWithUpdate() {
    // Whatever the hook does, the restart follows, once.
    auto answered = std::make_shared<bool>(false);
    QPointer<QObject> context(&context_);
    // The hook may copy this answer, keep it or call it late. All copies share one flag, so a
    // second answer does nothing, and the guarded pointer is tested before any member is touched.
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
    // A missing hook goes down the same path as a failed one: it is logged and the restart still
    // follows.
    if (!deps_.onBeforeRestart) {
        after(std::make_exception_ptr(std::runtime_error("no onBeforeRestart hook")));
        return;
    }
    try {
        deps_.onBeforeRestart(after);
    } catch (...) {
        // A hook that answers and then throws lands here too, and the shared flag stops a second
        // restart.
        after(std::current_exception());
    }
}

void FeedUpdater::restartNow() {
    // Only an archive that matched the signed feed is handed on.
    if (verified_.empty()) {
        deps_.debugLine("[Updater] the update was not installed: no verified update is downloaded");
        tell("The update was not installed: no checked update is downloaded.");
        return;
    }
    try {
        deps_.installer->applyAndRestart(verified_);
    } catch (...) {
        // A failed install leaves the app running and verified_ set, so another restartApp() can
        // try the same archive again.
        const std::string why = model::describeError(std::current_exception());
        deps_.debugLine("[Updater] the update was not installed: " + why);
        deps_.reporter->captureMessage("The update was not installed: " + why, model::CrashLevel::info);
        tell("The update was not installed: " + why + ".");
    }
}

} // namespace halvex::app

/*
 * Sends the flag request and hands the parsed reply, an empty list or an error to the caller's
 * callback. The list kept in memory begins as the seeds and changes only when a 200 answer parses.
 * Each running reply stays tracked until its finished handler runs, so that destruction can abort
 * it.
 */
#include "app/services/feature_flag_client.h"

#include "cloud/backend_error.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace halvex::app {

FeatureFlagClient::FeatureFlagClient(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , apiUrl_(std::move(dependencies.apiUrl))
    , environmentKey_(std::move(dependencies.environmentKey))
    , network_(dependencies.network)
    , flags_(cloud::seedFlags(dependencies.seeds)) {}

FeatureFlagClient::~FeatureFlagClient() {
    // abort() emits finished at once, so the connection is cut first; otherwise the handler would
    // call `done` and change replies_ in the middle of this loop.
    for (const QPointer<QNetworkReply>& reply : replies_) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

void FeatureFlagClient::fetchFlags(Callback<std::vector<cloud::FeatureFlag>> done) {
    QUrl base = apiUrl_;
    // Resolving a relative address replaces whatever follows the last slash: from "/api/v1" it
    // would give "/api/flags/", from "/api/v1/" it gives "/api/v1/flags/".
    if (!base.path().endsWith('/')) {
        base.setPath(base.path() + '/');
    }
    QNetworkRequest request(base.resolved(QUrl("flags/")));
    request.setRawHeader("X-Environment-Key", environmentKey_.toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = network_->get(request);
    replies_.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        replies_.removeAll(reply);
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The attribute is unset, and so reads as 0, when no HTTP answer arrived, a time-out
        // included.
        if (status == 0) {
            done(Outcome<std::vector<cloud::FeatureFlag>>::failure(std::make_exception_ptr(
                cloud::FeatureFlagApiError(cloud::BackendErrorKind::network,
                                           "feature flags: " + reply->errorString().toStdString()))));
            return;
        }
        if (status != 200) {
            done(Outcome<std::vector<cloud::FeatureFlag>>::success({}));
            return;
        }
        const QByteArray body = reply->readAll();
        try {
            // When parsing throws, the assignment never happens and flags_ keeps its earlier list.
            flags_ = cloud::parseFlagList(nlohmann::json::parse(body.begin(), body.end()));
            done(Outcome<std::vector<cloud::FeatureFlag>>::success(flags_));
        } catch (...) {
            done(Outcome<std::vector<cloud::FeatureFlag>>::failure(std::current_exception()));
        }
    });
}

} // namespace halvex::app

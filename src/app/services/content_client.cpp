/*
 * Answers GraphQL queries from a cache with limited life, or by a POST to the endpoint when the
 * cache has no answer. One key, derived from the request, serves both the lookup and the later
 * store. Cache errors are logged and never fail a query. Requests in flight are tracked in
 * replies_ so that destruction can end them without calling back.
 */
#include "app/services/content_client.h"

#include "app/services/cloud_logging.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace halvex::app {

ContentClient::ContentClient(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , endpoint_(std::move(dependencies.endpoint))
    , network_(dependencies.network)
    , box_(dependencies.box ? std::move(dependencies.box) : std::make_unique<model::MemoryCacheBox>()) {
    // The store works on *box_, so box_ must be filled first; without a box from the caller,
    // entries live in memory.
    cache_ = std::make_unique<model::TtlHiveStore>(
        *box_, dependencies.life,
        dependencies.now ? dependencies.now : model::WallClock(std::chrono::system_clock::now));
}

ContentClient::~ContentClient() {
    for (const QPointer<QNetworkReply>& reply : replies_) {
        if (reply) {
            // Disconnecting comes before abort because abort emits finished at once, and that
            // handler would change replies_ during this loop and call done.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

std::unique_ptr<ContentClient> ContentClient::open(QUrl endpoint, QNetworkAccessManager* network,
                                                   const std::filesystem::path& cacheFolder,
                                                   std::string_view boxName, std::chrono::milliseconds life,
                                                   model::WallClock now) {
    std::unique_ptr<model::CacheBox> box;
    std::exception_ptr openError;
    try {
        box = model::FileCacheBox::open(cacheFolder, boxName);
    } catch (...) {
        // A cache that cannot be opened does not stop the client: box stays null, the constructor
        // substitutes the memory box, and the error is kept in cacheOpenError_.
        openError = std::current_exception();
    }
    auto client = std::make_unique<ContentClient>(
        Dependencies{std::move(endpoint), network, std::move(box), life, std::move(now)});
    client->cacheOpenError_ = openError;
    return client;
}

void ContentClient::query(cloud::GraphQLRequest request, std::function<void(cloud::GraphQLResult)> done,
                          Keep keep) {
    const std::string key = cloud::cacheKeyOf(request);
    std::optional<nlohmann::ordered_json> cached;
    try {
        cached = cache_->get(key);
    } catch (const std::exception& e) {
        qCInfo(lcCloud) << "[Content] the cache could not be read:" << e.what();
    }
    if (cached) {
        cloud::GraphQLResult result;
        // The cache holds ordered_json and the result plain json, so the value is converted
        // through its text.
        result.data = nlohmann::json::parse(cached->dump());
        result.fromCache = true;
        // Queued so that done runs after query returns, as with a network answer; with this as
        // context, the call is dropped if the client goes first.
        QMetaObject::invokeMethod(
            this, [done = std::move(done), result = std::move(result)] { done(result); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest http(endpoint_);
    http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    http.setRawHeader("Accept", "application/json");
    const std::string body = cloud::requestBody(request).dump();
    QNetworkReply* reply = network_->post(http, QByteArray(body.data(), static_cast<qsizetype>(body.size())));
    replies_.append(reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, key, done = std::move(done), keep = std::move(keep)] {
                replies_.removeAll(reply);
                reply->deleteLater();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                cloud::GraphQLResult result;
                // Status 0 means no HTTP response arrived. An HTTP error such as 500 has a status
                // and goes to readGraphQLAnswer with its body.
                if (status == 0) {
                    result.errors.push_back("the content service did not answer: " +
                                            reply->errorString().toStdString());
                } else {
                    const QByteArray answer = reply->readAll();
                    result = cloud::readGraphQLAnswer(
                        status,
                        std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())));
                }
                // Failed results are not stored, and keep can turn down a good one; an empty keep
                // accepts every good result.
                if (result.ok() && (!keep || keep(result.data))) {
                    try {
                        cache_->put(key, nlohmann::ordered_json::parse(result.data.dump()));
                    } catch (const std::exception& e) {
                        qCInfo(lcCloud) << "[Content] the answer could not be cached:" << e.what();
                    }
                }
                done(result);
            });
}

} // namespace halvex::app

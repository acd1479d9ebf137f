#pragma once

// A client of the content service (GraphQL over HTTP) with a cache-first
// policy: an answer comes from the cache while an entry younger than the
// cache's life exists, otherwise from the service, and is then stored.
//
// Each user of the content service builds its own client over its own cache
// box ("carsData", "bannerPromos", "modalPromos", "league"); when the box
// cannot be opened the client caches in memory for its own lifetime.

#include "cloud/graphql_request.h"
#include "model/cache_box.h"
#include "model/ttl_hive_store.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace halvex::app {

class ContentClient : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        QUrl endpoint;
        QNetworkAccessManager* network = nullptr; // required: the process's HTTP client
        std::unique_ptr<model::CacheBox> box;     // null: a box in memory
        std::chrono::milliseconds life{0};
        model::WallClock now; // null: the system clock
    };

    explicit ContentClient(Dependencies dependencies, QObject* parent = nullptr);
    ~ContentClient() override;

    // A client over the box `boxName` in `cacheFolder`; when the box cannot
    // be opened, over a box in memory, with the reason in cacheOpenError().
    static std::unique_ptr<ContentClient> open(QUrl endpoint, QNetworkAccessManager* network,
                                               const std::filesystem::path& cacheFolder,
                                               std::string_view boxName, std::chrono::milliseconds life,
                                               model::WallClock now = {});

    // Nothing when the box opened.
    std::exception_ptr cacheOpenError() const { return cacheOpenError_; }

    // Whether a successful answer's data is worth keeping in the cache.
    using Keep = std::function<bool(const nlohmann::json& data)>;

    // Always answers later on the event loop, never inside the call. A
    // successful answer is cached unless `keep` (when given) turns it down:
    // an answer that holds nothing usable, such as an empty car list, is
    // passed on but asked for again next time.
    void query(cloud::GraphQLRequest request, std::function<void(cloud::GraphQLResult)> done, Keep keep = {});

private:
    QUrl endpoint_;
    QNetworkAccessManager* network_;
    std::unique_ptr<model::CacheBox> box_;
    std::unique_ptr<model::TtlHiveStore> cache_;
    std::exception_ptr cacheOpenError_;
    QList<QPointer<QNetworkReply>> replies_;
};

} // namespace halvex::app

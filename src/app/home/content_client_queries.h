#pragma once

// The content queries of the start-up tasks over the content service's
// client: one ContentClient per cache box, opened in the cache folder on first
// use, entries kept for 24 h (in memory when the box cannot be opened).

#include "app/home/background_start_tasks.h"
#include "app/services/content_client.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace halvex::app {

class ContentClientQueries final : public ContentQueries {
public:
    static constexpr std::chrono::hours kLife{24};

    ContentClientQueries(QUrl endpoint, QNetworkAccessManager* network, std::filesystem::path cacheFolder);

    void query(std::string_view box, cloud::GraphQLRequest request,
               std::function<void(cloud::GraphQLResult)> done) override;

private:
    QUrl endpoint_;
    QNetworkAccessManager* network_;
    std::filesystem::path cacheFolder_;
    std::map<std::string, std::unique_ptr<ContentClient>, std::less<>> clients_;
};

} // namespace halvex::app

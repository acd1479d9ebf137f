/*
 * Routes each query to the client of its cache box, creating that client the first time the box is
 * named and reusing it from then on. For the car list it also passes a rule that decides whether
 * an answer is worth caching.
 */
#include "app/home/content_client_queries.h"

namespace halvex::app {

ContentClientQueries::ContentClientQueries(QUrl endpoint, QNetworkAccessManager* network,
                                           std::filesystem::path cacheFolder)
    : endpoint_(std::move(endpoint))
    , network_(network)
    , cacheFolder_(std::move(cacheFolder)) {}

void ContentClientQueries::query(std::string_view box, cloud::GraphQLRequest request,
                                 std::function<void(cloud::GraphQLResult)> done) {
    // The map's transparent comparison lets the view be looked up without building a string.
    auto it = clients_.find(box);
    if (it == clients_.end()) {
        it =
            clients_
                .emplace(std::string(box), ContentClient::open(endpoint_, network_, cacheFolder_, box, kLife))
                .first;
    }
    // An empty car list is passed on but not kept, so that it is asked for again.
    ContentClient::Keep keep;
    // For the other boxes the rule stays an empty function.
    if (box == "carsData") {
        keep = [](const nlohmann::json& data) {
            const auto car = data.find("car");
            return car != data.end() && car->is_object() && car->contains("cars") &&
                   (*car)["cars"].is_array() && !(*car)["cars"].empty();
        };
    }
    it->second->query(std::move(request), std::move(done), std::move(keep));
}

} // namespace halvex::app

#include "app/services/content_client.h"
#include "app/services/feature_flag_client.h"
#include "cloud/backend_error.h"
#include "cloud_test_support.h"
#include "support/temp_folder.h"

#include <fstream>

#include <QTcpServer>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::await;
using testing::CloudTest;
using testing::waitUntil;

const cloud::GraphQLRequest kCars{"query Cars { cars { carOrdinal name } }", nullptr};
const json kCarsData = {{"cars", json::array({{{"carOrdinal", 3112}, {"name", "GT"}}})}};

class ContentClientTest : public CloudTest {
protected:
    QUrl endpoint() const { return server.url().resolved(QUrl("/content/graphql")); }

    // The same folder and box name lead to the same stored entries. When a test assigns the result
    // over an existing client, the new one opens the box before the old one is destroyed.
    std::unique_ptr<ContentClient> open(const std::filesystem::path& cacheFolder,
                                        std::string_view box = "carsData") {
        return ContentClient::open(endpoint(), &network, cacheFolder, box, 24h, clock.function());
    }

    cloud::GraphQLResult ask(ContentClient& c, const cloud::GraphQLRequest& request = kCars) {
        std::optional<cloud::GraphQLResult> result;
        c.query(request, [&](cloud::GraphQLResult r) { result = std::move(r); });
        // The callback must come later from the event loop, also for cached answers, so callers
        // see one order of events whether or not the cache had the entry.
        EXPECT_FALSE(result.has_value()) << "answered inside the call";
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(cloud::GraphQLResult{});
    }

    std::size_t contentRequests() { return server.backend().requestsTo("/content/").size(); }

    test_support::TempFolder folder;
};

TEST_F(ContentClientTest, CacheFirstWithinTheBoxesLife) {
    backend().seedContent("Cars", kCarsData);
    auto content = open(folder.path());
    ASSERT_FALSE(content->cacheOpenError());

    cloud::GraphQLResult r = ask(*content);
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_FALSE(r.fromCache);
    EXPECT_EQ(r.data, kCarsData);
    EXPECT_EQ(contentRequests(), 1u);
    const standin::LoggedRequest sent = backend().requestsTo("/content/")[0];
    EXPECT_EQ(json::parse(sent.body)["operationName"], "Cars");

    // An entry is still good at an age of exactly 24 hours; the further millisecond below makes it
    // stale and causes the second request.
    clock.now += 24h; // the life itself is still fresh
    r = ask(*content);
    EXPECT_TRUE(r.fromCache);
    EXPECT_EQ(r.data, kCarsData);
    EXPECT_EQ(contentRequests(), 1u);

    // Kept across a restart of the program: a new client over the same box.
    content = open(folder.path());
    EXPECT_TRUE(ask(*content).fromCache);
    EXPECT_EQ(contentRequests(), 1u);

    clock.now += 1ms;
    r = ask(*content);
    EXPECT_FALSE(r.fromCache);
    EXPECT_EQ(contentRequests(), 2u);
}

TEST_F(ContentClientTest, ErrorsAreAnsweredAndNeverCached) {
    auto content = open(folder.path());
    cloud::GraphQLResult r = ask(*content); // nothing seeded: the service answers an error
    EXPECT_FALSE(r.ok());
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0], "no content seeded for Cars");

    // The fault answers a single request with 502, so the query after it reaches the content
    // seeded below.
    backend().addFault({"/content/graphql", "POST", 502, "bad gateway", 1, false});
    backend().seedContent("Cars", kCarsData);
    r = ask(*content);
    EXPECT_FALSE(r.ok());
    r = ask(*content);
    EXPECT_TRUE(r.ok());
    // One request each for the unseeded error, the 502 and the success: had either error been
    // cached, the count would be lower.
    EXPECT_EQ(contentRequests(), 3u);
}

TEST_F(ContentClientTest, AnAnswerTurnedDownIsPassedOnButNotCached) {
    const json empty = {{"cars", json::array()}};
    backend().seedContent("Cars", empty);
    auto content = open(folder.path());
    // Decides whether an answer is stored, not whether it is delivered: the empty list still
    // reaches the callback as a success.
    const ContentClient::Keep someCars = [](const json& data) { return !data["cars"].empty(); };
    const auto askKeeping = [&] {
        std::optional<cloud::GraphQLResult> result;
        content->query(
            kCars, [&](cloud::GraphQLResult r) { result = std::move(r); }, someCars);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(cloud::GraphQLResult{});
    };
    cloud::GraphQLResult r = askKeeping();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data, empty);
    // The same question goes to the service again, making two requests, because the first answer
    // was not stored.
    EXPECT_FALSE(askKeeping().fromCache);
    EXPECT_EQ(contentRequests(), 2u);

    // The next list with cars is kept, also across a restart.
    backend().seedContent("Cars", kCarsData);
    EXPECT_EQ(askKeeping().data, kCarsData);
    content = open(folder.path());
    r = askKeeping();
    EXPECT_TRUE(r.fromCache);
    EXPECT_EQ(r.data, kCarsData);
    // The third request fetched the list with cars; the reopened client answered from the box
    // without a fourth.
    EXPECT_EQ(contentRequests(), 3u);
}

TEST_F(ContentClientTest, ABoxThatCannotOpenCachesInMemoryOnly) {
    backend().seedContent("Cars", kCarsData);
    // The cache folder's place holds a file, so no box can be made there.
    const std::filesystem::path blocked = folder / "blocked";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // client tries to use its path as a folder.
    std::ofstream(blocked) << "not a folder";
    auto content = open(blocked);
    // The error is reported, but the client stays usable: the first query fetches and the second
    // is answered from memory.
    EXPECT_TRUE(content->cacheOpenError());
    EXPECT_TRUE(ask(*content).ok());
    EXPECT_TRUE(ask(*content).fromCache);
    EXPECT_EQ(contentRequests(), 1u);

    // A new client starts with an empty memory and nothing was written to disk, so it has to ask
    // the service again.
    content = open(blocked);
    EXPECT_FALSE(ask(*content).fromCache);
    EXPECT_EQ(contentRequests(), 2u);
}

TEST_F(ContentClientTest, QueriesWithOtherVariablesHaveTheirOwnEntries) {
    backend().seedContent("Leagues", {{"leagues", json::array()}});
    auto content = open(folder.path(), "league");
    const std::string document = "query Leagues($first: Int) { leagues(first: $first) { id } }";
    // The document is the same in all three queries, so the variables must be part of the cache
    // key. With 10 and 20 each fetched once, the third query finds the entry of the first.
    EXPECT_FALSE(ask(*content, {document, {{"first", 10}}}).fromCache);
    EXPECT_FALSE(ask(*content, {document, {{"first", 20}}}).fromCache);
    EXPECT_TRUE(ask(*content, {document, {{"first", 10}}}).fromCache);
}

class FeatureFlagClientTest : public CloudTest {
protected:
    FeatureFlagClient makeFlags(QUrl api = {}, QString key = "standinEnvironmentKey0") {
        return FeatureFlagClient({api.isEmpty() ? server.url().resolved(QUrl("/flags/api/v1")) : api,
                                  key,
                                  &network,
                                  {"app_minimum_version", "app_minimum_version_ios"}});
    }
};

TEST_F(FeatureFlagClientTest, FetchesTheEnvironmentsFlags) {
    FeatureFlagClient flags = makeFlags();
    ASSERT_EQ(flags.flags().size(), 2u);
    EXPECT_FALSE(flags.flags()[0].enabled); // seeds are disabled until fetched

    const auto fetched = await<std::vector<cloud::FeatureFlag>>([&](auto done) { flags.fetchFlags(done); });
    ASSERT_TRUE(fetched && fetched->ok()) << fetched->errorText();
    ASSERT_EQ(fetched->value().size(), 2u);
    EXPECT_EQ(fetched->value()[0], (cloud::FeatureFlag{"app_minimum_version", true, "0"}));
    // A successful fetch also replaces the client's own list, so the disabled seeds are gone.
    EXPECT_EQ(flags.flags(), fetched->value());
    EXPECT_EQ(backend().requestsTo("/flags/")[0].header("x-environment-key"), "standinEnvironmentKey0");
}

TEST_F(FeatureFlagClientTest, AnyOtherStatusIsAnEmptyListAndNoAnswerIsAnApiError) {
    // The body is valid JSON, so it is the status that leads to the empty list.
    backend().addFault({"/flags/", "GET", 500, "{}", 1, false});
    FeatureFlagClient flags = makeFlags();
    auto fetched = await<std::vector<cloud::FeatureFlag>>([&](auto done) { flags.fetchFlags(done); });
    ASSERT_TRUE(fetched && fetched->ok());
    EXPECT_TRUE(fetched->value().empty());

    FeatureFlagClient wrongKey = makeFlags({}, "wrong");
    fetched = await<std::vector<cloud::FeatureFlag>>([&](auto done) { wrongKey.fetchFlags(done); });
    ASSERT_TRUE(fetched && fetched->ok());
    EXPECT_TRUE(fetched->value().empty());

    // Listening briefly makes the system pick a free port. Once the probe is closed nothing
    // listens there, so the connection fails without any HTTP status, and that is the case
    // reported as an error.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const QUrl dead(QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(probe.serverPort()));
    probe.close();
    FeatureFlagClient offline = makeFlags(dead);
    fetched = await<std::vector<cloud::FeatureFlag>>([&](auto done) { offline.fetchFlags(done); });
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->failedWith<cloud::FeatureFlagApiError>());
}

} // namespace
} // namespace halvex::app

// The stand-in's own promises that the clients' tests do not show: its state
// survives a restart with a data folder, and its seed, fault and inspection
// routes work over HTTP as tools and developers call them.

#include "app/services/build_settings.h"
#include "cloud_test_support.h"
#include "shell/feed_signature.h"
#include "support/temp_folder.h"

#include <QNetworkReply>

namespace halvex::app {
namespace {

using nlohmann::json;
using testing::waitUntil;

standin::Request request(std::string method, std::string path, std::string body = {}) {
    standin::Request r;
    r.method = std::move(method);
    r.path = std::move(path);
    r.body = std::move(body);
    r.host = "127.0.0.1:1";
    return r;
}

TEST(StandIn, StateAndObjectsSurviveARestartWithADataFolder) {
    test_support::TempFolder folder;
    standin::BackendSettings settings;
    settings.dataFolder = folder.path();
    std::string userId;
    {
        standin::Backend backend(settings);
        userId = backend.seedUser("rider@example.test", {{"userName", "bob"}})["id"];
        backend.seedContent("Cars", {{"cars", json::array()}});
        // A signed-in upload, through the routes, so that the object is written as a client writes it.
        standin::Request authorize = request("GET", "/auth/v1/authorize");
        authorize.query = {{"provider", "google"},
                           {"code_challenge", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"},
                           {"code_challenge_method", "S256"}};
        const standin::Response page = backend.handle(authorize);
        ASSERT_EQ(page.status, 302);
        const std::string flow = page.headers[0].second.substr(page.headers[0].second.find("flow=") + 5);
        const standin::Response callback = backend.handle(
            request("POST", "/standin/sign-in", "flow=" + flow + "&email=rider%40example.test"));
        ASSERT_EQ(callback.status, 302);
        const std::string code =
            callback.headers[0].second.substr(callback.headers[0].second.find("code=") + 5);
        standin::Request exchange = request(
            "POST", "/auth/v1/token",
            json{{"auth_code", code}, {"code_verifier", "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"}}
                .dump());
        exchange.query = {{"grant_type", "pkce"}};
        exchange.headers = {{"apikey", settings.publishableKey}};
        const standin::Response session = backend.handle(exchange);
        ASSERT_EQ(session.status, 200) << session.body;
        const std::string token = json::parse(session.body)["access_token"];
        standin::Request upload =
            request("POST", "/storage/v1/object/community_laps/" + userId + "/f125/1.hxb", "bytes");
        upload.headers = {{"apikey", settings.publishableKey}, {"authorization", "Bearer " + token}};
        ASSERT_EQ(backend.handle(upload).status, 200);
    }
    standin::Backend restarted(settings);
    ASSERT_TRUE(restarted.userByEmail("rider@example.test"));
    EXPECT_EQ(restarted.userByEmail("rider@example.test")->at("user_metadata"), (json{{"userName", "bob"}}));
    EXPECT_EQ(restarted.object("community_laps", userId + "/f125/1.hxb"), "bytes");
    const standin::Response cars =
        restarted.handle(request("POST", "/content/graphql", R"({"query":"query Cars { cars { id } }"})"));
    EXPECT_EQ(json::parse(cars.body), (json{{"data", {{"cars", json::array()}}}}));
}

// RFC 7636 spells the method "S256"; the stand-in takes it exactly as the
// real service's specification writes it, so a client that sends another
// spelling fails here first.
TEST(StandIn, TheAuthorisationTakesTheS256MethodAsSpelled) {
    standin::Backend backend(standin::BackendSettings{});
    for (const auto& [method, status] :
         {std::pair{"S256", 302}, std::pair{"s256", 400}, std::pair{"plain", 400}, std::pair{"", 400}}) {
        standin::Request authorize = request("GET", "/auth/v1/authorize");
        authorize.query = {{"provider", "google"},
                           {"code_challenge", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"},
                           {"code_challenge_method", method}};
        EXPECT_EQ(backend.handle(authorize).status, status) << method;
    }
}

// The stand-in keeps its clients' secrets as a real server would: the log of
// requests needs its own key and shows no credentials, and its state file
// (which holds the users' tokens) is the owner's alone.
TEST(StandIn, RequestsNeedTheControlKeyAndShowNoCredentials) {
    test_support::TempFolder folder;
    standin::BackendSettings settings;
    settings.controlKey = "control-key-1";
    settings.dataFolder = folder.path();
    standin::Backend backend(settings);
    standin::Request call = request("GET", "/auth/v1/user");
    call.headers = {{"apikey", settings.publishableKey},
                    {"authorization", "Bearer secret-token"},
                    {"cookie", "session=abc"}};
    backend.handle(call);

    standin::Request look = request("GET", "/standin/requests");
    EXPECT_EQ(backend.handle(look).status, 401);
    look.headers = {{"x-standin-key", "wrong"}};
    EXPECT_EQ(backend.handle(look).status, 401);
    look.headers = {{"x-standin-key", "control-key-1"}};
    const standin::Response shown = backend.handle(look);
    ASSERT_EQ(shown.status, 200);
    EXPECT_EQ(shown.body.find("secret-token"), std::string::npos) << shown.body;
    EXPECT_EQ(shown.body.find("session=abc"), std::string::npos) << shown.body;
    const json first = json::parse(shown.body).at(0);
    EXPECT_EQ(first["path"], "/auth/v1/user");
    EXPECT_EQ(first["headers"]["authorization"], "[redacted]");

    backend.seedUser("rider@example.test", json::object());
    const auto perms = std::filesystem::status(folder / "state.json").permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    standin::Backend closed{standin::BackendSettings{}};
    EXPECT_EQ(closed.handle(look).status, 401) << "no key set: the route stays closed";
}

TEST(StandIn, ManifestsAndCrashReports) {
    standin::Backend backend{standin::BackendSettings{}};
    // Fresh: both feeds hold one release older than any build, the content
    // holds no promotions, so that a fresh start of the program meets no
    // failure worth a report.
    for (const char* feed : {"/updates/app-archive.json", "/updates/beta-app-archive.json"}) {
        const standin::Response fresh = backend.handle(request("GET", feed));
        ASSERT_EQ(fresh.status, 200) << feed;
        const json items = json::parse(fresh.body)["items"];
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]["shortVersion"], 0);
        EXPECT_EQ(items[0]["platform"], "windows");
        // Signed with the development key that a default build embeds.
        const standin::Response signature = backend.handle(request("GET", std::string(feed) + ".sig"));
        ASSERT_EQ(signature.status, 200) << feed;
        EXPECT_TRUE(shell::feedSignatureValid(fresh.body, signature.body, app::build::kUpdatePublicKey))
            << feed;
    }
    for (const auto& [query, list] :
         {std::pair{"query Modals { modalPromos { id } }", "modalPromos"},
          std::pair{"query bannerPromos { bannerPromos { id } }", "bannerPromos"}}) {
        const standin::Response content =
            backend.handle(request("POST", "/content/graphql", json{{"query", query}}.dump()));
        EXPECT_EQ(json::parse(content.body)["data"][list], json::array()) << content.body;
    }
    EXPECT_EQ(backend.handle(request("GET", "/updates/other.json")).status, 404);
    ASSERT_EQ(backend.handle(request("POST", "/standin/updates/app-archive.json", R"({"items":[]})")).status,
              200);
    const standin::Response manifest = backend.handle(request("GET", "/updates/app-archive.json"));
    EXPECT_EQ(manifest.status, 200);
    EXPECT_EQ(json::parse(manifest.body), (json{{"items", json::array()}}));
    EXPECT_TRUE(shell::feedSignatureValid(
        manifest.body, backend.handle(request("GET", "/updates/app-archive.json.sig")).body,
        app::build::kUpdatePublicKey));
    EXPECT_EQ(backend.handle(request("GET", "/updates/other.json.sig")).status, 404);

    // Archives are seeded as base64 and served as their bytes.
    EXPECT_EQ(backend.handle(request("GET", "/updates/archives/halvex.zip")).status, 404);
    EXPECT_EQ(
        backend.handle(request("POST", "/standin/archives/halvex.zip", R"({"bytes":"UEsDBA=="})")).status,
        400);
    ASSERT_EQ(
        backend.handle(request("POST", "/standin/archives/halvex.zip", R"({"base64":"UEsDBAD/"})")).status,
        200);
    const standin::Response archive = backend.handle(request("GET", "/updates/archives/halvex.zip"));
    EXPECT_EQ(archive.status, 200);
    EXPECT_EQ(archive.contentType, "application/octet-stream");
    EXPECT_EQ(archive.body, std::string("PK\x03\x04\x00\xff", 6));

    standin::Request report = request("POST", "/crash/api/1/envelope/", "{\"event\":1}");
    report.headers = {{"content-type", "application/json"}};
    EXPECT_EQ(backend.handle(report).status, 200);
    ASSERT_EQ(backend.crashReports().size(), 1u);
    EXPECT_EQ(backend.crashReports()[0]["body"], "{\"event\":1}");
    EXPECT_EQ(backend.crashReports()[0]["path"], "/crash/api/1/envelope/");
}

class StandInOverHttp : public testing::CloudTest {
protected:
    std::pair<int, QByteArray> post(const QString& path, const json& body) {
        QNetworkRequest r(server.url().resolved(QUrl(path)));
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(r, QByteArray::fromStdString(body.dump()));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }
};

TEST_F(StandInOverHttp, SeedAndFaultRoutes) {
    auto [status, body] =
        post("/standin/users", {{"email", "taken@example.test"}, {"user_metadata", {{"userName", "bob"}}}});
    EXPECT_EQ(status, 200);
    EXPECT_EQ(json::parse(body.toStdString())["email"], "taken@example.test");

    std::tie(status, body) =
        post("/standin/faults", {{"path", "/rest/v1/rpc/"}, {"status", 503}, {"times", 2}});
    EXPECT_EQ(status, 200);
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    for (int expected : {503, 503, 200}) {
        const auto answer = testing::await<json>([&](Callback<json> done) {
            client->rpc("is_username_available", {{"username_to_check", "bob"}}, std::move(done));
        });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ok(), expected == 200) << answer->errorText();
        if (expected == 200) {
            EXPECT_EQ(answer->value(), false);
        }
    }

    std::tie(status, body) = post("/standin/reset", json::object());
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(backend().userByEmail("taken@example.test"));
}

} // namespace
} // namespace halvex::app

/*
 * Exercises BackendClient against a test backend: the PKCE sign-in, the links it accepts or
 * ignores, token refresh, restoring a stored session, and sign-out. The fixture opens the
 * authorisation address in a simulated browser, keeps the resulting links in delivered and passes
 * them to the client unless deliverLinks is off. Tests then compare the client's session, the
 * store, the recorded events and the backend's request list, which should agree with one another.
 * The client and the backend keep separate clocks, so a test that lets tokens expire on both sides
 * moves both.
 */
#include "cloud/backend_error.h"
#include "cloud/pkce.h"
#include "cloud_test_support.h"

#include <QTcpServer>
#include <QUrlQuery>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using AuthEvent = BackendClient::AuthEvent;
using nlohmann::json;
using testing::await;
using testing::CloudTest;
using testing::waitUntil;

// An address where nothing listens.
QUrl deadAddress() {
    // Listening without a port number makes the system pick a free one. The server closes when the
    // function returns, so a connection to that port is refused at once instead of running into a
    // time limit.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
}

// Waits for the answer of one procedure call. The outer optional tells whether an answer came at
// all and the Outcome whether it was a success, so callers check both before they read the value.
std::optional<Outcome<json>> callRpc(BackendClient& c, const QString& name, json parameters) {
    return await<json>([&](Callback<json> done) { c.rpc(name, std::move(parameters), std::move(done)); });
}

class BackendClientTest : public CloudTest {};

// Follows one sign-in from the opened address to an authorised request. Exactly one token request
// is expected, because a fresh session needs no refresh before its first use.
TEST_F(BackendClientTest, SignInWithPkceEndToEnd) {
    makeClient().initialize();
    ASSERT_TRUE(signIn("rider@example.test")) << browserError.toStdString();

    // The browser was sent to the provider with the challenge of a fresh verifier.
    ASSERT_EQ(opened.size(), 1u);
    const QUrlQuery query(opened[0]);
    EXPECT_EQ(opened[0].path(), "/auth/v1/authorize");
    EXPECT_EQ(query.queryItemValue("provider"), "google");
    EXPECT_EQ(query.queryItemValue("code_challenge_method"), "S256");
    // S256 hashes the verifier to 32 bytes. These are 256 bits at 6 bits a character, which makes
    // 43 characters in base64url without padding.
    EXPECT_EQ(query.queryItemValue("code_challenge").size(), 43);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].toString().startsWith("hx://auth-callback?code="));

    const auto& session = client->currentSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user.email, "rider@example.test");
    EXPECT_EQ(session->user.id, backend().userByEmail("rider@example.test")->at("id"));
    EXPECT_EQ(store.read(client->sessionKey()), session->toStoredText());
    // The verifier is single-use and leaves the store with the sign-in.
    EXPECT_FALSE(store.read(client->verifierKey()));
    EXPECT_FALSE(client->isSignInPending());
    EXPECT_EQ(eventCount(AuthEvent::signedIn), 1);

    const auto exchanges = backend().requestsTo("/auth/v1/token");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].header("apikey"), standin::BackendSettings{}.publishableKey);

    // The session works for the backend's procedures.
    const auto free = callRpc(*client, "is_username_available", {{"username_to_check", "bob"}});
    ASSERT_TRUE(free && free->ok()) << free->errorText();
    EXPECT_EQ(free->value(), true);
    EXPECT_EQ(backend().requestsTo("/rest/v1/rpc").back().header("authorization"),
              "Bearer " + session->accessToken);
}

// Goes through links that must not make a session, first with no sign-in pending and then during
// one. Each link that is refused early must leave no trace in the token requests, so the single
// exchange at the end belongs to the code that was really tried.
TEST_F(BackendClientTest, ForgedCallbacksAreRefused) {
    makeClient().initialize();

    // A callback with no sign-in pending: the code is never exchanged.
    client->handleIncomingLink(QUrl("hx://auth-callback?code=planted"));
    // Tokens in a link are never taken, pending or not.
    client->handleIncomingLink(
        QUrl("hx://auth-callback#access_token=planted&refresh_token=planted&expires_in=3600"));
    EXPECT_FALSE(client->currentSession());

    // While a sign-in waits, a link with tokens or another sign-in's code
    // does not make a session either: the code is bound to its own verifier.
    deliverLinks = false;
    ASSERT_TRUE(client->signInWithOAuth(cloud::OAuthProvider::discord));
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 1; }));
    // A link with tokens is passed over and does not end the pending sign-in, which can still be
    // completed.
    client->handleIncomingLink(QUrl("hx://auth-callback#access_token=planted&refresh_token=planted"));
    EXPECT_TRUE(client->isSignInPending());

    // Starts a second authorisation with a verifier that the client did not store. Its code is
    // genuine, but the client exchanges it with the verifier of its own pending sign-in. The two
    // do not match, so the backend refuses.
    const std::string attackerVerifier = cloud::makeCodeVerifier();
    QUrl attackerAuthorize = client->authorizationUrl(cloud::OAuthProvider::google, attackerVerifier);
    std::optional<QUrl> attackerLink;
    browser.open(attackerAuthorize, "attacker@example.test",
                 [&](const QUrl& link, const QString&) { attackerLink = link; });
    ASSERT_TRUE(waitUntil([&] { return attackerLink.has_value(); }));
    client->handleIncomingLink(*attackerLink);
    ASSERT_TRUE(waitUntil([&] { return !signInFailures.empty(); }));
    EXPECT_FALSE(client->currentSession());
    // A refused exchange ends the pending sign-in as well, so a new attempt has to begin with a
    // new verifier.
    EXPECT_FALSE(client->isSignInPending());
    // The failure arrives as an exception pointer, and rethrowing it is the way to reach its type
    // and code. An exception of another type would leave the test and fail it.
    try {
        std::rethrow_exception(signInFailures[0]);
    } catch (const cloud::AuthError& e) {
        EXPECT_EQ(e.code(), "bad_code_verifier");
    }
    // The one exchange was the forged code's; the planted code never left.
    EXPECT_EQ(backend().requestsTo("/auth/v1/token").size(), 1u);

    // The real callback, arriving after the sign-in ended, is ignored too.
    client->handleIncomingLink(delivered[0]);
    // Gives the event loop a turn, so that a request started by mistake would have a chance to be
    // sent before the count.
    QTest::qWait(0);
    EXPECT_EQ(backend().requestsTo("/auth/v1/token").size(), 1u);
    EXPECT_EQ(eventCount(AuthEvent::signedIn), 0);
}

// The client is made but not initialised, and the link must not cause a request in that state.
TEST_F(BackendClientTest, ACallbackBeforeInitialisationIsIgnored) {
    makeClient();
    client->handleIncomingLink(QUrl("hx://auth-callback?code=early"));
    QTest::qWait(0);
    EXPECT_TRUE(backend().requests().empty());
}

TEST_F(BackendClientTest, ACancelledSignInEndsThePendingSignInWithTheProvidersText) {
    makeClient().initialize();
    deliverLinks = false;
    ASSERT_TRUE(client->signInWithOAuth(cloud::OAuthProvider::apple));
    // Opens the same authorisation address again, this time as a user who cancels, and hands the
    // resulting link straight to the client. The fixture's own link stays undelivered because
    // deliverLinks is off.
    browser.open(
        opened[0], "", [this](const QUrl& link, const QString&) { client->handleIncomingLink(link); }, true);
    ASSERT_TRUE(waitUntil([&] { return !signInFailures.empty(); }));
    EXPECT_EQ(model::describeError(signInFailures[0]), "The user cancelled the sign-in");
    EXPECT_FALSE(client->isSignInPending());
    // A failed sign-in removes its verifier from the store, just as a successful one does.
    EXPECT_FALSE(store.read(client->verifierKey()));

    // The same error link with nothing pending is ignored.
    client->handleIncomingLink(QUrl("hx://auth-callback#error=access_denied&error_description=again"));
    EXPECT_EQ(signInFailures.size(), 1u);
}

// The failure shows in the return value, without waiting. The verifier must not outlast the
// attempt, or a later link could find a sign-in that the user never saw.
TEST_F(BackendClientTest, ABrowserThatCannotOpenLeavesNoPendingSignIn) {
    makeClient().initialize();
    browserWorks = false;
    EXPECT_FALSE(client->signInWithOAuth(cloud::OAuthProvider::google));
    EXPECT_FALSE(client->isSignInPending());
    EXPECT_FALSE(store.read(client->verifierKey()));
}

TEST_F(BackendClientTest, AnExpiredSessionIsRefreshedBeforeTheRequest) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    // A copy, because the refresh replaces the client's current session and the old tokens are
    // compared afterwards.
    const cloud::BackendSession first = *client->currentSession();

    // Both clocks move by the same two hours: the client has to see that its token has expired,
    // and the backend has to agree.
    clock.now += 2h;
    backend().advanceClock(2h);
    const auto answer = callRpc(*client, "is_username_available", {{"username_to_check", "anyone"}});
    ASSERT_TRUE(answer && answer->ok()) << answer->errorText();

    const auto& log = backend().requests();
    ASSERT_GE(log.size(), 2u);
    // The last request is the procedure call and the one before it the refresh. This order
    // matters, as the call must carry the new access token.
    EXPECT_EQ(log[log.size() - 2].path, "/auth/v1/token");
    EXPECT_EQ(log[log.size() - 2].query,
              (std::vector<std::pair<std::string, std::string>>{{"grant_type", "refresh_token"}}));
    const cloud::BackendSession& refreshed = *client->currentSession();
    EXPECT_NE(refreshed.accessToken, first.accessToken);
    EXPECT_NE(refreshed.refreshToken, first.refreshToken);
    EXPECT_EQ(log.back().header("authorization"), "Bearer " + refreshed.accessToken);
    EXPECT_EQ(store.read(client->sessionKey()), refreshed.toStoredText());
    EXPECT_EQ(eventCount(AuthEvent::tokenRefreshed), 1);
}

// Separates three outcomes of a failed refresh. While the token is valid, the request goes out
// with it; once it has expired, the request fails but the session is kept; only a refusal by the
// auth service ends the session.
TEST_F(BackendClientTest, RefreshFailures) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());

    // No answer from the auth service, token still valid inside the refresh
    // margin: the request goes with the old token.
    clock.now += 59min + 30s;
    backend().addFault({"/auth/v1/token", "POST", 503, "{}", 1, false});
    auto answer = callRpc(*client, "is_username_available", {{"username_to_check", "x"}});
    ASSERT_TRUE(answer && answer->ok()) << answer->errorText();

    // Past expiry: the request fails unsent, the session stays for a later try.
    clock.now += 1h;
    backend().advanceClock(2h);
    backend().addFault({"/auth/v1/token", "POST", 503, "{}", 1, false});
    // Counted before the call to show that the failing request is never sent, since it could carry
    // only an expired token.
    const std::size_t before = backend().requestsTo("/rest/v1").size();
    answer = callRpc(*client, "is_username_available", {{"username_to_check", "x"}});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok());
    EXPECT_EQ(backend().requestsTo("/rest/v1").size(), before);
    EXPECT_TRUE(client->currentSession());

    // The auth service refuses the refresh token: the session is over.
    backend().addFault({"/auth/v1/token", "POST", 400,
                        R"({"error":"invalid_grant","error_description":"Invalid Refresh Token"})", 1,
                        false});
    // Asks for the refresh directly. Unlike the 503 before, the 400 is an answer about the token
    // itself, so the session leaves both memory and store, and the signed-out event is emitted
    // once.
    const auto refreshed = await<cloud::BackendSession>([&](auto done) { client->refreshSession(done); });
    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(refreshed->failedWith<cloud::AuthError>());
    EXPECT_FALSE(client->currentSession());
    EXPECT_FALSE(store.read(client->sessionKey()));
    EXPECT_EQ(eventCount(AuthEvent::signedOut), 1);
}

// The three calls are made in one go, before the event loop can deliver an answer, so they all
// find the same expired token. With a refresh for each there would be four token requests,
// counting the sign-in's, instead of two.
TEST_F(BackendClientTest, ConcurrentRequestsShareOneRefresh) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    clock.now += 2h;
    backend().advanceClock(2h);
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        client->rpc("is_username_available", {{"username_to_check", "x"}}, [&](const Outcome<json>& o) {
            EXPECT_TRUE(o.ok()) << o.errorText();
            ++answered;
        });
    }
    ASSERT_TRUE(waitUntil([&] { return answered == 3; }));
    EXPECT_EQ(backend().requestsTo("/auth/v1/token").size(), 2u); // the sign-in's and one refresh
}

// Without a session the publishable key also takes the place of the access token in the
// authorization header. The request is sent, and it is the backend that turns it down.
TEST_F(BackendClientTest, SignedOutRequestsCarryThePublishableKeyTwice) {
    makeClient().initialize();
    const auto answer = callRpc(*client, "is_username_available", {{"username_to_check", "x"}});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok()); // the procedures need a signed-in user
    const auto& sent = backend().requests().back();
    const std::string key = standin::BackendSettings{}.publishableKey;
    EXPECT_EQ(sent.header("apikey"), key);
    EXPECT_EQ(sent.header("authorization"), "Bearer " + key);
}

// The session has to be in place as soon as initialize returns, with no answer from the backend.
// The address used here refuses connections, so a start that depended on one would fail.
TEST_F(BackendClientTest, RestoresTheStoredSessionAtOnceEvenOffline) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    const std::string stored = *store.read(client->sessionKey());
    client.reset();
    events.clear();

    // Nothing listens at the backend's address now.
    makeClient(deadAddress());
    // Written after the client is made, because the key comes from the client, and before
    // initialize, which reads it.
    store.write(client->sessionKey(), stored);
    client->initialize();
    ASSERT_TRUE(client->currentSession());
    EXPECT_EQ(client->currentSession()->toStoredText(), stored);
    EXPECT_EQ(events, std::vector<AuthEvent>{AuthEvent::initialSession});

    // A second initialisation changes nothing.
    client->initialize();
    EXPECT_EQ(events, std::vector<AuthEvent>{AuthEvent::initialSession});

    // An expired one is kept while its refresh cannot reach the backend.
    client.reset();
    events.clear();
    clock.now += 3h;
    makeClient(deadAddress());
    store.write(client->sessionKey(), stored);
    client->initialize();
    const auto refreshed = await<cloud::BackendSession>([&](auto done) { client->refreshSession(done); });
    ASSERT_TRUE(refreshed);
    EXPECT_FALSE(refreshed->ok());
    // Not reaching the backend says nothing about the refresh token, so the expired session stays
    // available for a later try.
    EXPECT_TRUE(client->currentSession());
}

// A stored session that cannot be parsed is removed with one warning, which is allowed in advance.
// A verifier from an earlier run is removed too, since no sign-in is pending after a start.
TEST_F(BackendClientTest, ADamagedStoredSessionStartsSignedOut) {
    warnings.allowed = 1;
    makeClient();
    store.write(client->sessionKey(), "{not json");
    store.write(client->verifierKey(), "left-over-verifier-of-an-earlier-run-xxxxxxxxxxxx");
    client->initialize();
    EXPECT_FALSE(client->currentSession());
    EXPECT_FALSE(store.read(client->sessionKey()));
    EXPECT_FALSE(store.read(client->verifierKey()));
    EXPECT_EQ(warnings.warnings.size(), 1u);
}

TEST_F(BackendClientTest, SignOutForgetsTheSessionAndRevokesItsTokens) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    // Copied before the sign-out, because its tokens are needed below to check the logout request
    // and the state of the backend.
    const cloud::BackendSession session = *client->currentSession();
    const auto done = await<Done>([&](auto cb) { client->signOut(cb); });
    ASSERT_TRUE(done && done->ok());
    EXPECT_FALSE(client->currentSession());
    EXPECT_FALSE(store.read(client->sessionKey()));
    EXPECT_EQ(eventCount(AuthEvent::signedOut), 1);
    // The sign-out reports success on its own, so the logout request is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return !backend().requestsTo("/auth/v1/logout").empty(); }));
    EXPECT_EQ(backend().requestsTo("/auth/v1/logout")[0].header("authorization"),
              "Bearer " + session.accessToken);

    // The old tokens are dead on the backend too.
    ASSERT_TRUE(waitUntil([&] {
        standin::Request probe;
        probe.method = "POST";
        probe.path = "/auth/v1/token";
        probe.query = {{"grant_type", "refresh_token"}};
        probe.headers = {{"apikey", standin::BackendSettings{}.publishableKey}};
        probe.body = json{{"refresh_token", session.refreshToken}}.dump();
        return backend().handle(probe).status == 400;
    }));
}

// One update has to show in four places: the returned user, the session in memory, the account on
// the backend and the stored session. The last is parsed back from its text, so a restart would
// find the new name too.
TEST_F(BackendClientTest, UserMetadataUpdatesReachTheSession) {
    makeClient().initialize();
    ASSERT_TRUE(signIn());
    const auto user = await<cloud::BackendUser>([&](auto done) {
        client->updateUserMetadata({{"userName", "bob"}}, done);
    });
    ASSERT_TRUE(user && user->ok()) << user->errorText();
    EXPECT_EQ(user->value().userMetadata, (json{{"userName", "bob"}}));
    EXPECT_EQ(client->currentSession()->user.userMetadata, (json{{"userName", "bob"}}));
    EXPECT_EQ(backend().userByEmail("rider@example.test")->at("user_metadata"), (json{{"userName", "bob"}}));
    EXPECT_EQ(eventCount(AuthEvent::userUpdated), 1);
    EXPECT_EQ(cloud::BackendSession::fromStoredText(*store.read(client->sessionKey()))->user.userMetadata,
              (json{{"userName", "bob"}}));
}

} // namespace
} // namespace halvex::app

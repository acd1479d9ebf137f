/*
 * Covers the session built from a sign-in answer and the errors built from failed ones.
 * fromTokenAnswer turns JSON and the time of receipt into tokens, a user and an expiry; the
 * session can then be stored as text, read back and asked whether it needs a refresh. A bad answer
 * throws, whereas bad stored text merely reads as no session. errorFromAnswer maps a status and
 * body to an exception for the caller to raise.
 */
#include "cloud/backend_error.h"
#include "cloud/backend_session.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const WallTime kNow{std::chrono::seconds(1'767'225'600)};

// Builds a fresh, complete answer on each call, so a test can change or erase one part without
// affecting another.
json tokenAnswer() {
    return {{"access_token", "A"},
            {"token_type", "bearer"},
            {"expires_in", 3600},
            {"refresh_token", "R"},
            {"user",
             {{"id", "u-1"},
              {"email", "rider@example.test"},
              {"user_metadata", {{"userName", "bob"}}},
              {"app_metadata", {{"provider", "google"}}}}}};
}

TEST(BackendSession, ReadsTheTokenAnswer) {
    const BackendSession s = BackendSession::fromTokenAnswer(tokenAnswer(), kNow);
    EXPECT_EQ(s.accessToken, "A");
    EXPECT_EQ(s.refreshToken, "R");
    // Without expires_at, the expiry is the time passed in plus expires_in: 3600 seconds, or one
    // hour.
    EXPECT_EQ(s.expiresAt, kNow + 1h);
    EXPECT_EQ(s.user.id, "u-1");
    EXPECT_EQ(s.user.email, "rider@example.test");
    EXPECT_EQ(s.user.userMetadata, (json{{"userName", "bob"}}));

    json withExpiry = tokenAnswer();
    // This is 3400 seconds after kNow, not the 3600 of expires_in, so the check shows that the
    // absolute time wins when both are present.
    withExpiry["expires_at"] = 1'767'229'000;
    EXPECT_EQ(BackendSession::fromTokenAnswer(withExpiry, kNow).expiresAt,
              WallTime(std::chrono::seconds(1'767'229'000)));
}

TEST(BackendSession, RefusesAnswersWithoutTokensUserOrExpiry) {
    // One key is removed at a time, so each is required by itself. The answer has no expires_at,
    // which is why losing expires_in leaves no expiry.
    for (const char* missing : {"access_token", "refresh_token", "user", "expires_in"}) {
        json answer = tokenAnswer();
        answer.erase(missing);
        EXPECT_THROW(BackendSession::fromTokenAnswer(answer, kNow), BackendError) << missing;
    }
    json noId = tokenAnswer();
    noId["user"].erase("id");
    EXPECT_THROW(BackendSession::fromTokenAnswer(noId, kNow), BackendError);
    EXPECT_THROW(BackendSession::fromTokenAnswer(json::array(), kNow), BackendError);
}

TEST(BackendSession, StoredFormRoundTripsAndDamageReadsAsNothing) {
    const BackendSession s = BackendSession::fromTokenAnswer(tokenAnswer(), kNow);
    EXPECT_EQ(BackendSession::fromStoredText(s.toStoredText()), s);
    EXPECT_EQ(BackendSession::fromStoredText(""), std::nullopt);
    // Valid JSON that lacks the other parts counts as damage too.
    EXPECT_EQ(BackendSession::fromStoredText("{\"access_token\":\"A\"}"), std::nullopt);
}

TEST(BackendSession, RefreshesAMinuteBeforeExpiry) {
    const BackendSession s = BackendSession::fromTokenAnswer(tokenAnswer(), kNow);
    // Both limits are inclusive: the refresh is due at 59 minutes exactly, while the session
    // itself lasts until the full hour, leaving a minute in which it still works.
    EXPECT_FALSE(s.needsRefresh(kNow + 58min));
    EXPECT_TRUE(s.needsRefresh(kNow + 59min));
    EXPECT_FALSE(s.isExpired(kNow + 59min + 59s));
    EXPECT_TRUE(s.isExpired(kNow + 1h));
}

TEST(BackendError, ReadsTheServicesErrorForms) {
    struct Case {
        int status;
        std::string body;
        bool auth;
        std::string code;
        std::string message;
        bool isAuthError;
    };
    // The auth flag alone doesn't make an AuthError: the 500 case sets it and still gives a plain
    // BackendError. That body isn't JSON, so the code is empty and the message is made from the
    // status.
    const Case cases[] = {
        {400, R"({"error":"invalid_grant","error_description":"Invalid Refresh Token"})", true,
         "invalid_grant", "Invalid Refresh Token", true},
        {401, R"({"code":401,"error_code":"bad_jwt","msg":"invalid JWT"})", true, "bad_jwt", "invalid JWT",
         true},
        {403, R"({"code":"42501","message":"new row violates row-level security policy"})", false, "42501",
         "new row violates row-level security policy", false},
        {500, "oops", true, "", "the service answered with status 500", false},
    };
    for (const Case& c : cases) {
        try {
            // The function returns an exception_ptr, so it has to be rethrown to be inspected. An
            // exception outside BackendError would leave the loop and fail the test.
            std::rethrow_exception(errorFromAnswer(c.status, c.body, c.auth));
        } catch (const BackendError& e) {
            EXPECT_EQ(e.status(), c.status);
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(std::string(e.what()), c.message);
            // The handler catches the base type, so the cast is what tells the two kinds apart.
            EXPECT_EQ(dynamic_cast<const AuthError*>(&e) != nullptr, c.isAuthError) << c.body;
        }
    }
}

} // namespace
} // namespace halvex::cloud

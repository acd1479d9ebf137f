// Where the program finds the hosted services for one run: the build's
// addresses, moved onto a stand-in on this machine only.

#include "app/services/service_settings.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

ServiceSettings built() {
    ServiceSettings s;
    s.backendUrl = QUrl("https://api.example.com");
    s.featureFlagUrl = QUrl("https://flags.example.com/api/v1/");
    s.contentEndpoint = QUrl("https://content.example.com/graphql");
    s.updateHost = QUrl("https://updates.example.com/desktop/");
    s.websiteUrl = QUrl("https://example.com/site");
    s.communityInviteUrl = QUrl("https://example.com/invite");
    s.publishableKey = "key";
    return s;
}

TEST(ServiceSettings, AStandinOnThisMachineTakesEveryAddressWithItsPath) {
    const auto moved = built().rebasedOnto(QUrl("http://127.0.0.1:41234"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->backendUrl, QUrl("http://127.0.0.1:41234"));
    EXPECT_EQ(moved->featureFlagUrl, QUrl("http://127.0.0.1:41234/api/v1/"));
    EXPECT_EQ(moved->contentEndpoint, QUrl("http://127.0.0.1:41234/graphql"));
    EXPECT_EQ(moved->updateHost, QUrl("http://127.0.0.1:41234/desktop/"));
    EXPECT_EQ(moved->websiteUrl, QUrl("http://127.0.0.1:41234/site"));
    EXPECT_EQ(moved->communityInviteUrl, QUrl("http://127.0.0.1:41234/invite"));
    EXPECT_EQ(moved->publishableKey, "key");
    EXPECT_TRUE(built().rebasedOnto(QUrl("https://localhost:8443/")));
    EXPECT_TRUE(built().rebasedOnto(QUrl("http://[::1]:9000")));
}

TEST(ServiceSettings, OnlyALoopbackWebAddressIsTaken) {
    for (const char* refused : {"http://example.com:55090", "http://192.168.1.20:55090", "ftp://127.0.0.1:21",
                                "http://user:secret@127.0.0.1:55090", "http://127.0.0.1:55090/elsewhere",
                                "http://127.0.0.1:55090/?x=1", "127.0.0.1:55090", ""}) {
        EXPECT_FALSE(built().rebasedOnto(QUrl(QString::fromLatin1(refused)))) << refused;
    }
}

} // namespace
} // namespace halvex::app

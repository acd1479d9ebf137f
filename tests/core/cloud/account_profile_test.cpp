/*
 * Covers how a signed-in user's data becomes a profile, how that profile is stored for offline
 * use, and when the stored copy or the running build is still accepted. A backend user is
 * converted by userFromBackend, written as key and text pairs by profileCacheEntries and rebuilt
 * by profileFromCache. The time stamp stored with it is what checkOfflineWindow judges. All times
 * are derived from one fixed moment, so the edges can be tested to the millisecond.
 */
#include "cloud/account_profile.h"

#include <chrono>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const WallTime kNow{std::chrono::milliseconds(1'767'225'600'000)}; // 2026-01-01T00:00:00Z

// Passing nullptr for a metadata argument gives JSON null, which stands for a user without that
// metadata.
BackendUser user(json userMetadata, json appMetadata) {
    BackendUser u;
    u.id = "u-1";
    u.email = "rider@example.test";
    u.userMetadata = std::move(userMetadata);
    u.appMetadata = std::move(appMetadata);
    return u;
}

TEST(UserFromBackend, TakesEveryFieldFromTheBackendUser) {
    const model::HXUser hx =
        userFromBackend(user({{"userName", "bob"}},
                             {{"oldUserId", "legacy-7"}, {"betaTester", true}, {"featureBetaTester", true}}));
    EXPECT_EQ(hx.userId, "u-1");
    EXPECT_EQ(hx.email, "rider@example.test");
    EXPECT_EQ(hx.name, "bob");
    EXPECT_EQ(hx.oldUserId, "legacy-7");
    EXPECT_TRUE(hx.betaTester);
    EXPECT_TRUE(hx.featureBetaTester);
}

TEST(UserFromBackend, FlagsAreSetOnlyByTheBooleanTrue) {
    // Nothing is converted: the text "true" and the number 1 leave both flags off, and neither is
    // an error.
    for (const json& value : {json("true"), json(1), json(nullptr), json(false)}) {
        const model::HXUser hx =
            userFromBackend(user(nullptr, {{"betaTester", value}, {"featureBetaTester", value}}));
        EXPECT_FALSE(hx.betaTester) << value;
        EXPECT_FALSE(hx.featureBetaTester) << value;
    }
}

TEST(UserFromBackend, FormerIdOnlyWhenItIsOtherNonEmptyText) {
    struct Case {
        json oldUserId;
        std::optional<std::string> expected;
    };
    // The first case equals the id that user() sets, so it names no former account. The number 42
    // is ignored here rather than refused.
    const Case cases[] = {{"u-1", std::nullopt},
                          {"", std::nullopt},
                          {nullptr, std::nullopt},
                          {42, std::nullopt},
                          {"legacy", "legacy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(userFromBackend(user(nullptr, {{"oldUserId", c.oldUserId}})).oldUserId, c.expected)
            << c.oldUserId;
    }
    EXPECT_EQ(userFromBackend(user(nullptr, nullptr)).oldUserId, std::nullopt);
}

TEST(UserFromBackend, MissingPartsGiveEmptyTexts) {
    BackendUser bare;
    bare.id = "u-2";
    const model::HXUser hx = userFromBackend(bare);
    EXPECT_EQ(hx.email, "");
    EXPECT_EQ(hx.name, "");
    EXPECT_EQ(userFromBackend(bare, "chosen").name, "chosen");
}

TEST(UserFromBackend, MetadataOfTheWrongKindIsAnError) {
    EXPECT_THROW(userFromBackend(user({{"userName", 7}}, nullptr)), ProfileError);
    // A userName that isn't text is an error only when it is needed: with a chosen name passed in,
    // the same metadata is accepted.
    EXPECT_EQ(userFromBackend(user({{"userName", 7}}, nullptr), "chosen").name, "chosen");
    EXPECT_EQ(userNameOf(user({{"userName", nullptr}}, nullptr)), std::nullopt);
    // Empty text is kept as a name, while null means that there is none.
    EXPECT_EQ(userNameOf(user({{"userName", ""}}, nullptr)), "");
    // Unlike userFromBackend with 42 above, migrationSourceOf throws for a value that isn't text.
    EXPECT_THROW(migrationSourceOf(user(nullptr, {{"oldUserId", true}})), ProfileError);
    EXPECT_EQ(migrationSourceOf(user(nullptr, {{"oldUserId", "u-1"}})), std::nullopt);
}

TEST(ProfileCache, WritesTheSevenKeysInOrderAndReadsThemBack) {
    model::HXUser hx;
    hx.userId = "u-1";
    hx.email = "rider@example.test";
    hx.name = "bob";
    hx.betaTester = true;
    const StoreEntries entries = profileCacheEntries(hx, kNow);
    // Stops here on a wrong count, since the loop and the fixed indexes below would otherwise read
    // past the end.
    ASSERT_EQ(entries.size(), kProfileCacheKeys.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].first, kProfileCacheKeys[i]);
    }
    // The unset former id is written as empty text instead of being left out, and must read back
    // as unset for the comparison with hx to hold.
    EXPECT_EQ(entries[1].second, "");
    EXPECT_EQ(entries[4].second, "1");
    EXPECT_EQ(entries[5].second, "0");
    EXPECT_EQ(entries[6].second, "1767225600000");

    std::map<std::string, std::string, std::less<>> store(entries.begin(), entries.end());
    // Captures the map by reference, so the edits below show in the next read. The map's
    // std::less<> lets find take a string_view without building a string.
    const StoreReader read = [&](std::string_view key) -> std::optional<std::string> {
        const auto it = store.find(key);
        return it == store.end() ? std::nullopt : std::optional(it->second);
    };
    EXPECT_EQ(profileFromCache(read), hx);

    store["hx_old_user_id"] = "legacy";
    store["hx_beta"] = "true"; // only "1" counts
    EXPECT_EQ(profileFromCache(read)->oldUserId, "legacy");
    EXPECT_FALSE(profileFromCache(read)->betaTester);

    // A profile without a user id is no profile: empty text and a missing key both give nullopt,
    // whatever the other keys hold.
    store["hx_user_id"] = "";
    EXPECT_EQ(profileFromCache(read), std::nullopt);
    store.erase("hx_user_id");
    EXPECT_EQ(profileFromCache(read), std::nullopt);
}

TEST(OfflineWindow, UsesTheCachedProfileForTwentyFourHours) {
    // A negative age gives a stamp in the future.
    const auto stampAgo = [](std::chrono::milliseconds age) { return epochMillisText(kNow - age); };
    struct Case {
        std::optional<std::string> stored;
        bool within;
    };
    // The limit is inclusive: exactly 24 hours passes and one millisecond more does not. A future
    // stamp passes too. Text must be a whole number that fits, so "12.5" and the 23-digit value
    // are outside the window.
    const Case cases[] = {
        {stampAgo(23h), true},
        {stampAgo(24h), true},
        {stampAgo(24h + 1ms), false},
        {stampAgo(25h), false},
        {std::string("abc"), false},
        {std::string(""), false},
        {std::string("12.5"), false},
        {stampAgo(-1h), true},
        {std::string("99999999999999999999999"), false},
    };
    for (const Case& c : cases) {
        const OfflineWindowCheck check = checkOfflineWindow(c.stored, kNow);
        EXPECT_EQ(check.withinWindow, c.within) << *c.stored;
        // A stamp that is present is left alone, even an unreadable one; otherwise bad text would
        // start a new window.
        EXPECT_EQ(check.stampToWrite, std::nullopt) << *c.stored;
    }
    // No stamp at all starts the window now, and the caller is given the text to store.
    const OfflineWindowCheck missing = checkOfflineWindow(std::nullopt, kNow);
    EXPECT_TRUE(missing.withinWindow);
    EXPECT_EQ(missing.stampToWrite, "1767225600000");
}

TEST(VersionGate, BuildNumberRule) {
    EXPECT_TRUE(isBuildSupported(""));
    EXPECT_TRUE(isBuildSupported("0"));
    EXPECT_TRUE(isBuildSupported("332"));
    EXPECT_FALSE(isBuildSupported("331", 332));
    // Text that isn't a plain number throws instead of counting as unsupported, so callers have to
    // handle both outcomes.
    EXPECT_THROW(isBuildSupported("3.2.3"), std::invalid_argument);
    EXPECT_THROW(isBuildSupported("abc"), std::invalid_argument);
}

} // namespace
} // namespace halvex::cloud

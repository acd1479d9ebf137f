/*
 * Checks which promotion is shown next, how a shown one is recorded, how service answers become
 * promotions and which links may open. The picking rule reads a history of shown one-time ids plus
 * the id and date of the last recurrent promotion; the marking rule returns that history updated,
 * ready for the next pick. Current time is passed in as a value, and the fixture sets the time
 * zone, because the history keeps dates as local time text. The content and link tests need
 * neither.
 */
#include "shell/modal_promo_rules.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// Sets just the two fields the picking and marking rules are tested on; the others keep their
// defaults.
ModalPromo promo(std::string id, bool oneTime) {
    ModalPromo p;
    p.id = std::move(id);
    p.oneTime = oneTime;
    return p;
}

// Newest first, as the content service answers.
const std::vector<ModalPromo> kPromos{promo("O1", true), promo("O2", true), promo("R1", false),
                                      promo("R2", false), promo("R3", false)};

class PromoRuleTest : public ::testing::Test {
protected:
    // The C library reads the zone from TZ, and tzset makes it take up the change. With UTC there
    // is no daylight saving shift, so a distance of 72 hours stays exactly 72 hours in local time
    // text.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }
    static constexpr std::time_t kNow = 1'797'000'000; // 2026-12-11
    // Gives the date text as the history stores it. A negative argument gives a moment after kNow.
    static std::string ago(std::time_t seconds) { return localIsoTime(kNow - seconds); }
};

TEST_F(PromoRuleTest, PicksOneTimeFirstThenTakesTurns) {
    constexpr std::time_t hour = 3600;
    // A history lists the shown one-time ids, the last recurrent id and its date. The pause
    // between recurrent promotions is 3 days: 71 hours after R1 nothing is due, at exactly 72
    // hours R2 is. Turns wrap round from R3 to R1, and an id no longer in the list, such as R9,
    // starts again at R1.
    const struct {
        const char* name;
        PromoHistory history;
        // Empty means that nothing is to be shown now.
        std::optional<std::string> next;
    } cases[] = {
        {"nothing shown", {}, "O1"},
        {"first one-time shown", {{"O1"}, std::nullopt, std::nullopt}, "O2"},
        // One-time promotions ignore the pause.
        {"one-time during pause", {{"O1"}, "R1", ago(hour)}, "O2"},
        {"all one-time shown, no recurrent yet", {{"O1", "O2"}, std::nullopt, std::nullopt}, "R1"},
        {"after R1", {{"O1", "O2"}, "R1", ago(3 * 24 * hour)}, "R2"},
        {"after the last", {{"O1", "O2"}, "R3", ago(3 * 24 * hour)}, "R1"},
        {"last one gone", {{"O1", "O2"}, "R9", ago(3 * 24 * hour)}, "R1"},
        {"2 days 23 hours", {{"O1", "O2"}, "R1", ago(71 * hour)}, std::nullopt},
        {"exactly 3 days", {{"O1", "O2"}, "R1", ago(72 * hour)}, "R2"},
        {"date not a time", {{"O1", "O2"}, "R1", "yesterday"}, "R2"},
        // A date in the future (the clock went back) ends the pause.
        {"date in the future", {{"O1", "O2"}, "R1", ago(-5 * 24 * hour)}, "R2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is a position in the list passed in, so it is good only for that same list.
        const auto index = nextModalPromoToShow(kPromos, c.history, kNow);
        // Must stop the case on a mismatch, because the expected id is dereferenced below whenever
        // an index came back.
        ASSERT_EQ(index.has_value(), c.next.has_value());
        if (index) {
            EXPECT_EQ(kPromos[*index].id, *c.next);
        }
    }
}

TEST_F(PromoRuleTest, NoRecurrentPromotionsGiveNone) {
    const std::vector<ModalPromo> oneTimeOnly{promo("O1", true)};
    // The one-time promotion has been seen and there is no recurrent one to turn to; an empty list
    // gives none either, even with an empty history.
    EXPECT_FALSE(nextModalPromoToShow(oneTimeOnly, {{"O1"}, std::nullopt, std::nullopt}, kNow));
    EXPECT_FALSE(nextModalPromoToShow({}, {}, kNow));
}

TEST_F(PromoRuleTest, MarkingRecordsWhatWasShown) {
    // Marking returns a new history rather than changing the one given, so each result has to be
    // carried into the next call.
    auto history = markModalPromoShown({}, kPromos[0], kNow);
    history = markModalPromoShown(history, kPromos[0], kNow);
    EXPECT_EQ(history.shownOneTime, std::vector<std::string>{"O1"}); // once
    // Index 3 is R2, a recurrent promotion, which is recorded by its id and date.
    history = markModalPromoShown(history, kPromos[3], kNow);
    EXPECT_EQ(history.lastRecurrentId, "R2");
    EXPECT_EQ(history.lastRecurrentDate, localIsoTime(kNow));
    // The stored text must read back to the same second, since the pause is measured from it.
    EXPECT_EQ(parseLocalIsoTime(*history.lastRecurrentDate), kNow);
}

TEST(PromoContent, MapsItemsAndSkipsBrokenOnes) {
    const auto json = nlohmann::json::parse(R"([
        {"id":"a","title":"Season 2","subtitle":"s","description":"d","buttonText":"Go","url":"https://x.example",
         "defaultImage":{"url":"https://img.example/a.png"},"oneTime":true,"buttonColor":{"hex":"#FF4500"}},
        {"id":"b","oneTime":"yes"},
        {"title":"no id"},
        42
    ])");
    const auto promos = modalPromosFromContent(json);
    // Two of the four items remain: the one without an id and the bare number 42 are dropped. Item
    // "b" stays although its oneTime has the wrong type, because only the id is required.
    ASSERT_EQ(promos.size(), 2u);
    EXPECT_EQ(promos[0].imageUrl, "https://img.example/a.png");
    EXPECT_EQ(promos[0].buttonColor, "#FF4500");
    EXPECT_TRUE(promos[0].oneTime);
    EXPECT_FALSE(promos[1].oneTime); // anything but true is recurrent
    EXPECT_EQ(promos[1].buttonColor, std::nullopt);

    // Nested objects are flattened: the colour comes from its hex field and the modal promotion is
    // kept as its id alone. A null modalPromo counts as no link to a promotion.
    const auto banners = bannerPromosFromContent(nlohmann::json::parse(
        R"([{"id":"b1","title":"t","backgroundColor":{"hex":"#101010"},"icon":{"url":"u"},"modalPromo":{"id":"a"}},
            {"id":"b2","modalPromo":null}])"));
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].modalPromo, "a");
    EXPECT_EQ(banners[0].backgroundColor, "#101010");
    EXPECT_EQ(banners[1].modalPromo, std::nullopt);
    // An answer that is not an array gives an empty list instead of an exception.
    EXPECT_TRUE(modalPromosFromContent(nlohmann::json::object()).empty());
}

TEST(PromoLinks, OnlyHttpAndHttpsOpen) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com/season", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"hx://auth?code=1", false},
        {"ms-settings:privacy", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openablePromoLink(c.url), c.openable) << c.url;
    }
}

} // namespace
} // namespace halvex::shell

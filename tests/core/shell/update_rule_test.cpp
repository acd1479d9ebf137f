/*
 * Checks the path from an update feed to an offer, and the texts shown along the way.
 * parseUpdateFeed turns JSON into items or throws for the whole feed, chooseUpdateItem picks the
 * newest Windows item, and updateToOffer compares that item with the running build. The helpers
 * item and feed build valid JSON by default, so a test changes only the part it is about.
 */
#include "shell/update_rule.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// 64 lower-case hex digits, the form in which a parsed digest is kept.
const std::string kDigest = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The digest field is pasted in as raw JSON just before the platform, so it must be empty or end
// with its own comma.
std::string item(const std::string& platform, int shortVersion, const std::string& version,
                 const std::string& url = "https://updates.example.com/2.3.0",
                 const std::string& digestField = R"("sha256":")" + kDigest + R"(",)") {
    return R"({"version":")" + version + R"(","shortVersion":)" + std::to_string(shortVersion) +
           R"(,"changes":["Faster start"],"date":"2026-12-01","mandatory":false,"url":")" + url + R"(",)" +
           digestField + R"("platform":")" + platform + R"("})";
}

std::string feed(const std::string& items) {
    return R"({"appName":"Halvex","description":"Desktop builds","items":[)" + items + "]}";
}

// Must stay below kDigest, which item uses while this constant is initialised. The macOS item has
// the highest number, 200, but must be ignored; of the Windows items, matched in any letter case,
// 120 beats 118.
const std::string kThreeItems = feed(item("windows", 120, "2.3.0") + "," + item("macos", 200, "9.0.0") + "," +
                                     item("Windows", 118, "2.2.9"));

TEST(UpdateRule, DecidesAgainstTheRunningBuild) {
    // Only the number after the last plus sign is compared with 120: 119 gets an offer, 120 and
    // 121 do not.
    const struct {
        const char* running;
        bool offered;
    } cases[] = {
        {"2.3.0+120", false},
        {"2.3.0+119", true},
        {" 2.3.0+119 ", true},
        {"2.3.0+121", false},
        // No build number: no decision, rather than "2" read as the build.
        {"2.3.0", false},
        {"", false},
        {"2.3.0+beta", false},
        {"2.3.0+-5", false},
        {"1.0+2+119", true}, // the text after the last "+"
    };
    const auto parsed = parseUpdateFeed(kThreeItems);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running);
        const auto offer = updateToOffer(parsed, c.running);
        EXPECT_EQ(offer.has_value(), c.offered);
        if (offer) {
            EXPECT_EQ(offer->version, "2.3.0");
            EXPECT_EQ(offer->sha256, kDigest);
        }
    }
}

TEST(UpdateRule, TheLaterOfEqualItemsWins) {
    // Both items carry number 120, so their order in the feed decides.
    const auto parsed =
        parseUpdateFeed(feed(item("windows", 120, "first") + "," + item("WINDOWS", 120, "second")));
    EXPECT_EQ(chooseUpdateItem(parsed).version, "second");
}

TEST(UpdateRule, AFeedWithoutWindowsItemsFails) {
    const auto parsed = parseUpdateFeed(feed(item("macos", 200, "9.0.0")));
    EXPECT_THROW(chooseUpdateItem(parsed), UpdateFeedError);
    // A feed without a Windows item is an error here too, and not the same as having no update.
    EXPECT_THROW(updateToOffer(parsed, "2.3.0+1"), UpdateFeedError);
}

TEST(UpdateRule, RefusesMalformedFeeds) {
    // Numbers must be JSON integers, so both "120" and 120.5 fail. Plain http fails as well, even
    // for a host name that merely begins with the loopback address.
    const std::string cases[] = {
        "",
        "not json",
        "[]",
        R"({"appName":"Halvex","description":"d"})",
        R"({"appName":1,"description":"d","items":[]})",
        feed(
            R"({"version":"2.3.0","shortVersion":"120","changes":[],"date":"","mandatory":false,"url":"https://a.example","sha256":")" +
            kDigest + R"(","platform":"windows"})"),
        feed(
            R"({"version":"2.3.0","shortVersion":120.5,"changes":[],"date":"","mandatory":false,"url":"https://a.example","sha256":")" +
            kDigest + R"(","platform":"windows"})"),
        feed(item("windows", 120, "2.3.0", "http://updates.example.com/2.3.0")),
        feed(item("windows", 120, "2.3.0", "file:///tmp/payload")),
        feed(item("windows", 120, "2.3.0", "http://127.0.0.1.evil.example/x")),
        std::string(kMaxFeedBytes + 1, ' '),
    };
    for (const auto& text : cases) {
        // Cut short because the last case is longer than kMaxFeedBytes.
        SCOPED_TRACE(text.substr(0, 120));
        EXPECT_THROW(parseUpdateFeed(text), UpdateFeedError);
    }
    // Plain http is accepted for the loopback address itself, with a port.
    EXPECT_NO_THROW(parseUpdateFeed(feed(item("windows", 1, "x", "http://127.0.0.1:55090/updates/x"))));
}

TEST(UpdateRule, RefusesAnItemWithoutAWellFormedDigest) {
    const std::string url = "https://updates.example.com/2.3.0";
    // The last two rows keep the length at 64, as in 32 + 1 + 31 with the blank, so a length check
    // alone would let them pass.
    const struct {
        const char* name;
        std::string digestField;
    } cases[] = {
        {"missing", ""},
        {"empty", R"("sha256":"",)"},
        {"not text", R"("sha256":12,)"},
        {"one digit short", R"("sha256":")" + kDigest.substr(1) + R"(",)"},
        {"one digit long", R"("sha256":")" + kDigest + R"(0",)"},
        {"not hex", R"("sha256":")" + kDigest.substr(1) + R"(g",)"},
        {"blank inside", R"("sha256":")" + kDigest.substr(0, 32) + " " + kDigest.substr(33) + R"(",)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One good item beside it does not save the feed.
        EXPECT_THROW(parseUpdateFeed(feed(item("windows", 120, "2.3.0") + "," +
                                          item("windows", 121, "2.3.1", url, c.digestField))),
                     UpdateFeedError);
    }
    std::string upper = kDigest;
    for (char& ch : upper) {
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    const auto parsed =
        parseUpdateFeed(feed(item("windows", 120, "2.3.0", url, R"("sha256":")" + upper + R"(",)")));
    // An upper-case digest is accepted but stored in lower case, so later comparisons need not
    // care about case.
    EXPECT_EQ(parsed.items.at(0).sha256, kDigest);
}

TEST(VersionLabel, NamesTheBuildForBetaTestersOnly) {
    EXPECT_EQ(versionLabel("2.3.0", "412", true), "Version 2.3.0 (build 412)");
    EXPECT_EQ(versionLabel("2.3.0", "412", false), "Version 2.3.0");
    // An empty build number drops the brackets even for a beta tester.
    EXPECT_EQ(versionLabel("2.3.0", "", true), "Version 2.3.0");
    EXPECT_EQ(versionLabel("", "", false), "Version ");
}

TEST(DownloadProgressText, ShowsPercentAndMegabytes) {
    // Sizes come in kilobytes: 10240 / 1024 is 10.00 MB. The percentage comes from the fraction
    // alone and is cut off, not rounded, so 0.456 gives 45 and 0.999 stays at 99.
    EXPECT_EQ(downloadProgressText(0.456, 10'240, 51'200), "45% (10.00 MB / 50.00 MB)");
    EXPECT_EQ(downloadProgressText(0.999, 51'149, 51'200), "99% (49.95 MB / 50.00 MB)");
    // Fractions outside 0 to 1 are clamped, and a total of 0 is allowed.
    EXPECT_EQ(downloadProgressText(1.7, 0, 0), "100% (0.00 MB / 0.00 MB)");
    EXPECT_EQ(downloadProgressText(-1, 0, 1024), "0% (0.00 MB / 1.00 MB)");
}

} // namespace
} // namespace halvex::shell

/*
 * Covers requests to a GraphQL service, the reading of its answers and the parsing of a feature
 * flag list. The operation name taken from a document goes into the request body and starts the
 * cache key. Answer failures come back as error texts inside a result, whereas a flag list of the
 * wrong shape throws.
 */
#include "cloud/backend_error.h"
#include "cloud/feature_flags.h"
#include "cloud/graphql_request.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

using nlohmann::json;

TEST(GraphQLRequest, OperationNames) {
    EXPECT_EQ(operationNameOf("query Cars { cars { id } }"), "Cars");
    // A leading comment and blanks are skipped, and the name ends at the bracket that opens the
    // variables.
    EXPECT_EQ(operationNameOf("  # cached for a day\n query bannerPromos($n: Int) { x }"), "bannerPromos");
    // The short form, a query without a name and a subscription all give empty text, not an error.
    EXPECT_EQ(operationNameOf("{ cars { id } }"), "");
    EXPECT_EQ(operationNameOf("query { cars { id } }"), "");
    EXPECT_EQ(operationNameOf("subscription S { x }"), "");
}

TEST(GraphQLRequest, BodyAndCacheKey) {
    const GraphQLRequest leagues{"query Leagues($first: Int) { leagues(first: $first) { id } }",
                                 {{"first", 10}}};
    EXPECT_EQ(
        requestBody(leagues),
        (json{{"query", leagues.document}, {"operationName", "Leagues"}, {"variables", {{"first", 10}}}}));
    // With no operation name and null variables, both keys are left out rather than sent empty.
    EXPECT_EQ(requestBody({"{ x }", nullptr}), (json{{"query", "{ x }"}}));

    const std::string key = cacheKeyOf(leagues);
    EXPECT_TRUE(key.starts_with("Leagues:")) << key;
    // An equal request built separately must give the same key, or a cached answer would never be
    // found again.
    EXPECT_EQ(cacheKeyOf({leagues.document, {{"first", 10}}}), key);
    EXPECT_NE(cacheKeyOf({leagues.document, {{"first", 11}}}), key);
    // The document counts as written: one trailing space already makes another key.
    EXPECT_NE(cacheKeyOf({leagues.document + " ", {{"first", 10}}}), key);
}

TEST(GraphQLRequest, Answers) {
    const GraphQLResult good = readGraphQLAnswer(200, R"({"data":{"cars":[]}})");
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.data, (json{{"cars", json::array()}}));

    struct Case {
        int status;
        std::string body;
        std::string firstError;
    };
    // Any reported error fails the whole answer, and data that came with it is dropped, as the
    // "partial" case shows. For 502 the status is reported, not the fact that the empty body isn't
    // JSON.
    const Case failures[] = {
        {200, R"({"data":null,"errors":[{"message":"Unknown field"}]})", "Unknown field"},
        {200, R"({"data":{"cars":[]},"errors":[{"message":"partial"}]})", "partial"},
        {200, "<html>", "the content service's answer is not a JSON object"},
        {200, R"({"data":[]})", "the content service's answer has no data"},
        {502, "", "the content service answered with status 502"},
    };
    for (const Case& c : failures) {
        const GraphQLResult r = readGraphQLAnswer(c.status, c.body);
        EXPECT_FALSE(r.ok()) << c.body;
        // Leaves the test before front() is called on an empty list.
        ASSERT_FALSE(r.errors.empty()) << c.body;
        EXPECT_EQ(r.errors.front(), c.firstError);
        EXPECT_TRUE(r.data.is_null());
    }
}

TEST(FeatureFlags, ParsesTheListAndSkipsEntriesWithoutAName) {
    const json answer = json::parse(R"([
        {"feature": {"name": "app_minimum_version", "type": "STANDARD"}, "enabled": true, "feature_state_value": "332"},
        {"feature": {"name": "app_minimum_version_ios"}, "enabled": "yes"},
        {"feature": {}, "enabled": true},
        7
    ])");
    const std::vector<FeatureFlag> flags = parseFlagList(answer);
    // Four entries go in: the one without a name and the bare 7 are skipped without an error.
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0], (FeatureFlag{"app_minimum_version", true, "332"}));
    // The text "yes" is not the boolean true, so the flag stays off, and a missing value reads as
    // null.
    EXPECT_EQ(flags[1], (FeatureFlag{"app_minimum_version_ios", false, nullptr}));
    // A bad entry is tolerated, but the top level has to be a list.
    EXPECT_THROW(parseFlagList(json::object()), BackendError);
    EXPECT_EQ(seedFlags({"a"}), (std::vector<FeatureFlag>{{"a", false, nullptr}}));
}

} // namespace
} // namespace halvex::cloud

/*
 * Fixes the text form of table queries in both directions. A TableQuery collects filters and
 * orderings through chained calls, and queryItems turns it into name and value pairs, throwing on
 * unacceptable names. filterOperand writes one filter's value, and parseFilter, parseOrdering and
 * parseColumnList read such texts back, returning an empty optional on bad input instead of
 * throwing.
 */
#include "cloud/rest_query.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

using nlohmann::json;

TEST(RestQuery, LeaderboardQueryParameters) {
    TableQuery q;
    q.table = "leaderboard_laps";
    q.where("game_id", FilterOperator::eq, "f125")
        .where("track_ordinal", FilterOperator::eq, 3)
        .where("is_banned", FilterOperator::eq, false)
        .where("username", FilterOperator::ilike, "%bob%")
        .orderBy("lap_time", true, false);
    q.limit = 200;
    // With no columns set the query selects "*". The two flags of orderBy, true and false, come
    // out as "asc" and "nullslast".
    const QueryItems expected{
        {"select", "*"},           {"game_id", "eq.f125"},      {"track_ordinal", "eq.3"},
        {"is_banned", "eq.false"}, {"username", "ilike.%bob%"}, {"order", "lap_time.asc.nullslast"},
        {"limit", "200"}};
    EXPECT_EQ(queryItems(q), expected);
}

TEST(RestQuery, OperandsRoundTripThroughTheParser) {
    struct Case {
        Filter filter;
        std::string text;
        std::vector<std::string> list;
    };
    // A list item holding a comma or a quote, or holding nothing, is quoted so that it can be
    // split again. Numbers are written bare and come back as text, so 1 returns as "1".
    const Case cases[] = {
        {{"c", FilterOperator::neq, "a.b"}, "neq.a.b", {}},
        {{"c", FilterOperator::gte, 61.5}, "gte.61.5", {}},
        {{"c", FilterOperator::is, nullptr}, "is.null", {}},
        {{"c", FilterOperator::is, true}, "is.true", {}},
        {{"c", FilterOperator::in, json::array({1, 2})}, "in.(1,2)", {"1", "2"}},
        {{"c", FilterOperator::in, json::array({"a,b", "say \"hi\"", ""})},
         R"(in.("a,b","say \"hi\"",""))",
         {"a,b", "say \"hi\"", ""}},
    };
    for (const Case& c : cases) {
        const std::string text = filterOperand(c.filter);
        EXPECT_EQ(text, c.text);
        const auto parsed = parseFilter(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->op, c.filter.op);
        if (c.filter.op == FilterOperator::in) {
            EXPECT_EQ(parsed->list, c.list);
        }
    }
    EXPECT_EQ(parseFilter("not.eq.x")->negated, true);
    // The operand runs from the first dot after the operator to the end, so further dots belong to
    // the value.
    EXPECT_EQ(parseFilter("eq.x.y")->operand, "x.y");
}

TEST(RestQuery, RefusesNamesThatAreNotPlainAndBadOperands) {
    const auto withColumn = [](std::string column) {
        TableQuery q;
        q.table = "shared_laps";
        q.where(std::move(column), FilterOperator::eq, 1);
        return q;
    };
    EXPECT_THROW(queryItems(withColumn("game_id&select=*")), std::invalid_argument);
    EXPECT_THROW(queryItems(withColumn("1st")), std::invalid_argument);
    EXPECT_THROW(queryItems(withColumn("")), std::invalid_argument);
    TableQuery badTable;
    // The table name is checked too, although it does not appear among the query items.
    badTable.table = "shared_laps/../users";
    EXPECT_THROW(queryItems(badTable), std::invalid_argument);
    TableQuery badColumns;
    badColumns.table = "shared_laps";
    badColumns.columns = "id,storage_path(*)";
    EXPECT_THROW(queryItems(badColumns), std::invalid_argument);
    // The operator "is" takes a JSON null or boolean. The string "null" would give the same text
    // but is refused.
    EXPECT_THROW(filterOperand({"c", FilterOperator::is, "null"}), std::invalid_argument);
    EXPECT_THROW(filterOperand({"c", FilterOperator::in, 3}), std::invalid_argument);
    EXPECT_THROW(filterOperand({"c", FilterOperator::eq, json::object()}), std::invalid_argument);

    // These fail in turn for a missing operand, an unknown operator, a word "is" does not know, a
    // list without parentheses and a quote left open.
    for (const char* text : {"eq", "equals.x", "is.maybe", "in.1,2", R"(in.("open)"}) {
        EXPECT_FALSE(parseFilter(text)) << text;
    }
}

TEST(RestQuery, OrderingAndColumnLists) {
    // A missing direction means ascending. A missing nulls rule stays nullopt, which differs from
    // the false that "nullslast" gives.
    const auto order = parseOrdering("lap_time.asc.nullslast,car_name.desc,track_ordinal");
    ASSERT_TRUE(order);
    const std::vector<Ordering> expected{
        {"lap_time", true, false}, {"car_name", false, std::nullopt}, {"track_ordinal", true, std::nullopt}};
    EXPECT_EQ(*order, expected);
    EXPECT_FALSE(parseOrdering("lap_time.sideways"));
    EXPECT_FALSE(parseOrdering("lap time.asc"));

    // An empty list is a successful result meaning every column, whereas empty text is a failure.
    // Callers must test the optional before looking at the list's size.
    EXPECT_EQ(parseColumnList("*"), std::vector<std::string>{});
    EXPECT_EQ(parseColumnList("track_ordinal,track_name"),
              (std::vector<std::string>{"track_ordinal", "track_name"}));
    EXPECT_FALSE(parseColumnList("a,,b"));
    EXPECT_FALSE(parseColumnList(""));
}

} // namespace
} // namespace halvex::cloud

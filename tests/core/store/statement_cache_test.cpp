#include "store/statement_cache.h"

#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace halvex::store {
namespace {

// A query run again inside its own use (a read within a read of the same
// kind) gets a statement of its own, so neither use disturbs the other's
// rows; the kept statement comes back reset and unbound.
TEST(StatementCache, AQueryRunInsideItsOwnUseGetsAStatementOfItsOwn) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE t(k INTEGER, v INTEGER); "
            "INSERT INTO t VALUES (1, 10), (1, 11), (2, 20), (2, 21), (2, 22)");
    StatementCache cache(db);
    const auto sql = [] { return std::string("SELECT v FROM t WHERE k = ? ORDER BY v"); };

    std::vector<int> outer;
    std::vector<int> inner;
    {
        auto ones = cache.lend(Query::lapIdsOfSession, sql);
        ones->bind(1, 1);
        while (ones->executeStep()) {
            outer.push_back(ones->getColumn(0).getInt());
            auto twos = cache.lend(Query::lapIdsOfSession, sql);
            twos->bind(1, 2);
            while (twos->executeStep()) {
                inner.push_back(twos->getColumn(0).getInt());
            }
        }
    }
    EXPECT_EQ(outer, (std::vector<int>{10, 11}));
    EXPECT_EQ(inner, (std::vector<int>{20, 21, 22, 20, 21, 22}));

    auto again = cache.lend(Query::lapIdsOfSession, sql);
    EXPECT_FALSE(again->executeStep()) << "the last use's value is still bound";
    again->reset();
    again->bind(1, 2);
    ASSERT_TRUE(again->executeStep());
    EXPECT_EQ(again->getColumn(0).getInt(), 20);
}

} // namespace
} // namespace halvex::store

#pragma once

// The prepared statements of one connection's frequent queries: each is
// compiled the first time the connection runs it and kept, so a lap read or
// a lap write binds and steps a ready statement instead of building its SQL
// and compiling it again at every call.
//
// A statement is lent for one use (a Lease) and taken back reset, with its
// parameters cleared: a read that has ended keeps no read transaction open
// on the file (the lap writer's commits would stay unseen and the WAL could
// not be checkpointed), and no buffer bound without a copy outlives its call.
// A query asked for while its statement is still lent (the same query inside
// its own use) gets a statement of its own for that one use.
//
// The cache belongs to its connection (Database) and follows its rule: one
// thread at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::store {

enum class Query : std::uint8_t {
    readBegin,
    readCommit,
    writeBegin,
    writeCommit,
    writeRollback,
    sessionById,
    lapIdsOfSession,
    sessionUpsert,
    sessionUpdateKeepingName,
    sessionRename,
    lapById,
    lapsOfSession,
    lapUpsert,
    lapLinked,
    lapLinksTail,
    lapLinkInsert,
    count,
};

class StatementCache {
public:
    explicit StatementCache(SQLite::Database& db)
        : db_(db) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    class Lease {
    public:
        Lease(Lease&& other) noexcept
            : statement_(other.statement_)
            , lent_(other.lent_)
            , own_(std::move(other.own_)) {
            other.statement_ = nullptr;
            other.lent_ = nullptr;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        SQLite::Statement& operator*() const { return *statement_; }
        SQLite::Statement* operator->() const { return statement_; }

    private:
        friend class StatementCache;
        Lease(SQLite::Statement& statement, bool* lent, std::unique_ptr<SQLite::Statement> own)
            : statement_(&statement)
            , lent_(lent)
            , own_(std::move(own)) {}

        SQLite::Statement* statement_;
        bool* lent_; // the slot's flag; none for a statement of its own
        std::unique_ptr<SQLite::Statement> own_;
    };

    // The query's statement, ready to bind; `makeSql` gives its SQL and is
    // called only when the statement is compiled. Throws SQLite::Exception
    // when the SQL does not compile.
    template <typename MakeSql>
    Lease lend(Query query, MakeSql&& makeSql) {
        Slot& slot = slots_[static_cast<std::size_t>(query)];
        if (slot.lent) {
            auto own = std::make_unique<SQLite::Statement>(db_, makeSql());
            SQLite::Statement& statement = *own;
            return Lease(statement, nullptr, std::move(own));
        }
        if (!slot.statement) {
            slot.statement = std::make_unique<SQLite::Statement>(db_, makeSql());
        }
        slot.lent = true;
        return Lease(*slot.statement, &slot.lent, nullptr);
    }

private:
    struct Slot {
        std::unique_ptr<SQLite::Statement> statement;
        bool lent = false;
    };

    SQLite::Database& db_;
    std::array<Slot, static_cast<std::size_t>(Query::count)> slots_{};
};

} // namespace halvex::store

// Laps killed with SIGKILL at random moments: a recording whose every lap
// that had committed is in the database afterwards, the hand-off of kept
// laps at an open, after which each lap is in the database or in one whole
// recovery file, and a recording whose laps wait behind a lock another
// connection holds, whose every lap on disk is stored by the next start.
// Each time the file is sound: its pages and its session-lap links.
//
// The moments follow a random seed, printed at the start; HALVEX_KILL_SEED
// gives one to run a failing sequence again.

#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/schema.h"
#include "support/failing_crash_reporter.h"
#include "support/temp_folder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvex::store {
namespace {

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Child startChild(const std::vector<std::string>& arguments) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv{const_cast<char*>(HALVEX_KILL_CHILD)};
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(HALVEX_KILL_CHILD, argv.data());
        _exit(127);
    }
    close(fds[1]);
    return {pid, fdopen(fds[0], "r")};
}

std::uint32_t seed() {
    if (const char* given = std::getenv("HALVEX_KILL_SEED"); given != nullptr && given[0] != '\0') {
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
}

// Reads lines "<word> <id>" until `count` were read or the child's output
// ends; every id goes into `ids`. False when the child ended first.
bool readLines(FILE* out, const char* word, int count, std::set<std::string>& ids) {
    char line[160];
    for (int seen = 0; seen < count; ++seen) {
        if (std::fgets(line, sizeof line, out) == nullptr) {
            return false;
        }
        const std::string text(line);
        EXPECT_EQ(text.rfind(word, 0), 0u) << text;
        ids.insert(text.substr(std::string(word).size() + 1, 24));
    }
    return true;
}

// Kills the child once it has said `count` lines after "ready"; what it said
// before it died counts as done too.
void killAfter(Child& child, const char* word, int count, std::set<std::string>& done) {
    char line[160];
    ASSERT_NE(std::fgets(line, sizeof line, child.out), nullptr) << "the child did not start";
    ASSERT_EQ(std::string(line), "ready\n") << "killed only once the database is open";
    (void)readLines(child.out, word, count, done);
    kill(child.pid, SIGKILL);
    while (std::fgets(line, sizeof line, child.out) != nullptr) {
        if (std::string(line).rfind(word, 0) == 0) {
            done.insert(std::string(line).substr(std::string(word).size() + 1, 24));
        }
    }
    std::fclose(child.out);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
}

// The file's pages and its session-lap links: no link to a missing session
// or lap, no lap of a session without its link, positions 0..n-1.
void expectSound(Database& reader) {
    auto& db = reader.connection();
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    const std::string links = "\"" + std::string(kSessionLapsTable) + "\"";
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM " + links +
                            " l WHERE NOT EXISTS (SELECT 1 FROM \"FMLap\" f WHERE f.\"_id\" = l.\"lap_id\")")
                  .getInt(),
              0)
        << "a link to a missing lap";
    EXPECT_EQ(db.execAndGet(
                    "SELECT COUNT(*) FROM " + links +
                    " l WHERE NOT EXISTS (SELECT 1 FROM \"FMSession\" s WHERE s.\"_id\" = l.\"session_id\")")
                  .getInt(),
              0)
        << "a link to a missing session";
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM \"FMLap\" f WHERE f.\"session\" IS NOT NULL AND NOT EXISTS "
                            "(SELECT 1 FROM " +
                            links + " l WHERE l.\"lap_id\" = f.\"_id\")")
                  .getInt(),
              0)
        << "a lap of a session without its link";
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM (SELECT \"session_id\" FROM " + links +
                            " GROUP BY \"session_id\" HAVING MAX(\"position\") != COUNT(*) - 1)")
                  .getInt(),
              0)
        << "positions with a gap";
}

TEST(LapWriterKill, EveryCommittedLapSurvivesASigkillAtARandomMoment) {
    const std::uint32_t chosen = seed();
    std::cout << "kill seed " << chosen << " (HALVEX_KILL_SEED to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(chosen));
    test_support::TempFolder folder;
    const auto db = folder.path() / "halvex.sqlite";
    std::mt19937 random(chosen);
    std::uniform_int_distribution<int> laps(0, 5);
    std::set<std::string> committed;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = startChild({db.string()});
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(child.out, nullptr);
        // Killed after a random number of committed laps: at once, or while
        // the next lap's transaction may be under way.
        killAfter(child, "committed", laps(random), committed);

        Database reader(db, test_support::failOnReportShared());
        for (const auto& id : committed) {
            const auto lapId = model::ObjectId::fromHex(id);
            ASSERT_TRUE(lapId) << id;
            const auto lap = reader.lap(*lapId);
            ASSERT_TRUE(lap) << "committed lap " << id << " is missing";
            EXPECT_EQ(lap->data.size(), 200u);
        }
        expectSound(reader);
    }
    EXPECT_FALSE(committed.empty());
}

// The hand-off of kept laps into the database, killed at random moments:
// every lap is in the database or in one whole recovery file (a lap in both
// is not stored twice), and once a hand-off runs to its end every lap is
// stored once, in order, and no file is left.
TEST(LapWriterKill, NoKeptLapIsLostWhenTheHandOffIsKilled) {
    const std::uint32_t chosen = seed();
    std::cout << "kill seed " << chosen << " (HALVEX_KILL_SEED to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(chosen));
    test_support::TempFolder folder;
    const auto db = folder.path() / "halvex.sqlite";
    const auto recovery = folder.path() / "lap_recovery";
    const model::Timestamp day{std::chrono::milliseconds(1'773'500'000'000)};
    const model::FMSession session(model::ObjectId::generate(), "user-7", day, day, "race",
                                   "forzaMotorsport");
    std::vector<std::string> ids;
    for (std::int64_t number = 1; number <= 24; ++number) {
        model::LapJob job;
        job.databasePath = db;
        job.session = session;
        job.isFirstLap = number == 1;
        model::FMLap lap(model::ObjectId::generate(), "user-7", day, "forzaMotorsport");
        lap.lapNumber = number;
        lap.lapTime = 100.0;
        job.lap = lap;
        for (int p = 0; p < 100; ++p) {
            job.packetSizes.push_back(331);
            job.packetBytes.insert(job.packetBytes.end(), 331, static_cast<std::uint8_t>(number));
        }
        ids.push_back(lap.id.toHex());
        keepLapJob(recovery, job, {.sentAtMs = 1000, .sequence = static_cast<std::uint64_t>(number)});
    }
    std::mt19937 random(chosen);
    std::uniform_int_distribution<int> stores(0, 3);
    std::set<std::string> stored;
    for (int round = 0; round < 8 && !keptLapFiles(recovery).empty(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = startChild({"--recover", db.string(), recovery.string()});
        ASSERT_GT(child.pid, 0);
        killAfter(child, "stored", stores(random), stored);

        std::map<std::string, int> inFiles;
        for (const auto& file : keptLapFiles(recovery)) {
            const auto job = readKeptLapJob(file); // whole, or this throws
            ++inFiles[job.lap->id.toHex()];
        }
        Database reader(db, test_support::failOnReportShared());
        for (const auto& id : ids) {
            const bool inDatabase = reader.lap(*model::ObjectId::fromHex(id), Packets::skip).has_value();
            EXPECT_TRUE(inDatabase || inFiles[id] == 1) << "lap " << id << " is lost";
            EXPECT_LE(inFiles[id], 1) << "lap " << id << " is in two files";
        }
        expectSound(reader);
    }
    Database reopened(db, test_support::failOnReportShared());
    storeKeptLaps(reopened, recovery);
    EXPECT_TRUE(keptLapFiles(recovery).empty());
    const auto laps = reopened.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), ids.size());
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].id.toHex(), ids[i]) << "stored once, in order";
        EXPECT_EQ(laps[i].data.size(), 100u);
    }
    expectSound(reopened);
}

// Reads the child's lines until `enough` says so or its output ends; gives
// false at the end.
bool readUntil(Child& child, const std::function<bool(const std::string&)>& enough) {
    char line[160];
    while (std::fgets(line, sizeof line, child.out) != nullptr) {
        if (enough(std::string(line))) {
            return true;
        }
    }
    return false;
}

// The laps of a recording meet a lock another connection holds all along:
// the child is killed once it has told that laps wait and then at a random
// moment while more laps arrive. Every lap it had sent before it told the
// wait, and every lap it said was on disk, is in exactly one whole recovery
// file, and none in the database. The next start stores them all once, in
// order: at once when the lock has gone, or while it runs once the lock goes.
TEST(LapWriterKill, LapsWaitingBehindAHeldLockSurviveASigkillAndTheNextStartStoresThem) {
    const std::uint32_t chosen = seed();
    std::cout << "kill seed " << chosen << " (HALVEX_KILL_SEED to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(chosen));
    test_support::TempFolder folder;
    const auto db = folder.path() / "halvex.sqlite";
    const auto recovery = folder.path() / "lap_recovery";
    { Database created(db, test_support::failOnReportShared()); }
    std::mt19937 random(chosen);
    std::uniform_int_distribution<int> moreLaps(0, 6);
    std::size_t storedInAll = 0;

    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto holder = std::make_unique<SQLite::Database>(db.string(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN IMMEDIATE");
        Child child = startChild({"--held", db.string(), recovery.string()});
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(child.out, nullptr);
        std::set<std::string> said;
        const auto keptLine = [&said](const std::string& line) {
            if (line.rfind("kept ", 0) == 0) {
                said.insert(line.substr(5, 24));
                return true;
            }
            return false;
        };
        ASSERT_TRUE(readUntil(child, [](const std::string& line) { return line == "ready\n"; }));
        ASSERT_TRUE(readUntil(child, [&](const std::string& line) {
            keptLine(line);
            return line == "waiting\n";
        })) << "the child ended before it told the wait";
        EXPECT_EQ(said.size(), 2u) << "both laps sent before the wait are on disk when it is told";
        for (int more = moreLaps(random); more > 0; --more) {
            ASSERT_TRUE(readUntil(child, keptLine));
        }
        kill(child.pid, SIGKILL);
        readUntil(child, [&](const std::string& line) {
            keptLine(line);
            return false;
        });
        std::fclose(child.out);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);

        std::map<std::string, int> inFiles;
        std::optional<model::ObjectId> session;
        for (const auto& file : keptLapFiles(recovery)) {
            const auto job = readKeptLapJob(file); // whole, or this throws
            ++inFiles[job.lap->id.toHex()];
            session = job.session.id;
        }
        for (const auto& id : said) {
            EXPECT_EQ(inFiles[id], 1) << "lap " << id << " said to be on disk";
        }
        for (const auto& [id, count] : inFiles) {
            EXPECT_EQ(count, 1) << "lap " << id << " is in two files";
        }
        ASSERT_TRUE(session);

        Child next = startChild({"--store-kept", db.string(), recovery.string()});
        ASSERT_GT(next.pid, 0);
        ASSERT_TRUE(readUntil(next, [](const std::string& line) { return line == "ready\n"; }));
        if (round % 2 == 0) {
            holder.reset();
        } else {
            ASSERT_TRUE(readUntil(next, [](const std::string& line) { return line == "waiting\n"; }));
            holder.reset();
        }
        std::string storedLine;
        ASSERT_TRUE(readUntil(next, [&](const std::string& line) {
            storedLine = line;
            return line.rfind("stored ", 0) == 0;
        }));
        EXPECT_EQ(storedLine, "stored " + std::to_string(inFiles.size()) + "\n");
        std::fclose(next.out);
        ASSERT_EQ(waitpid(next.pid, &status, 0), next.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        EXPECT_TRUE(keptLapFiles(recovery).empty());
        Database reader(db, test_support::failOnReportShared());
        const auto laps = reader.lapsOfSession(*session);
        ASSERT_EQ(laps.size(), inFiles.size());
        for (std::size_t i = 0; i < laps.size(); ++i) {
            EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1)) << "stored once, in order";
            EXPECT_EQ(inFiles.count(laps[i].id.toHex()), 1u);
            EXPECT_EQ(laps[i].data.size(), 200u);
        }
        storedInAll += laps.size();
        EXPECT_EQ(static_cast<std::size_t>(
                      reader.connection().execAndGet("SELECT COUNT(*) FROM \"FMLap\"").getInt()),
                  storedInAll);
        expectSound(reader);
    }
}

} // namespace
} // namespace halvex::store

// A recording killed with SIGKILL at random moments: every lap whose job had
// committed is in the database afterwards, and the file is sound.

#include "store/database.h"
#include "support/failing_crash_reporter.h"
#include "support/temp_folder.h"

#include <csignal>
#include <cstdio>
#include <random>
#include <set>
#include <string>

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

Child startChild(const std::filesystem::path& db) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(HALVEX_KILL_CHILD, HALVEX_KILL_CHILD, db.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    return {pid, fdopen(fds[0], "r")};
}

TEST(LapWriterKill, EveryCommittedLapSurvivesASigkillAtARandomMoment) {
    test_support::TempFolder folder;
    const auto db = folder.path() / "halvex.sqlite";
    std::mt19937 random(20260315);
    std::uniform_int_distribution<int> laps(0, 5);
    std::set<std::string> committed;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = startChild(db);
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(child.out, nullptr);
        // Killed after a random number of committed laps: at once, or while
        // the next lap's transaction may be under way.
        const int wanted = laps(random);
        char line[128];
        for (int seen = 0; seen < wanted && std::fgets(line, sizeof line, child.out) != nullptr; ++seen) {
            std::string text(line);
            ASSERT_EQ(text.rfind("committed ", 0), 0u) << text;
            committed.insert(text.substr(10, 24));
        }
        kill(child.pid, SIGKILL);
        // What the child said before it died counts as committed too.
        while (std::fgets(line, sizeof line, child.out) != nullptr) {
            committed.insert(std::string(line).substr(10, 24));
        }
        std::fclose(child.out);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        Database reader(db, test_support::failOnReportShared());
        for (const auto& id : committed) {
            const auto lapId = model::ObjectId::fromHex(id);
            ASSERT_TRUE(lapId) << id;
            const auto lap = reader.lap(*lapId);
            ASSERT_TRUE(lap) << "committed lap " << id << " is missing";
            EXPECT_EQ(lap->data.size(), 200u);
        }
        EXPECT_EQ(reader.connection().execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    EXPECT_FALSE(committed.empty());
}

} // namespace
} // namespace halvex::store

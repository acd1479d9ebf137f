// An analysis screen's job slot under overlapping threads: a worker finishes
// its job and posts the result while the UI side cancels it and starts a
// newer job. Only the newest job's result is ever applied; a cancelled job's
// never is, whichever thread gets there first.

#include "concurrency/start_together.h"
#include "model/job_generations.h"

#include <cstdint>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

// Stands for the queued call to the UI thread: results in the order posted.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, int>> posted;

    void post(std::uint64_t generation, int value) {
        const std::lock_guard lock(mutex);
        posted.emplace_back(generation, value);
    }
};

// The worker's side of a job: a stretch of work that checks its token, then
// the result posted with the job's generation unless it was stopped.
void runJob(const JobTicket& ticket, int value, Mailbox& mailbox) {
    for (int i = 0; i < 2000 && !ticket.stop.stop_requested(); ++i) {
    }
    if (!ticket.stop.stop_requested()) {
        mailbox.post(ticket.generation, value);
    }
}

TEST(JobGenerationsRace, AResultPostedWhileANewerJobStartsIsNeverApplied) {
    for (int round = 0; round < 200; ++round) {
        JobGenerations jobs;
        Mailbox mailbox;
        const JobTicket older = jobs.begin();
        JobTicket newer;
        std::mutex ui; // the UI side is one thread
        test_support::startTogether(2, [&](std::size_t i) {
            if (i == 0) {
                runJob(older, 1, mailbox);
                return;
            }
            const std::lock_guard lock(ui);
            jobs.cancel();
            newer = jobs.begin();
        });
        runJob(newer, 2, mailbox);

        std::vector<int> applied;
        for (const auto& [generation, value] : mailbox.posted) {
            if (jobs.accepts(generation)) {
                applied.push_back(value);
                jobs.finished(generation);
            }
        }
        ASSERT_EQ(applied, std::vector<int>{2}) << "round " << round;
        EXPECT_FALSE(jobs.running());
    }
}

TEST(JobGenerationsRace, ACancelledJobIsNeverAppliedWhateverItsWorkerDoes) {
    for (int round = 0; round < 200; ++round) {
        JobGenerations jobs;
        Mailbox mailbox;
        const JobTicket job = jobs.begin();
        test_support::startTogether(3, [&](std::size_t i) {
            if (i == 2) {
                jobs.cancel();
            } else {
                runJob(job, static_cast<int>(i), mailbox);
            }
        });
        for (const auto& entry : mailbox.posted) {
            EXPECT_FALSE(jobs.accepts(entry.first)) << "round " << round;
        }
    }
}

} // namespace
} // namespace halvex::model

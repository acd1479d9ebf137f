/*
 * Drives DeviceOnlineProbe by hand, without network or clock. The fake resolver keeps the lookup's
 * callback and the fixture keeps the time-out's, so a test decides which of them runs first. The
 * rule under test is that one check gives one answer: the first event decides it, and the later
 * one is ignored. A last test asks the system's own resolver for localhost.
 */
#include "app/shell/device_online_probe.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

class FakeResolver final : public HostResolver {
public:
    void lookup(const QString& host, std::function<void(HostLookupOutcome)> done) override {
        // Throws before anything is stored, so no host and no new callback are left behind.
        if (throwOnLookup) {
            throw std::runtime_error("resolver broke");
        }
        hosts.push_back(host);
        pending = std::move(done);
    }

    // The callback is not cleared after use, so an answer can also be delivered after the probe
    // has given up.
    void answer(HostLookupOutcome outcome) {
        ASSERT_TRUE(pending);
        pending(std::move(outcome));
    }

    bool throwOnLookup = false;
    std::vector<QString> hosts;
    std::function<void(HostLookupOutcome)> pending;
};

class DeviceOnlineProbeTest : public testing::Test {
protected:
    // The timer passed in only notes the delay and the callback; a time-out happens when a test
    // calls timeout_().
    DeviceOnlineProbeTest()
        : probe_(
              "probe.example", resolver_,
              [this](std::chrono::milliseconds delay, std::function<void()> onTimeout) {
                  timeoutDelay_ = delay;
                  timeout_ = std::move(onTimeout);
              },
              reporter_) {}

    void check() {
        probe_.check([this](bool online) { answers_.push_back(online); });
    }

    std::shared_ptr<FakeResolver> resolver_ = std::make_shared<FakeResolver>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::optional<std::chrono::milliseconds> timeoutDelay_;
    std::function<void()> timeout_;
    DeviceOnlineProbe probe_;
    // A list and not a flag, so that a second answer to the same check would show up.
    std::vector<bool> answers_;
};

TEST_F(DeviceOnlineProbeTest, AnswersOnceFromTheLookup) {
    using Failure = HostLookupOutcome::Failure;
    const struct {
        const char* name;
        HostLookupOutcome outcome;
        bool online;
        std::size_t reports;
    } cases[] = {
        {"an address", {{QHostAddress("93.184.215.14")}, Failure::none, {}}, true, 0},
        {"an IPv6 address", {{QHostAddress("2606:2800::1")}, Failure::none, {}}, true, 0},
        {"no address", {{}, Failure::none, {}}, false, 0},
        {"an empty first address", {{QHostAddress(), QHostAddress("1.2.3.4")}, Failure::none, {}}, false, 0},
        {"a failed lookup", {{}, Failure::lookup, "Host not found"}, false, 0},
        {"another failure", {{}, Failure::other, "resolver state broken"}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One probe serves all the cases, so the records of the case before have to go first.
        answers_.clear();
        reporter_->clear();
        check();
        resolver_->answer(c.outcome);
        ASSERT_TRUE(timeout_);
        timeout_(); // the time-out after an answer changes nothing
        EXPECT_EQ(answers_, std::vector<bool>{c.online});
        EXPECT_EQ(reporter_->exceptions().size(), c.reports);
    }
    EXPECT_EQ(resolver_->hosts.back(), "probe.example");
    EXPECT_EQ(timeoutDelay_, 5000ms);
}

TEST_F(DeviceOnlineProbeTest, GivesFalseWhenTheLookupHangsAndIgnoresALateAnswer) {
    check();
    ASSERT_TRUE(timeout_);
    EXPECT_TRUE(answers_.empty());
    timeout_();
    EXPECT_EQ(answers_, std::vector<bool>{false});
    resolver_->answer({{QHostAddress("1.2.3.4")}, HostLookupOutcome::Failure::none, {}});
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_TRUE(reporter_->exceptions().empty());
}

TEST_F(DeviceOnlineProbeTest, ReportsAResolverThatThrows) {
    resolver_->throwOnLookup = true;
    check();
    EXPECT_EQ(answers_, std::vector<bool>{false});
    ASSERT_EQ(reporter_->exceptions().size(), 1u);
    EXPECT_EQ(reporter_->exceptions()[0].what, "resolver broke");
    // The timer was set although the lookup threw; calling an empty std::function here would throw
    // std::bad_function_call.
    timeout_();
    EXPECT_EQ(answers_.size(), 1u);
}

// The system's lookup, for a name every machine resolves locally.
TEST(SystemHostResolver, ResolvesLocalhost) {
    QObject context;
    auto resolver = systemHostResolver(&context);
    std::optional<HostLookupOutcome> outcome;
    QEventLoop loop;
    // Bounds the wait: if no answer comes within 10 s the loop ends, outcome is still empty and
    // the assertion below fails.
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    resolver->lookup("localhost", [&](HostLookupOutcome answer) {
        outcome = std::move(answer);
        loop.quit();
    });
    loop.exec();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, HostLookupOutcome::Failure::none);
    EXPECT_FALSE(outcome->addresses.isEmpty());
}

} // namespace
} // namespace halvex::app

#pragma once

// A crash-report client for tests: records every call instead of sending it.
// Thread-safe, since boxes report failed writes from their writer threads.
//
//     auto reporter = std::make_shared<halvex::test_support::RecordingCrashReporter>();
//     ... hand it to the code under test ...
//     EXPECT_EQ(reporter->preferenceReports("autoRecord"), 1u);

#include "model/crash_reporter.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::test_support {

struct RecordedException {
    std::exception_ptr error;
    std::string what; // the error's what() text
    std::optional<model::CrashContext> context;
};

struct RecordedMessage {
    std::string message;
    model::CrashLevel level = model::CrashLevel::info;
};

class RecordingCrashReporter final : public model::CrashReporter {
public:
    model::CrashEventId captureException(std::exception_ptr error,
                                         std::optional<model::CrashContext> context) override {
        std::lock_guard lock(mutex_);
        exceptions_.push_back({error, model::describeError(error), std::move(context)});
        changed_.notify_all();
        return nextId();
    }

    model::CrashEventId captureMessage(std::string message, model::CrashLevel level) override {
        std::lock_guard lock(mutex_);
        messages_.push_back({std::move(message), level});
        changed_.notify_all();
        return nextId();
    }

    void addBreadcrumb(model::Breadcrumb breadcrumb) override {
        std::lock_guard lock(mutex_);
        breadcrumbs_.push_back(std::move(breadcrumb));
    }

    void setUser(std::optional<model::CrashUser> user) override {
        std::lock_guard lock(mutex_);
        user_ = std::move(user);
    }

    std::vector<RecordedException> exceptions() const {
        std::lock_guard lock(mutex_);
        return exceptions_;
    }
    std::vector<RecordedMessage> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<model::Breadcrumb> breadcrumbs() const {
        std::lock_guard lock(mutex_);
        return breadcrumbs_;
    }
    std::optional<model::CrashUser> user() const {
        std::lock_guard lock(mutex_);
        return user_;
    }

    // Exceptions reported with the context "preference" = {"option": key}.
    std::size_t preferenceReports(std::string_view key) const {
        return reportsWith("preference", "option", key);
    }

    // Exceptions reported with a context `name` whose member `member` is `value`.
    std::size_t reportsWith(std::string_view name, std::string_view member, std::string_view value) const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& e : exceptions_) {
            if (e.context && e.context->name == name && e.context->content.is_object()) {
                const auto it = e.context->content.find(member);
                if (it != e.context->content.end() && it->is_string() && it->get<std::string>() == value) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Exceptions reported without a context.
    std::size_t reportsWithoutContext() const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& e : exceptions_) {
            count += e.context ? 0 : 1;
        }
        return count;
    }

    // For reports made on another thread: true once `count` exceptions have
    // been recorded, false when `timeout` passes first.
    bool waitForExceptions(std::size_t count,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return exceptions_.size() >= count; });
    }

    void clear() {
        std::lock_guard lock(mutex_);
        exceptions_.clear();
        messages_.clear();
        breadcrumbs_.clear();
        user_.reset();
    }

private:
    model::CrashEventId nextId() { return "event-" + std::to_string(++events_); }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<RecordedException> exceptions_;
    std::vector<RecordedMessage> messages_;
    std::vector<model::Breadcrumb> breadcrumbs_;
    std::optional<model::CrashUser> user_;
    std::size_t events_ = 0;
};

} // namespace halvex::test_support

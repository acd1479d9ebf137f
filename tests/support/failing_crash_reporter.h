#pragma once

// A crash-report client for code that must report nothing: every exception
// or message reported through it fails the running test. Breadcrumbs and the
// user scope are allowed. Thread-safe (GoogleTest failures may come from any
// thread).
//
//     auto plans = getStrategy(..., test_support::failOnReport());

#include "model/crash_reporter.h"

#include <gtest/gtest.h>

namespace halvex::test_support {

class FailingCrashReporter final : public model::CrashReporter {
public:
    model::CrashEventId captureException(std::exception_ptr error,
                                         std::optional<model::CrashContext>) override {
        ADD_FAILURE() << "unexpected crash report: " << model::describeError(error);
        return {};
    }
    model::CrashEventId captureMessage(std::string message, model::CrashLevel) override {
        ADD_FAILURE() << "unexpected crash-report message: " << message;
        return {};
    }
    void addBreadcrumb(model::Breadcrumb) override {}
    void setUser(std::optional<model::CrashUser>) override {}
};

inline FailingCrashReporter& failOnReport() {
    static FailingCrashReporter reporter;
    return reporter;
}

inline std::shared_ptr<model::CrashReporter> failOnReportShared() {
    return {std::shared_ptr<model::CrashReporter>{}, &failOnReport()};
}

} // namespace halvex::test_support

#pragma once

// The result of an asynchronous service call, handed to its callback: a value
// or the error that ended the call. Errors keep their type (cloud::AuthError,
// cloud::BackendError, ...) so that callers can tell them apart and report
// them as they are.

#include "model/crash_reporter.h"

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace halvex::app {

template <class T>
class Outcome {
public:
    static Outcome success(T value) {
        Outcome o;
        o.value_ = std::move(value);
        return o;
    }
    static Outcome failure(std::exception_ptr error) {
        Outcome o;
        o.error_ = error ? error : std::make_exception_ptr(std::runtime_error("unknown failure"));
        return o;
    }

    bool ok() const { return value_.has_value(); }
    // Only for an outcome that is ok().
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    std::exception_ptr error() const { return error_; }
    std::string errorText() const { return error_ ? model::describeError(error_) : std::string{}; }

    // True when the error is (or derives from) E.
    template <class E>
    bool failedWith() const {
        if (!error_) {
            return false;
        }
        try {
            std::rethrow_exception(error_);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    Outcome() = default;
    std::optional<T> value_;
    std::exception_ptr error_;
};

using Done = std::monostate;

template <class T>
using Callback = std::function<void(Outcome<T>)>;

} // namespace halvex::app

#pragma once

// Errors of the hosted services, as the clients hand them to their callers.
// Callers tell them apart by type: an AuthError is the auth service refusing
// a sign-in, a code exchange, a refresh or a token (the start-up account check
// takes it silently as "signed out"); the others are failures to report.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace halvex::cloud {

enum class BackendErrorKind {
    network,     // no answer: connection refused, time-out, aborted
    http,        // an answer with an error status
    format,      // an answer the client cannot read
    unavailable, // refused before sending: no usable session, or no pending sign-in
};

class BackendError : public std::runtime_error {
public:
    BackendError(BackendErrorKind kind, const std::string& message, int status = 0, std::string code = {})
        : std::runtime_error(message)
        , kind_(kind)
        , status_(status)
        , code_(std::move(code)) {}

    BackendErrorKind kind() const { return kind_; }
    // The HTTP status, 0 when there was no answer.
    int status() const { return status_; }
    // The service's own error code ("invalid_grant", "PGRST301", "42501"), or empty.
    const std::string& code() const { return code_; }

private:
    BackendErrorKind kind_;
    int status_;
    std::string code_;
};

class AuthError : public BackendError {
public:
    using BackendError::BackendError;
};

// A fetch of the feature-flag list that failed on the way (the service's
// own non-200 answers are an empty list, not an error).
class FeatureFlagApiError : public BackendError {
public:
    using BackendError::BackendError;
};

// The error (a BackendError, or an AuthError) for an answer with status
// `status` and body `body`. The backend's services answer errors in three
// JSON forms ({"error", "error_description"}, {"error_code", "msg"},
// {"code", "message"}); anything else keeps the status alone. Auth endpoints
// give an AuthError for a 4xx answer.
std::exception_ptr errorFromAnswer(int status, std::string_view body, bool fromAuthEndpoint);

} // namespace halvex::cloud

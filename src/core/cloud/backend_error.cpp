/*
 * Turns a failed HTTP answer into an exception object that is returned, not thrown. The body is
 * searched for a code and a message under several alternative names, and the status and endpoint
 * then decide the exception type.
 */
#include "cloud/backend_error.h"

#include <nlohmann/json.hpp>

namespace halvex::cloud {
namespace {

std::string textMember(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    // Numeric codes become decimal text, so 400 gives "400"; other kinds give empty text, and the
    // caller tries its next name.
    if (it->is_number_integer()) {
        return std::to_string(it->get<long long>());
    }
    return {};
}

} // namespace

std::exception_ptr errorFromAnswer(int status, std::string_view body, bool fromAuthEndpoint) {
    std::string code;
    std::string message;
    // With exceptions off, a body that is not JSON gives a discarded value, which is not an
    // object, so the fallback message is used.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_object()) {
        for (const char* name : {"error_code", "error", "code"}) {
            code = textMember(parsed, name);
            if (!code.empty()) {
                break;
            }
        }
        for (const char* name : {"error_description", "msg", "message"}) {
            message = textMember(parsed, name);
            if (!message.empty()) {
                break;
            }
        }
    }
    if (message.empty()) {
        message = "the service answered with status " + std::to_string(status);
    }
    // A 5xx from the auth endpoint stays a plain BackendError.
    if (fromAuthEndpoint && status >= 400 && status < 500) {
        return std::make_exception_ptr(AuthError(BackendErrorKind::http, message, status, code));
    }
    return std::make_exception_ptr(BackendError(BackendErrorKind::http, message, status, code));
}

} // namespace halvex::cloud

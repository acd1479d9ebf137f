/*
 * Turns the auth service's JSON into a session, and a session into the text kept between runs. The
 * stored text uses the field names of the token answer, so fromTokenAnswer checks both forms. A
 * missing or unusable field throws BackendError while an answer is read; fromStoredText turns that
 * into an empty optional.
 */
#include "cloud/backend_session.h"

#include "cloud/backend_error.h"

namespace halvex::cloud {
namespace {

[[noreturn]] void unreadable(const std::string& what) {
    throw BackendError(BackendErrorKind::format, "the auth service's answer has no usable " + what);
}

// Gives a shared null for a missing member or a non-object, so lookups can be chained: an answer
// without "user" reaches BackendUser::fromJson as null and fails there on "id".
const nlohmann::json& member(const nlohmann::json& object, const char* name) {
    static const nlohmann::json null;
    if (!object.is_object()) {
        return null;
    }
    const auto it = object.find(name);
    return it == object.end() ? null : *it;
}

std::string requiredText(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = member(object, name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        unreadable(name);
    }
    return value.get<std::string>();
}

} // namespace

BackendUser BackendUser::fromJson(const nlohmann::json& user) {
    BackendUser out;
    out.id = requiredText(user, "id");
    const nlohmann::json& email = member(user, "email");
    if (email.is_string() && !email.get_ref<const std::string&>().empty()) {
        out.email = email.get<std::string>();
    }
    out.userMetadata = member(user, "user_metadata");
    out.appMetadata = member(user, "app_metadata");
    return out;
}

nlohmann::json BackendUser::toJson() const {
    nlohmann::json out = {{"id", id}};
    if (email) {
        out["email"] = *email;
    }
    out["user_metadata"] = userMetadata;
    out["app_metadata"] = appMetadata;
    return out;
}

BackendSession BackendSession::fromTokenAnswer(const nlohmann::json& answer, WallTime now) {
    BackendSession out;
    out.accessToken = requiredText(answer, "access_token");
    out.refreshToken = requiredText(answer, "refresh_token");
    out.user = BackendUser::fromJson(member(answer, "user"));
    const nlohmann::json& expiresAt = member(answer, "expires_at");
    const nlohmann::json& expiresIn = member(answer, "expires_in");
    // An absolute expiry wins over a relative one. With now at 1000 s and only "expires_in": 3600,
    // the session expires at 4600 s. A number with a fraction counts as missing.
    if (expiresAt.is_number_integer()) {
        out.expiresAt = WallTime(std::chrono::seconds(expiresAt.get<long long>()));
    } else if (expiresIn.is_number_integer()) {
        out.expiresAt = std::chrono::time_point_cast<WallTime::duration>(
            now + std::chrono::seconds(expiresIn.get<long long>()));
    } else {
        unreadable("expiry");
    }
    return out;
}

std::string BackendSession::toStoredText() const {
    // Whole seconds are stored, so a restored expiry loses its fraction of a second.
    const auto expires =
        std::chrono::duration_cast<std::chrono::seconds>(expiresAt.time_since_epoch()).count();
    return nlohmann::json{{"access_token", accessToken},
                          {"refresh_token", refreshToken},
                          {"expires_at", expires},
                          {"user", user.toJson()}}
        .dump();
}

std::optional<BackendSession> BackendSession::fromStoredText(std::string_view text) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so fails in requiredText like a missing token.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    try {
        // The epoch can stand in for now because toStoredText writes "expires_at", which is taken
        // first.
        return fromTokenAnswer(stored, WallTime{});
    } catch (const BackendError&) {
        return std::nullopt;
    }
}

} // namespace halvex::cloud

#pragma once

// A signed-in session and its user as the hosted backend's auth service sends
// them, and the form in which the backend client keeps a session in the
// secure store between runs.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::cloud {

using WallTime = std::chrono::system_clock::time_point;

// Tokens are refreshed this long before they expire, so that a request never
// leaves with a token that lapses on the way.
inline constexpr std::chrono::seconds kSessionRefreshMargin{60};

struct BackendUser {
    std::string id;
    std::optional<std::string> email;
    // The user's own metadata ("userName"); null when the backend sent none.
    nlohmann::json userMetadata;
    // Metadata only the backend writes ("oldUserId", "betaTester",
    // "featureBetaTester"); null when the backend sent none.
    nlohmann::json appMetadata;

    // Throws BackendError (format) when `id` is missing or not text.
    static BackendUser fromJson(const nlohmann::json& user);
    nlohmann::json toJson() const;

    bool operator==(const BackendUser&) const = default;
};

struct BackendSession {
    std::string accessToken;
    std::string refreshToken;
    WallTime expiresAt{};
    BackendUser user;

    // The answer of the token endpoint: "access_token", "refresh_token",
    // "user", and "expires_at" (Unix seconds) or else "expires_in" (seconds
    // from `now`). Throws BackendError (format) when any is missing.
    static BackendSession fromTokenAnswer(const nlohmann::json& answer, WallTime now);

    // The stored form, and back; a stored text that does not read gives nothing.
    std::string toStoredText() const;
    static std::optional<BackendSession> fromStoredText(std::string_view text);

    bool isExpired(WallTime now) const { return now >= expiresAt; }
    bool needsRefresh(WallTime now) const { return now + kSessionRefreshMargin >= expiresAt; }

    bool operator==(const BackendSession&) const = default;
};

} // namespace halvex::cloud

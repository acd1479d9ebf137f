/*
 * Builds the app's user from backend metadata, turns it into text entries for the store and back,
 * and applies the offline-window and minimum-build rules. Metadata is read through memberOf, which
 * folds the different forms of absence into a null pointer, so the callers only judge the type.
 * The functions keep no state: the current time and the store reader are passed in, and writing
 * the entries or the returned stamp is left to the caller.
 */
#include "cloud/account_profile.h"

#include <charconv>

namespace halvex::cloud {
namespace {

// The pointer is borrowed from `object` and must not outlive it. A JSON null counts as absent.
const nlohmann::json* memberOf(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<long long> parseInteger(std::string_view text) {
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at the letter and is refused, and a value too
    // large for long long sets the error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The number 1 and the text "true" both count as false here.
bool isTrue(const nlohmann::json& metadata, const char* name) {
    const nlohmann::json* value = memberOf(metadata, name);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

} // namespace

std::optional<std::string> userNameOf(const BackendUser& user) {
    const nlohmann::json* name = memberOf(user.userMetadata, "userName");
    if (name == nullptr) {
        return std::nullopt;
    }
    if (!name->is_string()) {
        throw ProfileError("user metadata userName is not text");
    }
    return name->get<std::string>();
}

std::optional<std::string> migrationSourceOf(const BackendUser& user) {
    const nlohmann::json* oldId = memberOf(user.appMetadata, "oldUserId");
    if (oldId == nullptr) {
        return std::nullopt;
    }
    if (!oldId->is_string()) {
        throw ProfileError("app metadata oldUserId is not text");
    }
    std::string text = oldId->get<std::string>();
    // A former id equal to the current one leaves nothing to migrate.
    if (text.empty() || text == user.id) {
        return std::nullopt;
    }
    return text;
}

model::HXUser userFromBackend(const BackendUser& user, std::optional<std::string> chosenName) {
    model::HXUser out;
    out.userId = user.id;
    out.email = user.email.value_or("");
    // With a chosen name userNameOf is not called, so a malformed "userName" cannot throw.
    out.name = chosenName ? std::move(*chosenName) : userNameOf(user).value_or("");
    try {
        out.oldUserId = migrationSourceOf(user);
    } catch (const ProfileError&) {
        // Only the former id is given up; the rest of the profile is still built.
        out.oldUserId.reset();
    }
    out.betaTester = isTrue(user.appMetadata, "betaTester");
    out.featureBetaTester = isTrue(user.appMetadata, "featureBetaTester");
    return out;
}

std::string epochMillisText(WallTime time) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

StoreEntries profileCacheEntries(const model::HXUser& user, WallTime now) {
    // An absent former id is written as empty text, not left out, so storing the entries replaces
    // an older value; profileFromCache reads the empty text as none.
    return {
        {std::string(kUserIdKey), user.userId},
        {std::string(kOldUserIdKey), user.oldUserId.value_or("")},
        {std::string(kUserEmailKey), user.email},
        {std::string(kUserNameKey), user.name},
        {std::string(kBetaKey), user.betaTester ? "1" : "0"},
        {std::string(kFeatureBetaKey), user.featureBetaTester ? "1" : "0"},
        {std::string(kLastAuthCheckKey), epochMillisText(now)},
    };
}

std::optional<model::HXUser> profileFromCache(const StoreReader& read) {
    const std::optional<std::string> id = read(kUserIdKey);
    if (!id || id->empty()) {
        return std::nullopt;
    }
    model::HXUser user;
    user.userId = *id;
    if (std::optional<std::string> oldId = read(kOldUserIdKey); oldId && !oldId->empty()) {
        user.oldUserId = std::move(*oldId);
    }
    user.email = read(kUserEmailKey).value_or("");
    user.name = read(kUserNameKey).value_or("");
    // A missing key yields an empty optional, which never equals "1", so the flag stays false.
    user.betaTester = read(kBetaKey) == "1";
    user.featureBetaTester = read(kFeatureBetaKey) == "1";
    return user;
}

OfflineWindowCheck checkOfflineWindow(const std::optional<std::string>& lastCheck, WallTime now) {
    if (!lastCheck) {
        return {true, epochMillisText(now)};
    }
    const std::optional<long long> stamp = parseInteger(*lastCheck);
    if (!stamp) {
        return {false, std::nullopt};
    }
    const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Subtracting in floating point keeps an absurd stored value from overflowing.
    const double age = static_cast<double>(nowMs) - static_cast<double>(*stamp);
    const auto limit = static_cast<double>(std::chrono::milliseconds(kOfflineWindow).count());
    // The limit is 86,400,000 ms: with now at 100,000,000, a stamp of 13,600,000 is exactly that
    // old and still within, while 13,599,999 is outside.
    return {age <= limit, std::nullopt};
}

bool isBuildSupported(std::string_view buildNumber, long long minimum) {
    if (buildNumber.empty()) {
        return true;
    }
    // "120" against a minimum of 100 passes, while "1.2" stops at the dot and throws below.
    const std::optional<long long> build = parseInteger(buildNumber);
    if (!build) {
        throw std::invalid_argument("the build number is not an integer: " + std::string(buildNumber));
    }
    return *build >= minimum;
}

} // namespace halvex::cloud

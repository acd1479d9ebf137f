#pragma once

// The account rules of the authentication controller: the app's user built
// from the backend's user, the copy of that profile kept in the secure store,
// the 24-hour window in which the copy is used without rebuilding it, and the
// minimum-build rule of the version gate.

#include "cloud/backend_session.h"
#include "model/value_types.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvex::cloud {

// Profile cache keys in the secure store, in the order they are written. The
// shift-profile observer reads the first two to open the same user's database.
inline constexpr std::string_view kUserIdKey = "hx_user_id";
inline constexpr std::string_view kOldUserIdKey = "hx_old_user_id";
inline constexpr std::string_view kUserEmailKey = "hx_user_email";
inline constexpr std::string_view kUserNameKey = "hx_user_name";
inline constexpr std::string_view kBetaKey = "hx_beta";
inline constexpr std::string_view kFeatureBetaKey = "hx_feature_beta";
inline constexpr std::string_view kLastAuthCheckKey = "hx_last_auth_check";
inline constexpr std::array<std::string_view, 7> kProfileCacheKeys{
    kUserIdKey, kOldUserIdKey, kUserEmailKey, kUserNameKey, kBetaKey, kFeatureBetaKey, kLastAuthCheckKey};

// How long after the last profile refresh the cached profile is used as it is
// (the limit itself included).
inline constexpr std::chrono::hours kOfflineWindow{24};

// Metadata of the wrong kind: a "userName" or "oldUserId" that is not text.
class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// User metadata "userName": nothing when the metadata or the key is absent
// or null. Throws ProfileError for a value that is not text.
std::optional<std::string> userNameOf(const BackendUser& user);

// App metadata "oldUserId" when it is non-empty text that differs from the
// user's id (an id to migrate a database from). Throws ProfileError for a
// value that is not text.
std::optional<std::string> migrationSourceOf(const BackendUser& user);

// The app's user: id, e-mail ("" when none), name (metadata "userName", or
// `chosenName` when given, else ""), former id as migrationSourceOf but never
// failing, and the two beta flags, which only the JSON boolean true sets.
// Throws ProfileError when "userName" is not text and no name is chosen.
model::HXUser userFromBackend(const BackendUser& user, std::optional<std::string> chosenName = std::nullopt);

using StoreEntries = std::vector<std::pair<std::string, std::string>>;
using StoreReader = std::function<std::optional<std::string>(std::string_view key)>;

// Milliseconds since the Unix epoch, in decimal: the form of hx_last_auth_check.
std::string epochMillisText(WallTime time);

// The seven cache entries for `user`, refreshed at `now`, in write order.
StoreEntries profileCacheEntries(const model::HXUser& user, WallTime now);

// The cached profile; nothing when hx_user_id is missing or empty.
std::optional<model::HXUser> profileFromCache(const StoreReader& read);

struct OfflineWindowCheck {
    bool withinWindow = false;
    // Set when the check found no time stored: the time to store now.
    std::optional<std::string> stampToWrite;
};

// hx_last_auth_check missing: within (and stamp it now); not an integer:
// outside; otherwise within when at most 24 hours old.
OfflineWindowCheck checkOfflineWindow(const std::optional<std::string>& lastCheck, WallTime now);

// The version gate's rule: an empty build number is supported; a decimal
// build number is supported when it is at least `minimum`. Throws
// std::invalid_argument for any other text (the gate reports it and passes).
bool isBuildSupported(std::string_view buildNumber, long long minimum = 0);

} // namespace halvex::cloud

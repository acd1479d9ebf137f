#pragma once

// What the username screen checks before and after asking the backend whether
// a name is free. Every rule works on the name trimmed of surrounding white
// space; lengths count characters.

#include <chrono>
#include <cstddef>
#include <string_view>

namespace halvex::cloud {

inline constexpr std::size_t kMinUserNameLength = 3;
inline constexpr std::size_t kMaxUserNameLength = 30;
// A pause in typing this long asks the backend about the text typed.
inline constexpr std::chrono::milliseconds kUserNameCheckDelay{500};

enum class UserNameLength { ok, required, tooShort, tooLong };

// The length rules, in the screen's order: empty, fewer than 3, more than 30.
UserNameLength checkUserNameLength(std::string_view name);

// Whether a name is long enough to be worth an availability request. A name
// longer than the maximum is still asked about while typing (the answer shows
// whether it is taken); only submitting refuses it.
bool wantsAvailabilityCheck(std::string_view name);

} // namespace halvex::cloud

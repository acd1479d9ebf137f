/*
 * Classifies a typed user name by its trimmed length in code points, so surrounding spaces neither
 * help a short name nor make a long one fail.
 */
#include "cloud/user_name_rules.h"

#include "cloud/text_rules.h"

namespace halvex::cloud {

UserNameLength checkUserNameLength(std::string_view name) {
    const std::size_t length = characterCount(trimWhitespace(name));
    // A name of nothing but white space trims to empty and lands here, not in tooShort.
    if (length == 0) {
        return UserNameLength::required;
    }
    if (length < kMinUserNameLength) {
        return UserNameLength::tooShort;
    }
    if (length > kMaxUserNameLength) {
        return UserNameLength::tooLong;
    }
    return UserNameLength::ok;
}

bool wantsAvailabilityCheck(std::string_view name) {
    return characterCount(trimWhitespace(name)) >= kMinUserNameLength;
}

} // namespace halvex::cloud

#pragma once

// The desktop self-updater's feed and the rule that decides whether the
// running program is behind it.
//
// The feed is a JSON document: {"appName", "description", "items": [{"version",
// "shortVersion", "changes", "date", "mandatory", "url", "sha256",
// "platform"}]}, "sha256" being the archive's SHA-256 in 64 hex digits. Only
// Windows items count; of them the greatest shortVersion wins, the later item
// on a tie. The running program's number is the build number after the last
// "+" of its version text ("2.3.0+120" is 120). A version text that carries no
// build number gives no decision at all, never an update (a plain "2.3.0"
// would otherwise read as 2 and be behind every feed), and the rule never
// offers an item at or below the running build.
//
// The feed is outside input: it is checked whole before anything is taken
// from it, and an item's url is taken only as https (or http on loopback, the
// local stand-in). The feed names where files lie and nothing else; nothing
// downloaded is run from this rule.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::shell {

class UpdateFeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UpdateItem {
    std::string version; // shown to the user
    std::int64_t shortVersion = 0;
    std::vector<std::string> changes;
    std::string date;
    bool mandatory = false;
    std::string url;
    std::string sha256; // the archive's digest, 64 lower-case hex digits
    std::string platform;

    bool operator==(const UpdateItem&) const = default;
};

struct UpdateFeed {
    std::string appName;
    std::string description;
    std::vector<UpdateItem> items;
};

// The most bytes a feed document may have.
inline constexpr std::size_t kMaxFeedBytes = 1 << 20;

// Throws UpdateFeedError on text that is not such a document: not JSON, too
// large, a missing or wrongly typed field, an item url that is not https
// (http only on 127.0.0.1 or localhost), or an item whose sha256 is not 64 hex
// digits.
UpdateFeed parseUpdateFeed(std::string_view text);

// The Windows item with the greatest shortVersion (the later one on a tie);
// throws UpdateFeedError when the feed has no Windows item.
const UpdateItem& chooseUpdateItem(const UpdateFeed& feed);

// The build number of a version text ("2.3.0+120" → 120; surrounding blanks
// ignored); none when the text has no "+" followed by a whole number.
std::optional<std::int64_t> buildNumberOf(std::string_view versionText);

// The item to offer, or none: none when the running build is unknown or not
// below the chosen item. Throws UpdateFeedError as chooseUpdateItem does.
std::optional<UpdateItem> updateToOffer(const UpdateFeed& feed, std::string_view runningVersion);

// "Version 2.3.0", with " (build 412)" for a beta tester whose build number
// is not empty; "Version " until the version is known.
std::string versionLabel(std::string_view version, std::string_view buildNumber, bool betaTester);

// The download button's text: "45% (10.00 MB / 50.00 MB)" for progress 0.456
// of 10,240 KB received of 51,200 KB. Progress outside 0..1 is clamped.
std::string downloadProgressText(double progress, double receivedKilobytes, double totalKilobytes);

} // namespace halvex::shell

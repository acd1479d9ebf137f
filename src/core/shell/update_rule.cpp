/*
 * Parses an update feed, picks its newest Windows item and compares that with the running build.
 * parseUpdateFeed builds the feed through itemOf and field, which throw UpdateFeedError at the
 * first defect, so a caller gets a complete feed or none. updateToOffer then combines
 * chooseUpdateItem with buildNumberOf. The remaining functions format text for display and are
 * independent of the feed.
 */
#include "shell/update_rule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace halvex::shell {
namespace {

using Json = nlohmann::json;

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns a reference into `object`, which must outlive its use. Both a missing member and one of
// the wrong type throw, with the member's name in the message.
const Json& field(const Json& object, const char* name, Json::value_t type) {
    const auto it = object.find(name);
    if (it == object.end()) {
        throw UpdateFeedError(std::string("update feed: missing ") + name);
    }
    // The parser stores 120 as an unsigned number, a type of its own, so an exact comparison with
    // number_integer would reject it. is_number_integer accepts both kinds but not 120.0.
    const bool integerWanted = type == Json::value_t::number_integer;
    const bool ok = integerWanted ? it->is_number_integer() : it->type() == type;
    if (!ok) {
        throw UpdateFeedError(std::string("update feed: wrong type of ") + name);
    }
    return *it;
}

bool acceptableUrl(std::string_view url) {
    if (url.starts_with("https://")) {
        return url.size() > 8;
    }
    for (const std::string_view loopback : {"http://127.0.0.1", "http://localhost"}) {
        if (url.starts_with(loopback)) {
            const auto rest = url.substr(loopback.size());
            if (rest.empty() || rest.front() == '/' || rest.front() == ':') {
                return true;
            }
        }
    }
    return false;
}

// 64 hex digits in either case, answered in lower case; empty when malformed.
std::string digestOf(std::string_view text) {
    if (text.size() != 64) {
        return {};
    }
    std::string out;
    for (const char c : text) {
        // The cast is needed because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return {};
        }
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// Items for other platforms are held to the same checks, so one malformed entry rejects the whole
// feed.
UpdateItem itemOf(const Json& json) {
    if (!json.is_object()) {
        throw UpdateFeedError("update feed: an item is not an object");
    }
    UpdateItem item;
    item.version = field(json, "version", Json::value_t::string).get<std::string>();
    item.shortVersion = field(json, "shortVersion", Json::value_t::number_integer).get<std::int64_t>();
    for (const auto& change : field(json, "changes", Json::value_t::array)) {
        // A change entry is shown as text; a structured entry keeps its JSON form.
        item.changes.push_back(change.is_string() ? change.get<std::string>() : change.dump());
    }
    item.date = field(json, "date", Json::value_t::string).get<std::string>();
    item.mandatory = field(json, "mandatory", Json::value_t::boolean).get<bool>();
    item.url = field(json, "url", Json::value_t::string).get<std::string>();
    item.sha256 = digestOf(field(json, "sha256", Json::value_t::string).get<std::string>());
    item.platform = field(json, "platform", Json::value_t::string).get<std::string>();
    if (!acceptableUrl(item.url)) {
        throw UpdateFeedError("update feed: an item's url is not https");
    }
    if (item.sha256.empty()) {
        throw UpdateFeedError("update feed: an item's sha256 is not 64 hex digits");
    }
    return item;
}

} // namespace

UpdateFeed parseUpdateFeed(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parsing work; exactly kMaxFeedBytes
    // still passes.
    if (text.size() > kMaxFeedBytes) {
        throw UpdateFeedError("update feed: too large");
    }
    // The last argument turns parser exceptions off: bad JSON comes back as a discarded value and
    // is reported below as UpdateFeedError.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw UpdateFeedError("update feed: not a JSON object");
    }
    UpdateFeed feed;
    feed.appName = field(json, "appName", Json::value_t::string).get<std::string>();
    feed.description = field(json, "description", Json::value_t::string).get<std::string>();
    for (const auto& item : field(json, "items", Json::value_t::array)) {
        feed.items.push_back(itemOf(item));
    }
    return feed;
}

// The result refers to an element of `feed`, so it is valid only while the feed lives and its
// items are not changed.
const UpdateItem& chooseUpdateItem(const UpdateFeed& feed) {
    const UpdateItem* best = nullptr;
    for (const auto& item : feed.items) {
        if (lowered(item.platform) == "windows" &&
            (best == nullptr || item.shortVersion >= best->shortVersion)) {
            best = &item;
        }
    }
    if (best == nullptr) {
        throw UpdateFeedError("update feed: no windows item");
    }
    return *best;
}

std::optional<std::int64_t> buildNumberOf(std::string_view versionText) {
    const auto text = trimmed(versionText);
    // The last plus counts, so "2.3.0+beta+7" gives 7.
    const auto plus = text.rfind('+');
    if (plus == std::string_view::npos) {
        return std::nullopt;
    }
    const auto digits = trimmed(text.substr(plus + 1));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Requires the text after the plus to be a number from end to end: "2.3.0+", "2.3.0+12a",
    // "2.3.0+-5" and a number too large for 64 bits all give none.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || number < 0) {
        return std::nullopt;
    }
    return number;
}

std::optional<UpdateItem> updateToOffer(const UpdateFeed& feed, std::string_view runningVersion) {
    // The item is chosen before the running version is read, so a feed without a Windows item
    // throws even when that version has no build number.
    const auto& best = chooseUpdateItem(feed);
    const auto running = buildNumberOf(runningVersion);
    if (!running || *running >= best.shortVersion) {
        return std::nullopt;
    }
    // Returned as a copy, so the offer does not depend on the feed's lifetime.
    return best;
}

std::string versionLabel(std::string_view version, std::string_view buildNumber, bool betaTester) {
    std::string label = "Version ";
    label += version;
    if (betaTester && !buildNumber.empty()) {
        label += " (build ";
        label += buildNumber;
        label += ")";
    }
    return label;
}

std::string downloadProgressText(double progress, double receivedKilobytes, double totalKilobytes) {
    // std::clamp passes NaN through, and converting NaN to int is undefined, so a progress that is
    // not finite shows as 0.
    const double clamped = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    // Cut off rather than rounded, so 0.999 shows 99% and 100% appears only at full progress.
    const auto percent = static_cast<int>(std::trunc(clamped * 100.0));
    char text[96];
    std::snprintf(text, sizeof text, "%d%% (%.2f MB / %.2f MB)", percent, receivedKilobytes / 1024.0,
                  totalKilobytes / 1024.0);
    return text;
}

} // namespace halvex::shell

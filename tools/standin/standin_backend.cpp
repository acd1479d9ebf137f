/*
 * Plays the sign-in, table, storage, content, flag, update and crash-report services in one object
 * that takes Request values and returns Response values. handle() is the way in: it logs the
 * request, lets a matching fault answer in its place, or passes it to route(), which picks the
 * handler by path and method. Handlers share state_, one JSON document that save() writes to the
 * data folder and load() reads back at construction. In a sign-in, authorize() stores a flow,
 * signInForm() trades it for a code and token() trades the code for a session. The control routes
 * under /standin/ seed and inspect the same state.
 */
#include "standin_backend.h"

#include "cloud/graphql_request.h"
#include "cloud/pkce.h"
#include "cloud/sign_in_link.h"
#include "model/iso8601.h"
#include "shell/feed_signature.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <QByteArray>

namespace halvex::standin {
namespace {

using nlohmann::json;

// token() compares a code's age with >, so a code is still taken at exactly 300 s and refused at
// 301 s.
constexpr std::chrono::minutes kCodeLifetime{5};

// The body is dumped without indentation, and update() signs exactly this text, so another dump
// format also changes what a feed's signature covers. dump() throws on strings that are not UTF-8;
// handle() turns that into a 500.
Response jsonAnswer(int status, const json& body) {
    Response r;
    r.status = status;
    r.body = body.dump();
    return r;
}

// PostgREST's error shape. details and hint are sent as null rather than left out, so a client
// finds the same four members in each such error.
Response restError(int status, const std::string& code, const std::string& message) {
    return jsonAnswer(status,
                      {{"code", code}, {"message", message}, {"details", nullptr}, {"hint", nullptr}});
}

// OAuth's error shape, for authorize() and token(). user() and logout() answer with code,
// error_code and msg instead.
Response authError(int status, const std::string& error, const std::string& description) {
    return jsonAnswer(status, {{"error", error}, {"error_description", description}});
}

// A browser fetches the location with GET, also after the sign-in form's POST. The location goes
// out as given, so callers percent-encode any free text they add to it.
Response redirect(const std::string& location) {
    Response r;
    r.status = 302;
    r.contentType = "text/plain";
    r.headers.emplace_back("Location", location);
    return r;
}

// The body is not escaped here: text taken from a request has to pass htmlEscape() before it is
// joined into the page.
Response html(const std::string& body) {
    Response r;
    r.contentType = "text/html; charset=utf-8";
    r.body = body;
    return r;
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for the negative values that
    // bytes above 127 have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives 0..15 for a hex digit in either case and -1 for anything else, which percentDecode() uses
// to tell an escape from a bare percent sign.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Decodes each escape once and leaves a malformed one as it stands: "%zz" and a cut-off "%4" come
// out unchanged. plusIsSpace is for form bodies, where "a%2Fb+c" gives "a/b c"; in a path a plus
// is a plain character, and the same text gives "a/b+c".
std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (plusIsSpace && text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Keeps the unreserved URL characters and escapes every other byte, so a space becomes %20 and not
// a plus. Text in UTF-8 is escaped byte by byte.
std::string percentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' ||
            c == '~') {
            out.push_back(c);
        } else {
            // Room for the percent sign, two digits and the closing zero. Without the unsigned
            // cast a byte such as 0xC3 could widen to a negative int and print as eight digits,
            // which would be cut off here.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view item = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        const std::size_t eq = item.find('=');
        out.emplace_back(percentDecode(item.substr(0, eq), true),
                         eq == std::string_view::npos ? std::string{}
                                                      : percentDecode(item.substr(eq + 1), true));
    }
    return out;
}

// Covers text between tags and values in double quotes, the places where signInPage() and route()
// use it. A single quote passes unchanged, so the result does not belong in a single-quoted
// attribute.
std::string htmlEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

// Plain object path segments, decoded; nothing for "..", empty segments and the like.
std::optional<std::vector<std::string>> objectPath(std::string_view encoded) {
    std::vector<std::string> out;
    while (true) {
        const std::size_t slash = encoded.find('/');
        // Decoded after the split, so an escaped slash stays inside its segment, where the next
        // check sees it, instead of passing as a separator.
        const std::string segment = percentDecode(encoded.substr(0, slash), false);
        // The segments later become folder and file names under the data folder, and ".." or a
        // slash in one would lead out of the bucket. "u1/%2E%2E/x" decodes to ".." in the middle
        // and is refused, as are "a//b" and an empty path.
        if (segment.empty() || segment == "." || segment == ".." || segment.find('/') != std::string::npos ||
            segment.find('\\') != std::string::npos) {
            return std::nullopt;
        }
        out.push_back(segment);
        if (slash == std::string_view::npos) {
            return out;
        }
        encoded.remove_prefix(slash + 1);
    }
}

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (const auto& p : parts) {
        // The separator goes in once out holds something, which needs a non-empty first part;
        // objectPath() lets no empty segment through.
        if (!out.empty()) {
            out.push_back(separator);
        }
        out += p;
    }
    return out;
}

// The development update key's private half (its public half is the
// default of HALVEX_UPDATE_PUBLIC_KEY, which a release build replaces): the
// stand-in signs its feeds with it.
constexpr char kUpdateSigningKey[] = "419e14bbd7230fc6961fa72a6608ba85acf7b65b6e7b3bde563ffdeddde851f6";

// What a fresh stand-in serves a fresh start of the program: no promotions
// published, and an update feed whose only release is older than any build,
// so that nothing at start-up fails and files a crash report.
json noNewerRelease() {
    return {{"appName", "Halvex"},
            {"description", "The local stand-in's feed: no release newer than any build."},
            {"items",
             json::array({{{"version", "0.0.0"},
                           {"shortVersion", 0},
                           {"changes", json::array()},
                           {"date", "2026-01-01"},
                           {"mandatory", false},
                           {"url", "http://127.0.0.1/"},
                           // SHA-256 of the empty file: nothing is ever fetched from here.
                           {"sha256", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                           {"platform", "windows"}}})}};
}

// Holds every top-level section the handlers use. They reach the sections with [], which on a
// const json requires the key to exist, so a new section has to be added here; load() then also
// adds it to a stored state that lacks it.
json defaultState() {
    return {
        {"users", json::array()},
        {"flows", json::object()},
        {"codes", json::object()},
        {"access_tokens", json::object()},
        {"refresh_tokens", json::object()},
        {"tables", json::object()},
        {"content",
         {{"Modals", {{"modalPromos", json::array()}}}, {"bannerPromos", {{"bannerPromos", json::array()}}}}},
        {"flags", json::array({{{"feature", {{"name", "app_minimum_version"}}},
                                {"enabled", true},
                                {"feature_state_value", "0"}},
                               {{"feature", {{"name", "app_minimum_version_ios"}}},
                                {"enabled", true},
                                {"feature_state_value", "0"}}})},
        {"updates", {{"app-archive.json", noNewerRelease()}, {"beta-app-archive.json", noNewerRelease()}}},
        {"crash_reports", json::array()}};
}

// Compares names exactly and returns the first match, so a repeated name yields its earliest
// value. Nothing means the name is absent; an empty string means it was sent without a value.
std::optional<std::string> lookup(const std::vector<std::pair<std::string, std::string>>& items,
                                  std::string_view name) {
    for (const auto& [key, value] : items) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

// Lowers only the name asked for, so the stored header names must already be in lower case to be
// found.
std::optional<std::string> Request::header(std::string_view name) const {
    return lookup(headers, lower(std::string(name)));
}

std::optional<std::string> Request::queryValue(std::string_view name) const {
    return lookup(query, name);
}

std::optional<std::string> LoggedRequest::header(std::string_view name) const {
    return lookup(headers, lower(std::string(name)));
}

// state_ gets its defaults first and load() then replaces them when the data folder holds a
// readable state.
Backend::Backend(BackendSettings settings)
    : settings_(std::move(settings))
    , state_(defaultState())
    , random_(std::random_device{}()) {
    // The callbacks capture this, so they reach the object at the address where it was built;
    // table rules must not outlive it. They let completed rows take ids and times from this
    // backend, including its shifted clock.
    tables_ = standardTables([this] { return newId(); }, [this] { return isoNow(); });
    load();
}

// Token and code ages and stored times all go through this clock, so that a test can let them
// expire without waiting.
std::chrono::system_clock::time_point Backend::now() const {
    return std::chrono::system_clock::now() + clockOffset_;
}

long long Backend::epochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

std::string Backend::isoNow() const {
    return model::formatIso8601Utc(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now()));
}

// Lays two random numbers out as a version 4 UUID of 36 characters.
std::string Backend::newId() {
    const std::uint64_t a = random_();
    const std::uint64_t b = random_();
    char text[40];
    // The fixed 4 in the third group is the version. Masking with 0x3fff and setting 0x8000 makes
    // the fourth group start with 8, 9, a or b, the standard variant. a supplies 32, 16 and 12
    // bits, b supplies 14 and 48.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

// Appends four random numbers of 16 hex digits each, zero-padded, so that a token is always its
// prefix plus 64 characters.
std::string Backend::newToken(std::string_view prefix) {
    std::string out(prefix);
    for (int i = 0; i < 4; ++i) {
        char part[17];
        std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(random_()));
        out += part;
    }
    return out;
}

// Shifts add up, and a negative one moves the clock back. Only reset() returns it to the real
// time.
void Backend::advanceClock(std::chrono::seconds by) {
    clockOffset_ += by;
}

// Drops the users and their tokens along with the rest, so a client signed in before has to sign
// in again. The saved state is overwritten with the defaults at once.
void Backend::reset() {
    state_ = defaultState();
    objects_.clear();
    archives_.clear();
    faults_.clear();
    log_.clear();
    clockOffset_ = std::chrono::seconds(0);
    save();
}

// Faults are tried in the order they were added, and the first that matches answers.
void Backend::addFault(Fault fault) {
    faults_.push_back(std::move(fault));
}

// Copies the matching entries, oldest first, so the result stays valid when later requests add to
// the log or reset() empties it. Control and sign-in page requests are not logged and do not
// appear.
std::vector<LoggedRequest> Backend::requestsTo(std::string_view prefix) const {
    std::vector<LoggedRequest> out;
    for (const auto& r : log_) {
        if (std::string_view(r.path).starts_with(prefix)) {
            out.push_back(r);
        }
    }
    return out;
}

// A known table has no entry in state_ until a row is written or seeded, so the static empty array
// stands for it and a reference can be returned either way.
const json& Backend::rows(const std::string& table) const {
    static const json empty = json::array();
    const auto it = state_["tables"].find(table);
    return it == state_["tables"].end() ? empty : *it;
}

// Returns a copy, so changes to it do not reach state_. The address is compared as it stands,
// upper and lower case included.
std::optional<json> Backend::userByEmail(const std::string& email) const {
    for (const json& u : state_["users"]) {
        if (u["email"] == email) {
            return u;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Backend::object(const std::string& bucket, const std::string& path) const {
    const auto it = objects_.find(bucket + "/" + path);
    return it == objects_.end() ? std::nullopt : std::optional(it->second);
}

// Points into the stored array: the caller can change the user in place, but must drop the pointer
// once a user is added or the state is replaced, since either can move the entries.
json* Backend::findUser(const std::string& id) {
    for (json& u : state_["users"]) {
        if (u["id"] == id) {
            return &u;
        }
    }
    return nullptr;
}

const TableRules* Backend::tableRules(const std::string& name) const {
    for (const TableRules& t : tables_) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

// Creates the user or, when the address is already known, replaces both metadata values and keeps
// id and creation time. Sign-in calls this only for an unknown address, so signing in again leaves
// the metadata alone.
json Backend::seedUser(const std::string& email, const json& userMetadata, const json& appMetadata,
                       const std::string& provider) {
    for (json& u : state_["users"]) {
        if (u["email"] == email) {
            u["user_metadata"] = userMetadata;
            u["app_metadata"] = appMetadata;
            save();
            return u;
        }
    }
    json app = appMetadata.is_object() ? appMetadata : json::object();
    // emplace adds the provider only when it is missing: app metadata that names one keeps it.
    app.emplace("provider", provider);
    json user = {
        {"id", newId()},       {"aud", "authenticated"},
        {"email", email},      {"user_metadata", userMetadata.is_object() ? userMetadata : json::object()},
        {"app_metadata", app}, {"created_at", isoNow()}};
    state_["users"].push_back(user);
    save();
    return user;
}

// Takes one row or an array. Rows are appended without the owner and unique-key checks that
// table() makes, so that a test can store laps of other users.
void Backend::seedRows(const std::string& table, const json& rows) {
    const TableRules* rules = tableRules(table);
    if (rules == nullptr) {
        return;
    }
    for (const json& sent : rows.is_array() ? rows : json::array({rows})) {
        json row;
        // completeRow() returns an error for a row that breaks the table's rules; such a row is
        // skipped and the remaining ones are still stored.
        if (!completeRow(*rules, sent, row)) {
            state_["tables"][table].push_back(std::move(row));
        }
    }
    save();
}

// Replaces the whole answer for that operation; content() finds it by the operation name it reads
// from the query.
void Backend::seedContent(const std::string& operationName, json data) {
    state_["content"][operationName] = std::move(data);
    save();
}

void Backend::seedFlags(json flags) {
    state_["flags"] = std::move(flags);
    save();
}

// Archives live in memory only. save() writes state_ alone, so they have to be seeded again after
// a restart.
void Backend::seedArchive(const std::string& name, std::string bytes) {
    archives_[name] = std::move(bytes);
}

// Order matters here: the request is logged before the faults are tried, so a request answered by
// a fault still shows up in requestsTo(). A fault's answer returns early and changes no state
// besides its own count.
Response Backend::handle(const Request& request) {
    // Control routes skip both log and faults. A fault with an empty path matches every other
    // request, and without this exception it would also block the route that resets it.
    const bool control = request.path.starts_with("/standin/");
    if (!control) {
        log_.push_back({request.method, request.path, request.query, request.headers, request.body});
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            if (request.path.starts_with(it->pathPrefix) &&
                (it->method.empty() || it->method == request.method)) {
                Response r;
                r.status = it->status;
                r.body = it->body;
                r.hang = it->hang;
                // A count above 0 is used up: with times 2 the second match lowers it to 0 and
                // removes the fault. A fault set to 0 or less stays until reset(). The answer is
                // copied into r first, because the erase destroys the fault.
                if (it->times > 0 && --it->times == 0) {
                    faults_.erase(it);
                }
                return r;
            }
        }
    }
    try {
        Response r = route(request);
        // A GET is not followed by a save, so a handler that changes state on GET has to save it
        // itself, as authorize() does.
        if (request.method != "GET") {
            save();
        }
        return r;
    } catch (const std::exception& e) {
        // Catches what the JSON library throws for a member of the wrong type, so that one bad
        // request is answered with a 500 and does not end the program.
        return restError(500, "XX000", std::string("stand-in failure: ") + e.what());
    }
}

// Tests run from the special to the general. authorize comes before the key check because a
// browser opens it and sends no apikey header; the sign-in page comes before the /standin/ prefix
// that would otherwise take it.
Response Backend::route(const Request& r) {
    const std::string_view path = r.path;
    if (path == "/auth/v1/authorize" && r.method == "GET") {
        return authorize(r);
    }
    if (path == "/standin/sign-in") {
        return r.method == "POST" ? signInForm(r) : signInPage(r);
    }
    if (path.starts_with("/standin/")) {
        return control(r, path.substr(9));
    }
    if (path.starts_with("/auth/v1/") || path.starts_with("/rest/v1/") || path.starts_with("/storage/v1/")) {
        Caller caller;
        // Only the refusal is used here. Handlers that need the caller run identify() again and
        // ignore its result, because a request it refuses has already been answered at this point.
        if (std::optional<Response> refused = identify(r, caller)) {
            return *refused;
        }
        if (path == "/auth/v1/token" && r.method == "POST") {
            return token(r);
        }
        if (path == "/auth/v1/user") {
            return user(r);
        }
        if (path == "/auth/v1/logout" && r.method == "POST") {
            return logout(r);
        }
        // Has to stand before the general /rest/v1/ test, which would take "rpc/name" for a table
        // name.
        if (path.starts_with("/rest/v1/rpc/") && r.method == "POST") {
            return rpc(r, std::string(path.substr(13)));
        }
        if (path.starts_with("/rest/v1/")) {
            return table(r, std::string(path.substr(9)));
        }
        if (path.starts_with("/storage/v1/object/")) {
            return storage(r, path.substr(19));
        }
        return jsonAnswer(404, {{"message", "no such route"}});
    }
    if (path == "/content/graphql" && r.method == "POST") {
        return content(r);
    }
    if (path == "/flags/api/v1/flags/" && r.method == "GET") {
        return flags(r);
    }
    if (path.starts_with("/updates/") && r.method == "GET") {
        return update(std::string(path.substr(9)));
    }
    if (path.starts_with("/crash/") && r.method == "POST") {
        return crashReport(r);
    }
    if ((path.starts_with("/site") || path.starts_with("/invite")) && r.method == "GET") {
        // The path comes from the request, so it is escaped before it goes into the page.
        return html("<!doctype html><title>Halvex stand-in</title><p>Stand-in page " + htmlEscape(path) +
                    "</p>");
    }
    return jsonAnswer(404, {{"message", "no such route"}});
}

// Returns the refusal, or nothing when the request may go on. Nothing does not mean signed in: a
// request with the publishable key alone also passes and leaves caller.signedIn as it was, so
// handlers check that flag themselves.
std::optional<Response> Backend::identify(const Request& request, Caller& caller) const {
    // The header is optional, and an absent one compares unequal to any key, so it is refused like
    // a wrong one.
    if (request.header("apikey") != settings_.publishableKey) {
        return jsonAnswer(401, {{"message", "Invalid API key"}});
    }
    const std::optional<std::string> authorization = request.header("authorization");
    if (!authorization || !authorization->starts_with("Bearer ")) {
        return std::nullopt;
    }
    const std::string bearer = authorization->substr(7);
    // A client without a session may send the publishable key as its bearer token as well; it
    // counts as not signed in rather than as a bad token.
    if (bearer == settings_.publishableKey) {
        return std::nullopt;
    }
    const auto it = state_["access_tokens"].find(bearer);
    if (it == state_["access_tokens"].end()) {
        return jsonAnswer(401, {{"code", "PGRST301"}, {"message", "JWT invalid"}});
    }
    // A token ends at its expires_at second, not after it: one with expires_at 4600 works at 4599
    // and is refused at 4600.
    if ((*it)["expires_at"].get<long long>() <= epochSeconds()) {
        return jsonAnswer(401, {{"code", "PGRST301"}, {"message", "JWT expired"}});
    }
    caller.signedIn = true;
    caller.userId = (*it)["user_id"].get<std::string>();
    caller.accessToken = bearer;
    return std::nullopt;
}

// First step of a sign-in. Stores the provider and the PKCE challenge under a new flow id and
// sends the browser to the sign-in page, which carries only that id.
Response Backend::authorize(const Request& r) {
    const std::string provider = r.queryValue("provider").value_or("");
    if (!cloud::providerFromName(provider)) {
        return authError(400, "validation_failed", "Unsupported provider: " + provider);
    }
    // The challenge is kept until token(), where the client has to show the verifier it was made
    // from. A challenge without the S256 method is refused here, since token() compares by that
    // method alone.
    const std::string challenge = r.queryValue("code_challenge").value_or("");
    if (challenge.empty() || r.queryValue("code_challenge_method").value_or("") != "S256") {
        return authError(400, "validation_failed", "PKCE with an S256 code challenge is required");
    }
    const std::string flow = newId();
    state_["flows"][flow] = {
        {"provider", provider}, {"challenge", challenge}, {"created_at", epochSeconds()}};
    // handle() does not save after a GET, so the new flow is written here.
    save();
    // Uses the host the request came to, so the browser returns to the address and port it already
    // reached.
    return redirect("http://" + r.host + "/standin/sign-in?flow=" + flow);
}

// Shows the form but leaves the flow in place, so the page can be reloaded until the form is sent.
// The hidden field takes the flow id to signInForm().
Response Backend::signInPage(const Request& r) {
    const std::string flow = r.queryValue("flow").value_or("");
    if (!state_["flows"].contains(flow)) {
        return html(
            "<!doctype html><title>Sign-in</title><p>This sign-in has expired. Start again in Halvex.</p>");
    }
    const std::string provider = state_["flows"][flow]["provider"].get<std::string>();
    return html("<!doctype html><html><head><title>Halvex stand-in sign-in</title></head><body>"
                "<h1>Sign in with " +
                htmlEscape(provider) +
                " (stand-in)</h1>"
                "<form method=\"post\" action=\"/standin/sign-in\">"
                "<input type=\"hidden\" name=\"flow\" value=\"" +
                htmlEscape(flow) +
                "\"><label>E-mail <input name=\"email\" type=\"email\" required></label>"
                "<button type=\"submit\">Sign in</button>"
                "<button type=\"submit\" name=\"deny\" value=\"1\">Cancel</button></form></body></html>");
}

// Ends the flow and sends the browser to the callback link, with a one-time code or with an error.
// Any address with an @ is accepted without a password, and an unknown one becomes a new user.
Response Backend::signInForm(const Request& r) {
    const auto form = parseForm(r.body);
    const std::string flowId = lookup(form, "flow").value_or("");
    const auto flow = state_["flows"].find(flowId);
    if (flow == state_["flows"].end()) {
        return html("<!doctype html><p>This sign-in has expired. Start again in Halvex.</p>");
    }
    // Copied before the erase, which makes the iterator invalid. The flow goes whichever button
    // was pressed, so sending the same form twice meets the expired page.
    const json started = *flow;
    state_["flows"].erase(flowId);
    if (lookup(form, "deny") == "1") {
        // The refusal goes into the link's fragment, whereas the code below goes into its query; a
        // reader of the callback link has to look in both.
        return redirect(settings_.callbackLink + "#error=access_denied&error_description=" +
                        percentEncode("The user cancelled the sign-in"));
    }
    const std::string email = lookup(form, "email").value_or("");
    if (email.find('@') == std::string::npos) {
        return html("<!doctype html><p>An e-mail address is needed.</p>");
    }
    json account = userByEmail(email).value_or(json());
    if (account.is_null()) {
        account = seedUser(email, json::object(), json::object(), started["provider"].get<std::string>());
    }
    const std::string code = newId();
    // The challenge moves from the flow to the code, so token() can check the verifier after the
    // flow is gone.
    state_["codes"][code] = {{"user_id", account["id"]},
                             {"challenge", started["challenge"]},
                             {"created_at", epochSeconds()},
                             {"used", false}};
    save();
    return redirect(settings_.callbackLink + "?code=" + percentEncode(code));
}

// Makes an access and a refresh token under one new session id, by which logout() later finds
// both. The user must exist, because findUser()'s result is dereferenced. With a lifetime of 3600
// s and the clock at 1000, expires_at is 4600; it is stored with the token, so a later change of
// the lifetime affects new tokens only.
json Backend::issueSession(const std::string& userId) {
    const std::string access = newToken("sat_");
    const std::string refresh = newToken("srt_");
    const std::string sessionId = newId();
    const long long expiresAt = epochSeconds() + settings_.accessTokenLifetime.count();
    state_["access_tokens"][access] = {
        {"user_id", userId}, {"expires_at", expiresAt}, {"session_id", sessionId}};
    state_["refresh_tokens"][refresh] = {{"user_id", userId}, {"session_id", sessionId}, {"revoked", false}};
    return {{"access_token", access},
            {"token_type", "bearer"},
            {"expires_in", settings_.accessTokenLifetime.count()},
            {"expires_at", expiresAt},
            {"refresh_token", refresh},
            {"user", *findUser(userId)}};
}

// Trades either a sign-in code or a refresh token for a new session. Both work once: they are
// marked as used or revoked before the new tokens are issued, and stay in state_ so that a second
// try is recognised.
Response Backend::token(const Request& r) {
    const json body = json::parse(r.body, nullptr, false);
    const std::string grant = r.queryValue("grant_type").value_or("");
    if (grant == "pkce") {
        const std::string code = body.value("auth_code", "");
        const std::string verifier = body.value("code_verifier", "");
        const auto it = state_["codes"].find(code);
        // An unknown, used or outdated code gets one and the same answer, so the client cannot
        // tell which it was.
        if (it == state_["codes"].end() || (*it)["used"].get<bool>() ||
            epochSeconds() - (*it)["created_at"].get<long long>() >
                std::chrono::seconds(kCodeLifetime).count()) {
            return authError(400, "invalid_grant", "Invalid or expired authorization code");
        }
        // Hashes the verifier and compares it with the challenge from authorize(), which ties the
        // code to the client that began the sign-in. The verifier's form is checked first.
        if (!cloud::isValidCodeVerifier(verifier) ||
            cloud::codeChallengeS256(verifier) != (*it)["challenge"]) {
            return authError(400, "bad_code_verifier", "The code verifier does not match the code challenge");
        }
        (*it)["used"] = true;
        return jsonAnswer(200, issueSession((*it)["user_id"].get<std::string>()));
    }
    if (grant == "refresh_token") {
        const std::string refresh = body.value("refresh_token", "");
        const auto it = state_["refresh_tokens"].find(refresh);
        if (it == state_["refresh_tokens"].end()) {
            return authError(400, "invalid_grant", "Invalid Refresh Token: Refresh Token Not Found");
        }
        // Each refresh returns a new refresh token and revokes the one sent. A client that sends
        // the old one again, or one ended by logout(), gets this answer.
        if ((*it)["revoked"].get<bool>()) {
            return authError(400, "invalid_grant", "Invalid Refresh Token: Already Used");
        }
        (*it)["revoked"] = true;
        const std::string userId = (*it)["user_id"].get<std::string>();
        if (findUser(userId) == nullptr) {
            return authError(400, "invalid_grant", "User not found");
        }
        return jsonAnswer(200, issueSession(userId));
    }
    return authError(400, "unsupported_grant_type", "Unsupported grant type: " + grant);
}

// Answers GET with the account and PUT with the account after the change. Other methods reach the
// 405 below only with a valid session.
Response Backend::user(const Request& r) {
    Caller caller;
    identify(r, caller);
    if (!caller.signedIn) {
        return jsonAnswer(401, {{"code", 401},
                                {"error_code", "no_authorization"},
                                {"msg", "This endpoint requires a valid session"}});
    }
    json* account = findUser(caller.userId);
    if (account == nullptr) {
        return jsonAnswer(404, {{"code", 404}, {"error_code", "user_not_found"}, {"msg", "User not found"}});
    }
    if (r.method == "PUT") {
        const json body = json::parse(r.body, nullptr, false);
        if (!body.is_object() || (body.contains("data") && !body["data"].is_object())) {
            return jsonAnswer(
                400, {{"code", 400}, {"error_code", "validation_failed"}, {"msg", "data must be an object"}});
        }
        // merge_patch follows JSON Merge Patch: sent members replace or add, null removes one, and
        // members not sent stay. A PUT without data returns the account unchanged.
        if (body.contains("data")) {
            (*account)["user_metadata"].merge_patch(body["data"]);
        }
    } else if (r.method != "GET") {
        return jsonAnswer(405, {{"message", "method not allowed"}});
    }
    return jsonAnswer(200, *account);
}

// Ends the session of the token that was sent; the user's other sessions go on.
Response Backend::logout(const Request& r) {
    Caller caller;
    identify(r, caller);
    if (!caller.signedIn) {
        return jsonAnswer(401, {{"code", 401},
                                {"error_code", "no_authorization"},
                                {"msg", "This endpoint requires a valid session"}});
    }
    // The entry must be there, since identify() has just found this token.
    const std::string sessionId =
        state_["access_tokens"][caller.accessToken]["session_id"].get<std::string>();
    // Refresh tokens are marked instead of erased, so that a later use is answered as already used
    // and not as unknown.
    for (auto& [token, entry] : state_["refresh_tokens"].items()) {
        if (entry["session_id"] == sessionId) {
            entry["revoked"] = true;
        }
    }
    // erase returns the next entry, so the loop steps on by itself only when it keeps one.
    for (auto it = state_["access_tokens"].begin(); it != state_["access_tokens"].end();) {
        it = (*it)["session_id"] == sessionId ? state_["access_tokens"].erase(it) : std::next(it);
    }
    Response out;
    out.status = 204;
    return out;
}

// Reads or inserts rows under the table's rules. An insert works on a copy of the table and stores
// it only after every sent row has passed, so one bad row in an array leaves the table as it was.
Response Backend::table(const Request& r, const std::string& name) {
    const TableRules* rules = tableRules(name);
    if (rules == nullptr) {
        return restError(404, "PGRST205",
                         "Could not find the table 'public." + name + "' in the schema cache");
    }
    Caller caller;
    identify(r, caller);
    if (r.method == "GET") {
        RowQuery query;
        // The query is checked before the session, so a malformed filter is an error even for a
        // caller who would see no rows.
        if (const std::optional<TableError> e = readRowQuery(*rules, r.query, query)) {
            return restError(e->status, e->code, e->message);
        }
        // Row-level security hides rows rather than refusing the request, hence an empty list with
        // 200 and not a 401.
        if (!caller.signedIn || !rules->readable) {
            return jsonAnswer(200, json::array());
        }
        return jsonAnswer(200, selectRows(rows(name), query, settings_.maxRows));
    }
    if (r.method != "POST") {
        return restError(405, "PGRST117", "Unsupported HTTP method: " + r.method);
    }
    if (!caller.signedIn) {
        return restError(401, "42501", "permission denied for table " + name);
    }
    const json body = json::parse(r.body, nullptr, false);
    if (!body.is_object() && !body.is_array()) {
        return restError(400, "PGRST102", "Empty or invalid json");
    }
    const std::string prefer = r.header("prefer").value_or("");
    const bool merge = prefer.find("resolution=merge-duplicates") != std::string::npos;
    const bool wantRows = prefer.find("return=representation") != std::string::npos;
    std::vector<std::string> conflict;
    if (const auto onConflict = r.queryValue("on_conflict")) {
        const auto columns = cloud::parseColumnList(*onConflict);
        // The columns must be the table's unique key in the same order, as the two lists are
        // compared element by element.
        if (!columns || *columns != rules->uniqueKey) {
            return restError(
                400, "42P10",
                "there is no unique or exclusion constraint matching the ON CONFLICT specification");
        }
        conflict = *columns;
    } else if (merge) {
        conflict = rules->uniqueKey;
    }

    json& stored = state_["tables"][name];
    // The first write to a table finds null here, because [] has just created the entry.
    if (!stored.is_array()) {
        stored = json::array();
    }
    // Later rows of one request are compared with this copy, so two rows with the same key inside
    // one array meet each other as well.
    json staged = stored;
    json written = json::array();
    for (const json& sent : body.is_array() ? body : json::array({body})) {
        json row;
        if (const std::optional<TableError> e = completeRow(*rules, sent, row)) {
            return restError(e->status, e->code, e->message);
        }
        // Tested on the completed row, so a value that completeRow() fills in counts too. Users
        // insert rows only in their own name.
        if (row[rules->ownerColumn] != caller.userId) {
            return restError(403, "42501",
                             "new row violates row-level security policy for table \"" + name + "\"");
        }
        // Stands in for the database's check constraint, which the general table rules do not
        // express; the categories match by exact spelling.
        if (name == "leaderboard_reports") {
            static const std::vector<std::string> kCategories{"cheating", "invalid_lap", "exploits", "other"};
            if (std::find(kCategories.begin(), kCategories.end(), row["report_category"]) ==
                kCategories.end()) {
                return restError(400, "23514", "new row violates check constraint \"report_category\"");
            }
        }
        // A table without a unique key never has a match, so its rows are always appended.
        // Otherwise all key columns have to be equal.
        const auto sameKey = [&](const json& existing) {
            return !rules->uniqueKey.empty() &&
                   std::all_of(rules->uniqueKey.begin(), rules->uniqueKey.end(),
                               [&](const std::string& c) { return existing[c] == row[c]; });
        };
        const auto hit = std::find_if(staged.begin(), staged.end(), sameKey);
        if (hit != staged.end()) {
            // An empty conflict list means a plain insert, where an existing key is an error;
            // otherwise the rows are merged.
            if (conflict.empty()) {
                return restError(409, "23505", "duplicate key value violates unique constraint on " + name);
            }
            // The existing row takes the sent columns; the backend's own stay.
            for (const auto& [key, value] : sent.items()) {
                (*hit)[key] = value;
            }
            written.push_back(*hit);
        } else {
            staged.push_back(row);
            written.push_back(row);
        }
    }
    // From here on the request has succeeded. The loop below changes a second table, so it must
    // not run before this point.
    stored = std::move(staged);
    if (name == "leaderboard_reports") {
        for (const json& report : written) {
            for (json& lap : state_["tables"]["leaderboard_laps"]) {
                if (lap["id"] == report["lap_id"]) {
                    // Stands in for a database trigger. A count that is missing or not a number
                    // starts at 1; one that stands at 2 becomes 3.
                    lap["report_count"] =
                        lap["report_count"].is_number() ? lap["report_count"].get<int>() + 1 : 1;
                }
            }
        }
    }
    if (!wantRows) {
        Response out;
        out.status = 201;
        return out;
    }
    return jsonAnswer(201, written);
}

// Runs one of three database functions for a signed-in caller. Wrong parameter names are answered
// like an unknown function, because PostgREST finds a function by its name together with its
// parameters.
Response Backend::rpc(const Request& r, const std::string& name) {
    Caller caller;
    identify(r, caller);
    const json params = r.body.empty() ? json::object() : json::parse(r.body, nullptr, false);
    // Equal size plus every name present means exactly these parameters, given that names holds no
    // duplicates. A body that is not a JSON object fails the first test.
    const auto hasExactly = [&](std::vector<std::string> names) {
        if (!params.is_object() || params.size() != names.size()) {
            return false;
        }
        return std::all_of(names.begin(), names.end(),
                           [&](const std::string& n) { return params.contains(n); });
    };
    const auto missing = [&] {
        return restError(404, "PGRST202",
                         "Could not find the function public." + name + " with the given parameters");
    };
    if (!caller.signedIn) {
        return restError(401, "42501", "permission denied for function " + name);
    }
    if (name == "is_username_available") {
        if (!hasExactly({"username_to_check"}) || !params["username_to_check"].is_string()) {
            return missing();
        }
        const std::string wanted = lower(params["username_to_check"].get<std::string>());
        for (const json& u : state_["users"]) {
            const json& metadata = u["user_metadata"];
            // The caller's own name does not count as taken, so keeping it, or changing only its
            // case, is allowed. Users without a text userName are passed over.
            if (u["id"] != caller.userId && metadata.is_object() && metadata.contains("userName") &&
                metadata["userName"].is_string() &&
                lower(metadata["userName"].get<std::string>()) == wanted) {
                return jsonAnswer(200, false);
            }
        }
        return jsonAnswer(200, true);
    }
    if (name == "leaderboard_get_user_rank") {
        if (!hasExactly({"p_game_id", "p_track_ordinal", "p_session_type", "p_lap_time", "p_car_class",
                         "p_car_ordinal"}) ||
            !params["p_lap_time"].is_number()) {
            return missing();
        }
        // The rank is one more than the number of strictly faster laps, so equal times share a
        // rank: with laps of 80.1, 80.5 and 80.5, a time of 80.5 has one faster lap and gets rank
        // 2. The lap itself need not be stored.
        long long faster = 0;
        for (const json& lap : rows("leaderboard_laps")) {
            // Game and track always have to match. Session type, car class and car narrow the list
            // only when they are not null; a banned lap is left out.
            const bool matches =
                lap["game_id"] == params["p_game_id"] && lap["track_ordinal"] == params["p_track_ordinal"] &&
                lap["is_banned"] != true &&
                (params["p_session_type"].is_null() || lap["session_type"] == params["p_session_type"]) &&
                (params["p_car_class"].is_null() || lap["car_class"] == params["p_car_class"]) &&
                (params["p_car_ordinal"].is_null() || lap["car_ordinal"] == params["p_car_ordinal"]);
            if (matches && lap["lap_time"].is_number() &&
                lap["lap_time"].get<double>() < params["p_lap_time"].get<double>()) {
                ++faster;
            }
        }
        return jsonAnswer(200, faster + 1);
    }
    if (name == "increment_download_count") {
        if (!hasExactly({"share_id"})) {
            return missing();
        }
        // An unknown id changes nothing and still gets the 204 below.
        for (json& share : state_["tables"]["shared_laps"]) {
            if (share["id"] == params["share_id"]) {
                share["download_count"] = share["download_count"].get<long long>() + 1;
            }
        }
        Response out;
        out.status = 204;
        return out;
    }
    return missing();
}

// Stores and returns the files of one bucket, kept in objects_ under "bucket/path". A signed-in
// caller may read any object but write only below a folder named by their own user id.
Response Backend::storage(const Request& r, std::string_view rest) {
    Caller caller;
    identify(r, caller);
    const bool authenticatedRead = rest.starts_with("authenticated/");
    if (authenticatedRead) {
        rest.remove_prefix(14);
    }
    const std::size_t slash = rest.find('/');
    const std::string bucket(rest.substr(0, slash));
    // Without a slash there is a bucket but no object, which is answered like an invalid path once
    // the bucket name has passed.
    const auto path = slash == std::string_view::npos ? std::nullopt : objectPath(rest.substr(slash + 1));
    if (bucket != "community_laps") {
        return jsonAnswer(
            404, {{"statusCode", "404"}, {"error", "Bucket not found"}, {"message", "Bucket not found"}});
    }
    if (!path) {
        return jsonAnswer(
            400, {{"statusCode", "400"}, {"error", "InvalidKey"}, {"message", "Invalid object path"}});
    }
    if (!caller.signedIn) {
        return jsonAnswer(403,
                          {{"statusCode", "403"}, {"error", "Unauthorized"}, {"message", "Sign in first"}});
    }
    // Built from the decoded segments, so two spellings of one path, escaped or not, reach the
    // same object. load() has to form the same key from the file's place on disk.
    const std::string key = bucket + "/" + join(*path, '/');
    if (r.method == "GET") {
        const auto it = objects_.find(key);
        if (it == objects_.end()) {
            return jsonAnswer(
                404, {{"statusCode", "404"}, {"error", "not_found"}, {"message", "Object not found"}});
        }
        Response out;
        out.contentType = "application/octet-stream";
        out.body = it->second;
        return out;
    }
    // The authenticated/ prefix is for reading alone; a GET works with or without it.
    if (r.method != "POST" || authenticatedRead) {
        return jsonAnswer(405, {{"message", "method not allowed"}});
    }
    // A user writes only under their own id.
    if (path->front() != caller.userId) {
        return jsonAnswer(403, {{"statusCode", "403"},
                                {"error", "Unauthorized"},
                                {"message", "new row violates row-level security policy"}});
    }
    // Replacing an object has to be asked for with x-upsert; without it the stored bytes stay and
    // the upload gets a 409.
    if (objects_.contains(key) && r.header("x-upsert") != "true") {
        return jsonAnswer(
            409, {{"statusCode", "409"}, {"error", "Duplicate"}, {"message", "The resource already exists"}});
    }
    objects_[key] = r.body;
    // Objects are not part of state_, so save() does not write them. Each goes to a file of its
    // own, in folders that mirror the key, where load() finds it.
    if (settings_.dataFolder) {
        std::filesystem::path file = *settings_.dataFolder / "objects" / bucket;
        for (const auto& segment : *path) {
            file /= segment;
        }
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << r.body;
    }
    return jsonAnswer(200, {{"Key", key}, {"Id", newId()}});
}

// Does not run the query: it reads the operation name and returns the data seeded under that name,
// whatever fields were asked for.
Response Backend::content(const Request& r) {
    const json body = json::parse(r.body, nullptr, false);
    if (!body.is_object() || !body.contains("query") || !body["query"].is_string()) {
        return jsonAnswer(400, {{"errors", json::array({{{"message", "a GraphQL request needs a query"}}})}});
    }
    const std::string operation = cloud::operationNameOf(body["query"].get<std::string>());
    const auto it = state_["content"].find(operation);
    if (it == state_["content"].end()) {
        // GraphQL reports errors inside a 200 answer, so a client has to look at errors and not at
        // the status.
        return jsonAnswer(200,
                          {{"data", nullptr},
                           {"errors", json::array({{{"message", "no content seeded for " + operation}}})}});
    }
    return jsonAnswer(200, {{"data", *it}});
}

Response Backend::flags(const Request& r) {
    if (r.header("x-environment-key") != settings_.environmentKey) {
        return jsonAnswer(401, {{"detail", "Invalid or missing environment key"}});
    }
    return jsonAnswer(200, state_["flags"]);
}

// Serves seeded archives and update feeds by name. Archives come first, so an archive whose name
// ends in .sig is returned as it was seeded.
Response Backend::update(const std::string& name) const {
    if (name.starts_with("archives/")) {
        const auto archive = archives_.find(name.substr(9));
        if (archive == archives_.end()) {
            return jsonAnswer(404, {{"message", "no such archive"}});
        }
        Response answer;
        answer.contentType = "application/octet-stream";
        answer.body = archive->second;
        return answer;
    }
    // "<feed>.sig": the feed's detached signature, over the very bytes that
    // the feed's own answer carries.
    const bool signature = name.ends_with(".sig");
    // "app-archive.json.sig" loses its last 4 characters and finds the feed "app-archive.json", so
    // a signature exists for every feed without being stored.
    const auto it = state_["updates"].find(signature ? name.substr(0, name.size() - 4) : name);
    if (it == state_["updates"].end()) {
        return jsonAnswer(404, {{"message", "no such manifest"}});
    }
    Response answer = jsonAnswer(200, *it);
    if (signature) {
        // Signs the text jsonAnswer() has just made. A feed request dumps the same JSON value the
        // same way, so the client's bytes match as long as the feed is not seeded anew between the
        // two requests.
        answer.body = shell::signFeed(answer.body, kUpdateSigningKey);
        answer.contentType = "application/octet-stream";
    }
    return answer;
}

// Keeps the body as plain text without parsing it; the crash-reports control route returns the
// list.
Response Backend::crashReport(const Request& r) {
    state_["crash_reports"].push_back({{"path", r.path},
                                       {"content_type", r.header("content-type").value_or("")},
                                       {"body", r.body},
                                       {"received_at", isoNow()}});
    return jsonAnswer(200, {{"id", newId()}});
}

Response Backend::control(const Request& r, std::string_view rest) {
    const json body = r.body.empty() ? json::object() : json::parse(r.body, nullptr, false);
    if (r.method == "GET" && rest == "requests") {
        // An empty control key in the settings keeps this route closed; without that test an empty
        // header would match it.
        if (settings_.controlKey.empty() || r.header("x-standin-key") != settings_.controlKey) {
            return jsonAnswer(401, {{"message", "the stand-in's control key is needed (X-Standin-Key)"}});
        }
        json out = json::array();
        for (const auto& logged : log_) {
            json headers = json::object();
            for (const auto& [k, v] : logged.headers) {
                // A client's credentials stay with the stand-in.
                const bool secret =
                    k == "authorization" || k == "cookie" || k == "set-cookie" || k == "x-standin-key";
                headers[k] = secret ? std::string("[redacted]") : v;
            }
            json query = json::array();
            for (const auto& [k, v] : logged.query) {
                query.push_back({k, v});
            }
            // The logged body is left out of the answer; requestsTo() gives it to callers in the
            // same process.
            out.push_back(
                {{"method", logged.method}, {"path", logged.path}, {"query", query}, {"headers", headers}});
        }
        return jsonAnswer(200, out);
    }
    if (r.method == "GET" && rest == "crash-reports") {
        return jsonAnswer(200, state_["crash_reports"]);
    }
    if (r.method == "GET" && rest.starts_with("tables/")) {
        return jsonAnswer(200, rows(std::string(rest.substr(7))));
    }
    // Lets through any valid JSON, not only objects, since tables and flags are seeded with
    // arrays.
    if (r.method != "POST" || body.is_discarded()) {
        return jsonAnswer(400, {{"message", "stand-in control routes take POST with a JSON body"}});
    }
    if (rest == "users") {
        if (!body.contains("email") || !body["email"].is_string()) {
            return jsonAnswer(400, {{"message", "a user needs an email"}});
        }
        return jsonAnswer(
            200, seedUser(body["email"].get<std::string>(), body.value("user_metadata", json::object()),
                          body.value("app_metadata", json::object()), body.value("provider", "google")));
    }
    if (rest.starts_with("tables/")) {
        const std::string name(rest.substr(7));
        if (tableRules(name) == nullptr) {
            return jsonAnswer(404, {{"message", "no such table"}});
        }
        seedRows(name, body);
        return jsonAnswer(200, rows(name));
    }
    if (rest.starts_with("content/")) {
        seedContent(std::string(rest.substr(8)), body);
        return jsonAnswer(200, json::object());
    }
    if (rest == "flags") {
        seedFlags(body);
        return jsonAnswer(200, json::object());
    }
    if (rest.starts_with("updates/")) {
        // Replaces the feed's manifest; handle() saves it after the POST, and its .sig follows
        // from the new content.
        state_["updates"][std::string(rest.substr(8))] = body;
        return jsonAnswer(200, json::object());
    }
    if (rest.starts_with("archives/")) {
        if (!body.contains("base64") || !body["base64"].is_string()) {
            return jsonAnswer(400, {{"message", "an archive needs its bytes as base64"}});
        }
        // Base64 because a JSON string cannot carry arbitrary bytes.
        const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(body["base64"]));
        seedArchive(std::string(rest.substr(9)), bytes.toStdString());
        return jsonAnswer(200, json::object());
    }
    // Without further members the fault answers the next request to path with a 500, once. An
    // empty path or method matches any, and hang is only passed on in the Response.
    if (rest == "faults") {
        Fault fault;
        fault.pathPrefix = body.value("path", "");
        fault.method = body.value("method", "");
        fault.status = body.value("status", 500);
        if (body.contains("body")) {
            // Text is sent as it is and any other JSON value as its dump, so a test can also have
            // a reply that is not valid JSON.
            fault.body = body["body"].is_string() ? body["body"].get<std::string>() : body["body"].dump();
        }
        fault.times = body.value("times", 1);
        fault.hang = body.value("hang", false);
        addFault(std::move(fault));
        return jsonAnswer(200, json::object());
    }
    if (rest == "clock") {
        // The LL matters: value() returns the type of its default, and a plain 0 would narrow the
        // seconds to int.
        advanceClock(std::chrono::seconds(body.value("advance_seconds", 0LL)));
        return jsonAnswer(200, {{"now", isoNow()}});
    }
    if (rest == "settings") {
        if (body.contains("access_token_lifetime")) {
            // Applies to sessions issued from now on, as each token keeps the expires_at it was
            // given.
            settings_.accessTokenLifetime =
                std::chrono::seconds(body["access_token_lifetime"].get<long long>());
        }
        return jsonAnswer(200, json::object());
    }
    if (rest == "reset") {
        reset();
        return jsonAnswer(200, json::object());
    }
    return jsonAnswer(404, {{"message", "no such stand-in route"}});
}

// Writes the whole state to a second file and renames it over the first, so a run that breaks off
// while writing leaves the last complete state.json. Without a data folder nothing is kept.
void Backend::save() const {
    if (!settings_.dataFolder) {
        return;
    }
    std::filesystem::create_directories(*settings_.dataFolder);
    const std::filesystem::path file = *settings_.dataFolder / "state.json";
    const std::filesystem::path temporary = *settings_.dataFolder / "state.json.tmp";
    // The state holds the users' tokens: the owner alone may read it. The
    // file is made empty and closed to others before anything is written.
    { std::ofstream touch(temporary, std::ios::binary | std::ios::trunc); }
    std::filesystem::permissions(temporary,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    {
        // Truncating keeps the file and with it the permissions just set. The block closes the
        // stream, so the text is flushed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << state_.dump(1);
    }
    std::filesystem::rename(temporary, file);
}

// Runs once, from the constructor. A missing or unreadable state.json leaves the defaults in
// place, and the objects are read in either case.
void Backend::load() {
    if (!settings_.dataFolder) {
        return;
    }
    std::ifstream in(*settings_.dataFolder / "state.json", std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // Parsed without exceptions: broken text gives a discarded value, which is not an object
        // and so is passed over.
        json loaded = json::parse(text.str(), nullptr, false);
        if (loaded.is_object()) {
            const json defaults = defaultState();
            // Fills in top-level sections the file lacks, so the handlers find each one. A section
            // that is present is taken whole, without a look at its members.
            for (const auto& [key, value] : defaults.items()) {
                if (!loaded.contains(key)) {
                    loaded[key] = value;
                }
            }
            state_ = std::move(loaded);
        }
    }
    const std::filesystem::path objects = *settings_.dataFolder / "objects";
    std::error_code ignored;
    if (!std::filesystem::is_directory(objects, ignored)) {
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(objects, ignored)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            // The path relative to the objects folder, with forward slashes on every platform, is
            // the "bucket/path" key storage() uses.
            objects_[entry.path().lexically_relative(objects).generic_string()] = bytes.str();
        }
    }
}

} // namespace halvex::standin

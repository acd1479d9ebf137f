#pragma once

// The stand-in of the hosted services, without sockets: it takes one request
// and gives one answer. It speaks what the program's clients send:
//
//   auth     GET  /auth/v1/authorize?provider=&code_challenge=&code_challenge_method=S256
//                 → 302 to the stand-in's sign-in page, whose form answers
//                 302 hx://auth-callback?code=... (the PKCE code)
//            POST /auth/v1/token?grant_type=pkce {auth_code, code_verifier}
//            POST /auth/v1/token?grant_type=refresh_token {refresh_token} (tokens rotate)
//            GET|PUT /auth/v1/user   POST /auth/v1/logout
//   tables   GET|POST /rest/v1/<table> with the REST dialect's filters,
//            order, limit, offset, select, on_conflict and Prefer
//   rpc      POST /rest/v1/rpc/is_username_available | leaderboard_get_user_rank |
//            increment_download_count
//   storage  POST /storage/v1/object/<bucket>/<path>,
//            GET /storage/v1/object/authenticated/<bucket>/<path>
//   content  POST /content/graphql (answers the data seeded for the operation's name)
//   flags    GET /flags/api/v1/flags/ (header X-Environment-Key)
//   updates  GET /updates/<name>.json (and <name>.json.sig, its signature),
//            GET /updates/archives/<name> (the archives seeded)
//   crash reports  POST /crash/...
//
// and, for tests and development, the seed and fault routes under /standin/
// (see docs/architecture.md). Every /auth (but the browser's pages), /rest
// and /storage request needs the publishable key as `apikey`; a bearer
// token other than that key must be a live access token.

#include "standin_tables.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::standin {

struct Request {
    std::string method;                                       // "GET", "POST", ...
    std::string path;                                         // encoded, as sent
    std::vector<std::pair<std::string, std::string>> query;   // decoded
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;
    std::string host; // "127.0.0.1:port", for absolute redirects

    std::optional<std::string> header(std::string_view name) const;
    std::optional<std::string> queryValue(std::string_view name) const;
};

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hang = false; // never answer (a fault)
};

// A fault for the next matching requests.
struct Fault {
    std::string pathPrefix;
    std::string method; // empty: any
    int status = 500;
    std::string body = R"({"message":"injected fault"})";
    int times = 1; // 0: every matching request
    bool hang = false;
};

struct LoggedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
};

struct BackendSettings {
    std::string publishableKey = "hx_publishable_standin_local_development";
    std::string environmentKey = "standinEnvironmentKey0";
    std::string callbackLink = "hx://auth-callback";
    std::chrono::seconds accessTokenLifetime{3600};
    std::optional<std::filesystem::path> dataFolder; // none: nothing is kept
    std::size_t maxRows = 1000;
    // What GET /standin/requests asks for in the header X-Standin-Key: the
    // requests it shows are other clients' (their Authorization and cookies
    // are redacted even so). Empty: that route is closed.
    std::string controlKey;
};

class Backend {
public:
    explicit Backend(BackendSettings settings);

    Response handle(const Request& request);

    // Seeding and inspection, as the /standin/ routes do them.
    nlohmann::json seedUser(const std::string& email,
                            const nlohmann::json& userMetadata = nlohmann::json::object(),
                            const nlohmann::json& appMetadata = nlohmann::json::object(),
                            const std::string& provider = "google");
    void seedRows(const std::string& table, const nlohmann::json& rows);
    void seedContent(const std::string& operationName, nlohmann::json data);
    void seedFlags(nlohmann::json flags);
    // An update archive, served as GET /updates/archives/<name>; kept in
    // memory only.
    void seedArchive(const std::string& name, std::string bytes);
    void addFault(Fault fault);
    void advanceClock(std::chrono::seconds by);
    void setAccessTokenLifetime(std::chrono::seconds lifetime) { settings_.accessTokenLifetime = lifetime; }
    void reset();

    const nlohmann::json& rows(const std::string& table) const;
    std::optional<nlohmann::json> userByEmail(const std::string& email) const;
    std::optional<std::string> object(const std::string& bucket, const std::string& path) const;
    const std::vector<LoggedRequest>& requests() const { return log_; }
    const std::string& controlKey() const { return settings_.controlKey; }
    // Logged requests whose path starts with `prefix`.
    std::vector<LoggedRequest> requestsTo(std::string_view prefix) const;
    const nlohmann::json& crashReports() const { return state_["crash_reports"]; }
    std::chrono::system_clock::time_point now() const;

private:
    struct Caller {
        bool signedIn = false;
        std::string userId;
        std::string accessToken;
    };

    Response route(const Request& request);
    Response authorize(const Request& request);
    Response signInPage(const Request& request);
    Response signInForm(const Request& request);
    Response token(const Request& request);
    Response user(const Request& request);
    Response logout(const Request& request);
    Response table(const Request& request, const std::string& name);
    Response rpc(const Request& request, const std::string& name);
    Response storage(const Request& request, std::string_view rest);
    Response content(const Request& request);
    Response flags(const Request& request);
    Response update(const std::string& name) const;
    Response crashReport(const Request& request);
    Response control(const Request& request, std::string_view rest);

    // Checks `apikey` and the bearer token; an error answer when they do not pass.
    std::optional<Response> identify(const Request& request, Caller& caller) const;
    nlohmann::json issueSession(const std::string& userId);
    nlohmann::json* findUser(const std::string& id);
    const TableRules* tableRules(const std::string& name) const;
    std::string newId();
    std::string newToken(std::string_view prefix);
    std::string isoNow() const;
    long long epochSeconds() const;
    void save() const;
    void load();

    BackendSettings settings_;
    std::vector<TableRules> tables_;
    nlohmann::json state_;
    std::map<std::string, std::string> objects_;  // "<bucket>/<path>" → bytes
    std::map<std::string, std::string> archives_; // update archives by name
    std::vector<Fault> faults_;
    std::vector<LoggedRequest> log_;
    std::chrono::seconds clockOffset_{0};
    std::mt19937_64 random_;
};

} // namespace halvex::standin

/*
 * Signs a user in through the browser, keeps the session, and sends the backend's table, procedure
 * and object calls with its token. A public call builds a Call; sendAuthorized() chooses the token
 * and refreshes it first when due, sendWithToken() adds the headers still lacking, and send()
 * turns the reply into an Outcome. Code exchange and refresh go straight to sendWithToken(), since
 * they are what brings a token in. A changed session is written to the store before
 * authStateChanged tells of it. initialize() has to run before sign-in links are taken.
 */
#include "app/services/backend_client.h"

#include "app/services/cloud_logging.h"
#include "cloud/backend_error.h"
#include "cloud/pkce.h"

#include <stdexcept>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

namespace halvex::app {
namespace {

using cloud::AuthError;
using cloud::BackendError;
using cloud::BackendErrorKind;

QByteArray jsonBytes(const nlohmann::json& value) {
    // The strings in the value must be valid UTF-8: dump() throws on others.
    const std::string text = value.dump();
    return {text.data(), static_cast<qsizetype>(text.size())};
}

nlohmann::json parseJsonAnswer(const QByteArray& body) {
    // An empty body is no error here and becomes JSON null; a caller that needs a certain shape
    // checks it, as select() does for a list.
    if (body.trimmed().isEmpty()) {
        return nullptr;
    }
    // The last argument turns the parser's exceptions off: bad text comes back as a discarded
    // value, which is raised below as the client's own kind of error.
    nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded()) {
        throw BackendError(BackendErrorKind::format, "the backend's answer is not JSON");
    }
    return parsed;
}

// "hx_backend_<host>_<port>": one session per backend, so that a build
// pointed at the stand-in never picks up the real service's session.
std::string keyPrefixFor(const QUrl& base) {
    std::string out = "hx_backend_";
    // For https, the host "My-Host" and no port, the prefix is "hx_backend_my_host_443": lower
    // case, the scheme's usual port filled in, and an underscore for everything but ASCII letters
    // and digits.
    const QString host =
        base.host().toLower() + "_" + QString::number(base.port(base.scheme() == "http" ? 80 : 443));
    for (const QChar c : host) {
        out.push_back(c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_');
    }
    return out;
}

QByteArray encodeQuery(const cloud::QueryItems& items) {
    QByteArray out;
    // The items ("select", "a,b") and ("note", "1+2") become "select=a,b&note=1%2B2". The result
    // is already escaped, so callers set it on the URL in strict mode, which does not escape it a
    // second time.
    for (const auto& [key, value] : items) {
        if (!out.isEmpty()) {
            out += '&';
        }
        out += QUrl::toPercentEncoding(QString::fromStdString(key));
        out += '=';
        // Everything outside the unreserved set is escaped ("+" above all,
        // which some servers read as a space); the grammar's own marks stay
        // readable.
        out += QUrl::toPercentEncoding(QString::fromStdString(value), "*,.()");
    }
    return out;
}

// An object path of plain segments, each escaped, or nothing.
std::optional<QString> encodedObjectPath(const QString& path) {
    // Empty parts are kept by the split, so an empty path, a leading or trailing slash and "a//b"
    // are all refused below. "." and ".." are refused because resolving them could lead out of the
    // bucket. "a b/c.txt" becomes "a%20b/c.txt".
    const QStringList segments = path.split('/');
    QStringList encoded;
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == "." || segment == ".." || segment.contains('\\')) {
            return std::nullopt;
        }
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    return encoded.join('/');
}

std::exception_ptr invalid(const std::string& message) {
    return std::make_exception_ptr(std::invalid_argument(message));
}

} // namespace

BackendClient::BackendClient(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , baseUrl_(std::move(dependencies.baseUrl))
    , publishableKey_(std::move(dependencies.publishableKey))
    , store_(*dependencies.store)
    , network_(dependencies.network)
    , clock_(std::move(dependencies.now))
    , openUrl_(std::move(dependencies.openUrl)) {
    // Without a network manager from outside the client makes one; ownNetwork_ just holds it, and
    // every call goes through network_.
    if (network_ == nullptr) {
        ownNetwork_ = std::make_unique<QNetworkAccessManager>();
        network_ = ownNetwork_.get();
    }
    const std::string prefix = keyPrefixFor(baseUrl_);
    sessionKey_ = prefix + "_session";
    verifierKey_ = prefix + "_code_verifier";
}

BackendClient::~BackendClient() {
    // Disconnected before abort(), because abort() emits finished and the handler would then run
    // on a client being destroyed and change replies_ during this loop. The callbacks of calls
    // still under way are therefore never called.
    for (const QPointer<QNetworkReply>& reply : replies_) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

cloud::WallTime BackendClient::now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void BackendClient::initialize() {
    if (initialized_) {
        qCInfo(lcCloud) << "[Backend] already initialised";
        return;
    }
    // Set before anything is announced, so a listener that calls initialize() again or passes on a
    // link finds the client ready.
    initialized_ = true;
    // A verifier left by an attempt of an earlier run belongs to no pending sign-in.
    store_.remove(verifierKey_);
    if (const std::optional<std::string> stored = store_.read(sessionKey_)) {
        session_ = cloud::BackendSession::fromStoredText(*stored);
        if (!session_) {
            qCWarning(lcCloud) << "[Backend] the stored session does not read; starting signed out";
            store_.remove(sessionKey_);
        }
    }
    // Sent whether or not a session was restored, and before any refresh, so listeners need not
    // wait for the network. The session they see may be due for renewal; tokenRefreshed or
    // signedOut can follow.
    emit authStateChanged(AuthEvent::initialSession);
    // session_ is tested again because a listener of the signal above may have signed out. A
    // failed refresh is just logged here, as refreshSession() itself drops a session the backend
    // refused.
    if (session_ && session_->needsRefresh(now())) {
        refreshSession([](const Outcome<cloud::BackendSession>& outcome) {
            if (!outcome.ok()) {
                qCInfo(lcCloud).noquote() << "[Backend] the restored session could not be refreshed:"
                                          << QString::fromStdString(outcome.errorText());
            }
        });
    }
}

QUrl BackendClient::endpoint(const QString& path) const {
    QUrl url = baseUrl_;
    // Strict mode takes the path as already escaped, so the "%20" made by encodedObjectPath() is
    // not turned into "%2520". The path replaces whatever path the base URL had.
    url.setPath(path, QUrl::StrictMode);
    return url;
}

QUrl BackendClient::authorizationUrl(cloud::OAuthProvider provider, const std::string& verifier) const {
    QUrl url = endpoint("/auth/v1/authorize");
    // Just the challenge derived from the verifier goes through the browser; the verifier stays in
    // the store until exchangeCode() sends it as the proof.
    const cloud::QueryItems items{{"provider", std::string(cloud::providerName(provider))},
                                  {"code_challenge", cloud::codeChallengeS256(verifier)},
                                  {"code_challenge_method", "S256"}};
    url.setQuery(QString::fromLatin1(encodeQuery(items)), QUrl::StrictMode);
    return url;
}

bool BackendClient::signInWithOAuth(cloud::OAuthProvider provider) {
    const std::string verifier = cloud::makeCodeVerifier();
    // Stored and flagged before the browser opens, so that a link coming back finds the attempt in
    // place. A second attempt overwrites the verifier of the first, whose code then no longer
    // matches.
    store_.write(verifierKey_, verifier);
    pendingSignIn_ = true;
    // With no function to open the browser this counts as not opened, and the attempt is undone at
    // once.
    const bool opened = openUrl_ && openUrl_(authorizationUrl(provider, verifier));
    if (!opened) {
        endPendingSignIn();
    }
    return opened;
}

void BackendClient::endPendingSignIn() {
    pendingSignIn_ = false;
    store_.remove(verifierKey_);
}

void BackendClient::handleIncomingLink(const QUrl& link) {
    if (!initialized_) {
        return;
    }
    const cloud::SignInLink parsed = cloud::parseSignInLink(link.toString(QUrl::FullyEncoded).toStdString());
    // A code is taken only for a sign-in begun in this run, with its verifier still stored and no
    // exchange under way. The last condition keeps a link delivered twice from sending its
    // single-use code twice.
    const bool pending = pendingSignIn_ && !exchanging_ && store_.read(verifierKey_).has_value();
    switch (cloud::decideSignInLink(parsed, pending)) {
    case cloud::SignInLinkAction::exchangeCode:
        exchangeCode(parsed.code);
        return;
    case cloud::SignInLinkAction::failPendingSignIn: {
        endPendingSignIn();
        // The most telling text wins: the description if there is one, else the bare error such as
        // "access_denied", else a fixed sentence. The status passed below is 0 because the refusal
        // came by link and not as an HTTP answer.
        const std::string message = !parsed.errorDescription.empty() ? parsed.errorDescription
                                    : !parsed.error.empty()          ? parsed.error
                                                                     : std::string("the sign-in was refused");
        emit signInFailed(
            std::make_exception_ptr(AuthError(BackendErrorKind::http, message, 0, parsed.error)));
        return;
    }
    case cloud::SignInLinkAction::ignore:
        break;
    }
    // The link itself is not logged: it may carry tokens.
    qCInfo(lcCloud) << "[Backend] ignored an hx link that is not the callback of a pending sign-in";
}

void BackendClient::exchangeCode(const std::string& code) {
    const std::optional<std::string> verifier = store_.read(verifierKey_);
    exchanging_ = true;
    Call call;
    call.verb = "POST";
    call.url = endpoint("/auth/v1/token");
    call.url.setQuery("grant_type=pkce");
    call.body = jsonBytes({{"auth_code", code}, {"code_verifier", verifier.value_or("")}});
    call.authEndpoint = true;
    // There is no user token yet, so the publishable key serves as the bearer.
    sendWithToken(std::move(call), publishableKey_, [this](Outcome<Answer> answer) {
        // Cleared before any return below, so that a later link is not turned away because of an
        // exchange that has ended.
        exchanging_ = false;
        if (!pendingSignIn_) {
            // The sign-in was given up meanwhile; a session nobody waits for is not taken.
            return;
        }
        if (!answer.ok()) {
            // Only a refusal by the backend ends the attempt. After a network failure the flag and
            // the verifier stay, so the same link can be tried again, and signInFailed is not
            // emitted.
            if (answer.failedWith<AuthError>()) {
                endPendingSignIn();
                emit signInFailed(answer.error());
            } else {
                qCWarning(lcCloud).noquote() << "[Backend] the sign-in code exchange failed:"
                                             << QString::fromStdString(answer.errorText());
            }
            return;
        }
        try {
            // Read before the attempt is ended: an answer that does not read throws here and
            // leaves the sign-in pending. The attempt is then closed before signedIn goes out, so
            // listeners see no pending sign-in.
            cloud::BackendSession session =
                cloud::BackendSession::fromTokenAnswer(parseJsonAnswer(answer.value().body), now());
            endPendingSignIn();
            setSession(std::move(session), AuthEvent::signedIn);
        } catch (const std::exception& e) {
            qCWarning(lcCloud).noquote() << "[Backend] the sign-in answer does not read:" << e.what();
        }
    });
}

void BackendClient::setSession(cloud::BackendSession session, AuthEvent event) {
    // Memory and store are both changed before the signal, so a listener sees the new session
    // wherever it looks; dropSession() keeps the same order.
    session_ = std::move(session);
    store_.write(sessionKey_, session_->toStoredText());
    emit authStateChanged(event);
}

void BackendClient::dropSession() {
    session_.reset();
    store_.remove(sessionKey_);
    emit authStateChanged(AuthEvent::signedOut);
}

void BackendClient::refreshSession(Callback<cloud::BackendSession> done) {
    // Here done runs before this method returns, while with a session it waits for the answer;
    // callers have to cope with both.
    if (!session_) {
        done(Outcome<cloud::BackendSession>::failure(std::make_exception_ptr(
            AuthError(BackendErrorKind::unavailable, "there is no session to refresh"))));
        return;
    }
    // Queued before the check, so the caller that starts the refresh and those that join it are
    // all answered in the same way by finishRefresh().
    refreshWaiters_.push_back(std::move(done));
    if (refreshing_) {
        // Refresh tokens are single-use: every caller waits for the one refresh.
        return;
    }
    refreshing_ = true;
    const std::string refreshToken = session_->refreshToken;
    Call call;
    call.verb = "POST";
    call.url = endpoint("/auth/v1/token");
    call.url.setQuery("grant_type=refresh_token");
    call.body = jsonBytes({{"refresh_token", refreshToken}});
    call.authEndpoint = true;
    // The refresh token is captured so that a refusal is held against the session it belonged to:
    // if another session has taken its place meanwhile, the tokens differ and that session stays.
    sendWithToken(std::move(call), publishableKey_, [this, refreshToken](Outcome<Answer> answer) {
        if (!answer.ok()) {
            // The backend refused this refresh token: the session is over.
            // Without an answer it stays, for a later try.
            if (answer.failedWith<AuthError>() && session_ && session_->refreshToken == refreshToken) {
                dropSession();
            }
            finishRefresh(Outcome<cloud::BackendSession>::failure(answer.error()));
            return;
        }
        try {
            setSession(cloud::BackendSession::fromTokenAnswer(parseJsonAnswer(answer.value().body), now()),
                       AuthEvent::tokenRefreshed);
            finishRefresh(Outcome<cloud::BackendSession>::success(*session_));
        } catch (...) {
            finishRefresh(Outcome<cloud::BackendSession>::failure(std::current_exception()));
        }
    });
}

void BackendClient::finishRefresh(const Outcome<cloud::BackendSession>& outcome) {
    // The flag is cleared and the list swapped out before any waiter runs. A waiter that asks for
    // another refresh then starts a new one and joins a fresh list, instead of growing the one
    // being walked.
    refreshing_ = false;
    std::vector<Callback<cloud::BackendSession>> waiters;
    waiters.swap(refreshWaiters_);
    for (auto& waiter : waiters) {
        waiter(outcome);
    }
}

void BackendClient::updateUserMetadata(nlohmann::json data, Callback<cloud::BackendUser> done) {
    if (!session_) {
        done(Outcome<cloud::BackendUser>::failure(
            std::make_exception_ptr(AuthError(BackendErrorKind::unavailable, "not signed in"))));
        return;
    }
    Call call;
    call.verb = "PUT";
    call.url = endpoint("/auth/v1/user");
    call.body = jsonBytes({{"data", std::move(data)}});
    call.authEndpoint = true;
    sendAuthorized(std::move(call), [this, done = std::move(done)](Outcome<Answer> answer) {
        if (!answer.ok()) {
            done(Outcome<cloud::BackendUser>::failure(answer.error()));
            return;
        }
        try {
            cloud::BackendUser user = cloud::BackendUser::fromJson(parseJsonAnswer(answer.value().body));
            // The user may have changed while the call was under way, so the answer is stored only
            // if the ids match. The tokens are taken from the session as it is now, since sending
            // the call may have refreshed them. The caller gets the user in either case.
            if (session_ && session_->user.id == user.id) {
                cloud::BackendSession updated = *session_;
                updated.user = user;
                setSession(std::move(updated), AuthEvent::userUpdated);
            }
            done(Outcome<cloud::BackendUser>::success(std::move(user)));
        } catch (...) {
            done(Outcome<cloud::BackendUser>::failure(std::current_exception()));
        }
    });
}

void BackendClient::signOut(Callback<Done> done) {
    // Done even without a session: an exchange still under way then finds pendingSignIn_ false and
    // its session is not taken.
    endPendingSignIn();
    if (!session_) {
        done(Outcome<Done>::success({}));
        return;
    }
    // Copied before dropSession() clears it, because the logout call has to carry the token it
    // ends. sendAuthorized() would find no session by then and send the publishable key instead.
    const QString accessToken = QString::fromStdString(session_->accessToken);
    dropSession();
    Call call;
    call.verb = "POST";
    call.url = endpoint("/auth/v1/logout");
    call.authEndpoint = true;
    sendWithToken(std::move(call), accessToken, [](const Outcome<Answer>& answer) {
        if (!answer.ok()) {
            qCInfo(lcCloud).noquote() << "[Backend] the backend did not confirm the sign-out:"
                                      << QString::fromStdString(answer.errorText());
        }
    });
    // The user is signed out locally whatever the backend says, offline too, so success is
    // reported without waiting; a failed logout call is just logged.
    done(Outcome<Done>::success({}));
}

void BackendClient::rpc(const QString& name, nlohmann::json parameters, Callback<nlohmann::json> done) {
    // The name becomes part of the URL's path, so anything but a plain identifier is turned down
    // before a request is made.
    if (!cloud::isIdentifier(name.toStdString())) {
        done(Outcome<nlohmann::json>::failure(invalid("not a procedure name: " + name.toStdString())));
        return;
    }
    Call call;
    call.verb = "POST";
    call.url = endpoint("/rest/v1/rpc/" + name);
    // Null parameters are sent as the empty object {} and not as the JSON text null.
    call.body = jsonBytes(parameters.is_null() ? nlohmann::json::object() : parameters);
    call.headers.push_back({"Content-Type", "application/json"});
    sendAuthorized(std::move(call), [done = std::move(done)](Outcome<Answer> answer) {
        if (!answer.ok()) {
            done(Outcome<nlohmann::json>::failure(answer.error()));
            return;
        }
        try {
            done(Outcome<nlohmann::json>::success(parseJsonAnswer(answer.value().body)));
        } catch (...) {
            done(Outcome<nlohmann::json>::failure(std::current_exception()));
        }
    });
}

void BackendClient::select(const cloud::TableQuery& query, Callback<nlohmann::json> done) {
    Call call;
    call.verb = "GET";
    // Building the query can throw; the caller then hears of it through done, like any other
    // failure, and nothing is sent.
    try {
        const QByteArray encoded = encodeQuery(cloud::queryItems(query));
        call.url = endpoint("/rest/v1/" + QString::fromStdString(query.table));
        call.url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    } catch (...) {
        done(Outcome<nlohmann::json>::failure(std::current_exception()));
        return;
    }
    call.headers.push_back({"Accept", "application/json"});
    sendAuthorized(std::move(call), [done = std::move(done)](Outcome<Answer> answer) {
        if (!answer.ok()) {
            done(Outcome<nlohmann::json>::failure(answer.error()));
            return;
        }
        try {
            nlohmann::json rows = parseJsonAnswer(answer.value().body);
            // An empty list is a success with no rows, but an empty body has become null in
            // parseJsonAnswer() and fails here.
            if (!rows.is_array()) {
                throw BackendError(BackendErrorKind::format, "the backend's rows are not a list");
            }
            done(Outcome<nlohmann::json>::success(std::move(rows)));
        } catch (...) {
            done(Outcome<nlohmann::json>::failure(std::current_exception()));
        }
    });
}

void BackendClient::insert(const QString& table, nlohmann::json rows, bool returnRows,
                           Callback<nlohmann::json> done) {
    // An empty conflict list makes upsert() leave out both on_conflict and the merge preference,
    // which is a plain insert.
    upsert(table, std::move(rows), QString(), returnRows, std::move(done));
}

void BackendClient::upsert(const QString& table, nlohmann::json rows, const QString& onConflict,
                           bool returnRows, Callback<nlohmann::json> done) {
    if (!cloud::isIdentifier(table.toStdString()) ||
        (!onConflict.isEmpty() && !cloud::isColumnList(onConflict.toStdString()))) {
        done(Outcome<nlohmann::json>::failure(
            invalid("not a table or column list: " + table.toStdString() + " " + onConflict.toStdString())));
        return;
    }
    Call call;
    call.verb = "POST";
    call.url = endpoint("/rest/v1/" + table);
    // With onConflict "id" and returnRows set, the query is "on_conflict=id" and the header reads
    // "resolution=merge-duplicates,return=representation".
    QByteArray prefer = returnRows ? "return=representation" : "return=minimal";
    if (!onConflict.isEmpty()) {
        call.url.setQuery(QString::fromLatin1(encodeQuery({{"on_conflict", onConflict.toStdString()}})),
                          QUrl::StrictMode);
        prefer = "resolution=merge-duplicates," + prefer;
    }
    call.body = jsonBytes(rows);
    call.headers.push_back({"Content-Type", "application/json"});
    call.headers.push_back({"Prefer", prefer});
    sendAuthorized(std::move(call), [done = std::move(done), returnRows](Outcome<Answer> answer) {
        if (!answer.ok()) {
            done(Outcome<nlohmann::json>::failure(answer.error()));
            return;
        }
        try {
            // When no rows were asked for, the result is null and the body is not parsed, so its
            // content cannot fail the call.
            done(Outcome<nlohmann::json>::success(returnRows ? parseJsonAnswer(answer.value().body)
                                                             : nullptr));
        } catch (...) {
            done(Outcome<nlohmann::json>::failure(std::current_exception()));
        }
    });
}

void BackendClient::uploadObject(const QString& bucket, const QString& path, QByteArray bytes,
                                 const QString& contentType, Callback<Done> done) {
    const std::optional<QString> encoded = encodedObjectPath(path);
    if (!cloud::isIdentifier(bucket.toStdString()) || !encoded) {
        done(Outcome<Done>::failure(invalid("not a bucket or object path: " + bucket.toStdString())));
        return;
    }
    Call call;
    call.verb = "POST";
    call.url = endpoint("/storage/v1/object/" + bucket + "/" + *encoded);
    call.body = std::move(bytes);
    // Always set here, because sendWithToken() would otherwise label the bytes as JSON.
    call.headers.push_back({"Content-Type", contentType.isEmpty() ? QByteArray("application/octet-stream")
                                                                  : contentType.toUtf8()});
    // Asks the storage not to replace an object that already exists at this path.
    call.headers.push_back({"x-upsert", "false"});
    sendAuthorized(std::move(call), [done = std::move(done)](Outcome<Answer> answer) {
        done(answer.ok() ? Outcome<Done>::success({}) : Outcome<Done>::failure(answer.error()));
    });
}

void BackendClient::downloadObject(const QString& bucket, const QString& path, Callback<QByteArray> done) {
    const std::optional<QString> encoded = encodedObjectPath(path);
    if (!cloud::isIdentifier(bucket.toStdString()) || !encoded) {
        done(Outcome<QByteArray>::failure(invalid("not a bucket or object path: " + bucket.toStdString())));
        return;
    }
    Call call;
    call.verb = "GET";
    call.url = endpoint("/storage/v1/object/authenticated/" + bucket + "/" + *encoded);
    sendAuthorized(std::move(call), [done = std::move(done)](Outcome<Answer> answer) {
        // The body is handed over as raw bytes, without parsing, since an object can hold
        // anything.
        done(answer.ok() ? Outcome<QByteArray>::success(std::move(answer).value().body)
                         : Outcome<QByteArray>::failure(answer.error()));
    });
}

void BackendClient::sendAuthorized(Call call, std::function<void(Outcome<Answer>)> done) {
    // Signed out, the call still goes out, with the publishable key as its bearer; what it may do
    // is for the backend to decide.
    if (!session_) {
        sendWithToken(std::move(call), publishableKey_, std::move(done));
        return;
    }
    if (!session_->needsRefresh(now())) {
        const QString token = QString::fromStdString(session_->accessToken);
        sendWithToken(std::move(call), token, std::move(done));
        return;
    }
    // Calls made while the token is due all wait on the one refresh and are sent once it ends,
    // each with the new token.
    refreshSession(
        [this, call = std::move(call), done = std::move(done)](Outcome<cloud::BackendSession> refreshed) {
            if (refreshed.ok()) {
                sendWithToken(call, QString::fromStdString(refreshed.value().accessToken), done);
            } else if (session_ && !session_->isExpired(now())) {
                sendWithToken(call, QString::fromStdString(session_->accessToken), done);
            } else {
                done(Outcome<Answer>::failure(refreshed.error()));
            }
        });
}

void BackendClient::sendWithToken(Call call, const QString& bearer,
                                  std::function<void(Outcome<Answer>)> done) {
    // Header names are compared without regard to case, as HTTP treats them, so a "content-type"
    // set by the caller keeps a second one from being added.
    const auto has = [&](const QByteArray& name) {
        for (const auto& [key, value] : call.headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    };
    if (!has("apikey")) {
        call.headers.push_back({"apikey", publishableKey_.toUtf8()});
    }
    if (!has("Authorization")) {
        call.headers.push_back({"Authorization", "Bearer " + bearer.toUtf8()});
    }
    // A call without a body, such as the logout, gets no content type.
    if (!call.body.isEmpty() && !has("Content-Type")) {
        call.headers.push_back({"Content-Type", "application/json"});
    }
    send(std::move(call), std::move(done));
}

void BackendClient::send(Call call, std::function<void(Outcome<Answer>)> done) {
    QNetworkRequest request(call.url);
    for (const auto& [key, value] : call.headers) {
        request.setRawHeader(key, value);
    }
    // Redirects are not followed, so the key and the bearer token are not carried on to another
    // address; a 302 ends up as a failure below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_->sendCustomRequest(request, call.verb, call.body);
    // Remembered so that the destructor can abort what is still under way; the handler takes it
    // out again.
    replies_.append(reply);
    const bool authEndpoint = call.authEndpoint;
    connect(reply, &QNetworkReply::finished, this, [this, reply, authEndpoint, done = std::move(done)] {
        replies_.removeAll(reply);
        // Deletion is put off to the event loop because this runs inside the reply's own signal;
        // the status and body are still read from it below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QByteArray body = reply->readAll();
        // The status attribute is missing when no HTTP answer arrived, and toInt() makes that 0: a
        // refused connection or a failed name lookup ends here. A 204 is a success with an empty
        // body, while a 404 goes to errorFromAnswer(), which is also told whether an auth endpoint
        // was asked.
        if (status == 0) {
            done(Outcome<Answer>::failure(std::make_exception_ptr(
                BackendError(BackendErrorKind::network, reply->errorString().toStdString()))));
        } else if (status >= 200 && status < 300) {
            done(Outcome<Answer>::success({status, std::move(body)}));
        } else {
            done(Outcome<Answer>::failure(cloud::errorFromAnswer(
                status, std::string_view(body.constData(), static_cast<std::size_t>(body.size())),
                authEndpoint)));
        }
    });
}

} // namespace halvex::app

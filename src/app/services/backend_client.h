#pragma once

// The hosted backend client: OAuth sign-in with PKCE through the external
// browser and an `hx` callback link, the session and its refresh, the user's
// metadata, table queries, remote procedures and object storage, all over
// QtNetwork on the caller's event loop.
//
// Every request carries `apikey` with the publishable key and
// `Authorization: Bearer` with the session's access token, or the publishable
// key when signed out; headers the caller set stay. A session that is about
// to expire is refreshed before a request; when the refresh fails and the
// token has expired, the request fails unsent. No time-outs of its own:
// callers bound their calls.
//
// The session and the pending sign-in's code verifier live in the secure
// store under keys derived from the backend address, never in a preferences
// file or a log line.

#include "app/services/outcome.h"
#include "app/services/secure_store.h"
#include "cloud/backend_session.h"
#include "cloud/rest_query.h"
#include "cloud/sign_in_link.h"
#include "model/ttl_hive_store.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

class QNetworkAccessManager;
class QNetworkReply;

namespace halvex::app {

class BackendClient : public QObject {
    Q_OBJECT

public:
    enum class AuthEvent { initialSession, signedIn, signedOut, tokenRefreshed, userUpdated };
    Q_ENUM(AuthEvent)

    // Opens an address in the external browser; false when it cannot.
    using UrlOpener = std::function<bool(const QUrl&)>;

    struct Dependencies {
        QUrl baseUrl;                             // e.g. https://<project>.<host>, no path
        QString publishableKey;                   // the backend's public client key
        SecureStore* store = nullptr;             // required; must outlive the client
        QNetworkAccessManager* network = nullptr; // null: the client's own
        model::WallClock now;                     // null: the system clock
        UrlOpener openUrl;                        // null: no browser can be opened
    };

    explicit BackendClient(Dependencies dependencies, QObject* parent = nullptr);
    ~BackendClient() override;

    // Once per process: restores the stored session (current at once, no
    // round trip; `authStateChanged(initialSession)` follows either way),
    // starts taking callback links, and refreshes a restored session that
    // has expired, in the background. A second call changes nothing.
    void initialize();
    bool isInitialized() const { return initialized_; }

    const std::optional<cloud::BackendSession>& currentSession() const { return session_; }

    // Sign-in. The address the browser opens for `provider`, with the S256
    // challenge of `verifier`.
    QUrl authorizationUrl(cloud::OAuthProvider provider, const std::string& verifier) const;
    // Starts a sign-in: a new verifier goes to the secure store and the
    // provider's address to the browser. Answers whether the browser opened;
    // the sign-in is pending until a callback completes or fails it, or
    // endPendingSignIn.
    bool signInWithOAuth(cloud::OAuthProvider provider);
    bool isSignInPending() const { return pendingSignIn_; }
    // Forgets the pending sign-in and its verifier; later callbacks are ignored.
    void endPendingSignIn();
    // A link delivered by the app-link receiver. Only the PKCE code of a
    // pending sign-in is acted on (`signedIn` on success, `signInFailed` when
    // the backend refuses); an error link ends a pending sign-in with
    // `signInFailed`; every other link is ignored.
    void handleIncomingLink(const QUrl& link);

    void refreshSession(Callback<cloud::BackendSession> done);
    // Merges `data` into the user's own metadata.
    void updateUserMetadata(nlohmann::json data, Callback<cloud::BackendUser> done);
    // Forgets the session here whatever the backend answers (a sign-out
    // offline cannot revoke the tokens, which then lapse on their own).
    void signOut(Callback<Done> done);

    // Remote procedure `name` with named parameters; answers its JSON result.
    void rpc(const QString& name, nlohmann::json parameters, Callback<nlohmann::json> done);
    // Answers the rows (a JSON array).
    void select(const cloud::TableQuery& query, Callback<nlohmann::json> done);
    // `rows`: one object or an array of objects. Answers the stored rows when
    // asked for, else null.
    void insert(const QString& table, nlohmann::json rows, bool returnRows, Callback<nlohmann::json> done);
    // An insert whose rows that hit an existing `onConflict` combination
    // ("user_id,game_id") replace that row's sent columns.
    void upsert(const QString& table, nlohmann::json rows, const QString& onConflict, bool returnRows,
                Callback<nlohmann::json> done);
    // Object storage. Paths are "/"-separated plain segments (no "..", no
    // empty segment); the upload refuses to replace an existing object.
    void uploadObject(const QString& bucket, const QString& path, QByteArray bytes,
                      const QString& contentType, Callback<Done> done);
    void downloadObject(const QString& bucket, const QString& path, Callback<QByteArray> done);

    // The secure-store keys of the session and of the pending verifier.
    const std::string& sessionKey() const { return sessionKey_; }
    const std::string& verifierKey() const { return verifierKey_; }

signals:
    void authStateChanged(halvex::app::BackendClient::AuthEvent event);
    // A pending sign-in ended with the backend's or the provider's refusal
    // (a cloud::AuthError).
    void signInFailed(const std::exception_ptr& error);

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    struct Call {
        QByteArray verb;
        QUrl url;
        QByteArray body;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        bool authEndpoint = false; // errors of the auth service are AuthErrors
    };

    QUrl endpoint(const QString& path) const;
    void send(Call call, std::function<void(Outcome<Answer>)> done);
    void sendAuthorized(Call call, std::function<void(Outcome<Answer>)> done);
    void sendWithToken(Call call, const QString& bearer, std::function<void(Outcome<Answer>)> done);
    void exchangeCode(const std::string& code);
    void setSession(cloud::BackendSession session, AuthEvent event);
    void dropSession();
    void finishRefresh(const Outcome<cloud::BackendSession>& outcome);
    cloud::WallTime now() const;

    QUrl baseUrl_;
    QString publishableKey_;
    SecureStore& store_;
    QNetworkAccessManager* network_;
    std::unique_ptr<QNetworkAccessManager> ownNetwork_;
    model::WallClock clock_;
    UrlOpener openUrl_;
    std::string sessionKey_;
    std::string verifierKey_;

    bool initialized_ = false;
    bool pendingSignIn_ = false;
    bool exchanging_ = false;
    std::optional<cloud::BackendSession> session_;
    std::vector<Callback<cloud::BackendSession>> refreshWaiters_;
    bool refreshing_ = false;
    QList<QPointer<QNetworkReply>> replies_;
};

} // namespace halvex::app

#pragma once

// The authentication controller: decides at start which screen comes first
// (update required, sign-in, username, or the loading screen that opens the
// home shell), signs in through the browser, turns the backend's user into
// the app's HXUser and keeps a copy in the secure store, completes the
// username onboarding, checks usernames and signs out.
//
// Screens are asked for with `screenRequested`; the root QML page shows them.
// The signed-in user goes to the data controller through `openUserData`.
// Long-lived, on the main thread; every wait is a timer of the given clock.

#include "app/controllers/user_name_service.h"
#include "app/live/live_clock.h"
#include "app/services/backend_client.h"
#include "app/services/feature_flag_client.h"
#include "app/services/secure_store.h"
#include "cloud/backend_session.h"
#include "cloud/sign_in_link.h"
#include "model/crash_reporter.h"
#include "model/ttl_hive_store.h"
#include "model/value_types.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMetaObject>
#include <QObject>
#include <QString>

namespace halvex::app {

class AuthController : public QObject, public UserNameService {
    Q_OBJECT

public:
    enum class Screen {
        updateRequired, // pushed over the loading screen
        signIn,
        onboarding,      // the username screen
        loading,         // without its text, while the browser sign-in is pending
        loadingWithText, // "Syncing data...": the data controller opens the home shell
    };
    Q_ENUM(Screen)
    enum class Transition { none, fade, slideUp };
    Q_ENUM(Transition)

    static constexpr std::chrono::seconds kSignInWait{120};
    static constexpr std::chrono::seconds kPauseAfterSignIn{3};
    static constexpr std::chrono::seconds kVersionCheckBound{3};

    struct Dependencies {
        BackendClient* backend = nullptr;               // required
        SecureStore* store = nullptr;                   // required: the profile cache
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // null: systemLiveClock()
        model::WallClock now;                           // null: the system clock
        // The minimum-version gate: consulted only in the phone-style UI.
        bool useMobileUi = false;
        std::function<void(std::function<void(bool online)>)> isDeviceOnline; // null: online
        std::function<std::unique_ptr<FeatureFlagClient>()> makeFeatureFlags; // null: the gate passes
        std::string buildNumber; // the installed package's build number
        // DataController.initDb: makes the user current and opens the home shell.
        std::function<void(const model::HXUser&)> openUserData;
        // Moves a database of the former id into place; answers the stable
        // path. Throws on failure (reported; onboarding goes on).
        std::function<std::string(const std::string& userId, const std::string& formerId)> migrateDatabase;
        // Stops what runs for the signed-in user (the user's database and
        // everything holding it, the overlay child, local-network sync, the
        // leaderboard timer) and calls `released` once it has; the sign-in
        // screen shows after that.
        std::function<void(std::function<void()> released)> releaseUserServices;
    };

    explicit AuthController(Dependencies dependencies, QObject* parent = nullptr);
    ~AuthController() override;

    // Runs when the controller is registered: the version gate, then the
    // account check; does not wait for either.
    void onInit();
    void checkAppVersion(std::function<void(bool mayRun)> done);
    // The start-up account check: true when a screen after sign-in was opened.
    bool isAuthenticated();

    void socialSignIn(cloud::OAuthProvider provider, std::function<void()> ended = {});
    Q_INVOKABLE void socialSignIn(const QString& provider);
    void signOut(std::function<void()> done);
    Q_INVOKABLE void signOut() { signOut({}); }

    void isUserNameAvailable(const QString& candidate, Callback<bool> done) override;
    void completeOnboarding(const QString& userName, Callback<Done> done) override;

    bool isHandlingSignIn() const { return handlingSignIn_; }

signals:
    void screenRequested(halvex::app::AuthController::Screen screen,
                         halvex::app::AuthController::Transition transition);
    // The loading screen of a timed-out sign-in closes.
    void loadingClosed();
    // A snackbar at the top of the window for 4 s: a plain title and a text key.
    void snackbarRequested(const QString& title, const QString& textKey);

private:
    struct SignInAttempt;

    void performVersionCheck(std::function<void(bool)> done);
    bool hasValidOfflineSession();
    void cacheUserProfile(const model::HXUser& user);
    void desktopOAuthSignIn(cloud::OAuthProvider provider, Callback<Done> done);
    void endAttempt();
    void handleAuthenticatedUser(cloud::BackendUser user, Callback<Done> done);
    void continueWithUser(const cloud::BackendUser& user);
    void handleUserOnboardingAndMigration(const cloud::BackendUser& user);
    void performMigration(const std::string& formerId, const std::string& userId);
    void setCrashUser(const std::string& id, const std::optional<std::string>& name);
    void report(std::exception_ptr error);
    void breadcrumb(const std::string& category, const std::string& message,
                    nlohmann::ordered_json data = nullptr);
    cloud::WallTime now() const;

    BackendClient& backend_;
    SecureStore& store_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    model::WallClock wallClock_;
    bool useMobileUi_;
    std::function<void(std::function<void(bool)>)> isDeviceOnline_;
    std::function<std::unique_ptr<FeatureFlagClient>()> makeFeatureFlags_;
    std::string buildNumber_;
    std::function<void(const model::HXUser&)> openUserData_;
    std::function<std::string(const std::string&, const std::string&)> migrateDatabase_;
    std::function<void(std::function<void()>)> releaseUserServices_;

    bool handlingSignIn_ = false;
    std::unique_ptr<SignInAttempt> attempt_;
    std::unique_ptr<OneShotTimer> pauseTimer_;
    std::unique_ptr<OneShotTimer> signInTimer_;
    std::unique_ptr<OneShotTimer> versionTimer_;
    std::unique_ptr<FeatureFlagClient> featureFlags_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app

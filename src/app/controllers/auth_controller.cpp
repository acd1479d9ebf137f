/*
 * Decides which screen the user sees from start to sign-out, and hands a known user to
 * openUserData_. At start the version gate runs first, then isAuthenticated tries the stored
 * session. A browser sign-in runs through an attempt, a pause and a session refresh before
 * continueWithUser. Both ways split on the user name: with one, the profile is cached and the data
 * opened; without one, onboarding is shown after a possible migration. The steps are chained
 * callbacks, and many of them hold a weak reference to alive_ so that they stop once the
 * controller is gone.
 */
#include "app/controllers/auth_controller.h"

#include "app/services/cloud_logging.h"
#include "cloud/account_profile.h"
#include "cloud/backend_error.h"
#include "cloud/text_rules.h"

#include <stdexcept>

namespace halvex::app {
namespace {

// Wraps a plain message as an exception, so the controller's own failures travel through Outcome
// and the crash reporter like the backend's.
std::exception_ptr failure(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

} // namespace

// What one browser sign-in holds while it waits: its two signal connections and the callback owed
// to its starter. attempt_ is set only during that wait, and the signal handlers test it.
struct AuthController::SignInAttempt {
    QMetaObject::Connection events;
    QMetaObject::Connection failures;
    Callback<Done> done;
};

AuthController::AuthController(Dependencies d, QObject* parent)
    : QObject(parent)
    , backend_(*d.backend)
    , store_(*d.store)
    , reporter_(std::move(d.reporter))
    , clock_(d.clock ? std::move(d.clock) : systemLiveClock())
    , wallClock_(std::move(d.now))
    , useMobileUi_(d.useMobileUi)
    , isDeviceOnline_(std::move(d.isDeviceOnline))
    , makeFeatureFlags_(std::move(d.makeFeatureFlags))
    , buildNumber_(std::move(d.buildNumber))
    , openUserData_(std::move(d.openUserData))
    , migrateDatabase_(std::move(d.migrateDatabase))
    , releaseUserServices_(std::move(d.releaseUserServices)) {
    // Tests the member, because the parameter was already moved from in the initialiser list.
    if (!reporter_) {
        throw std::invalid_argument("AuthController needs a crash reporter");
    }
    pauseTimer_ = clock_->createTimer();
    versionTimer_ = clock_->createTimer();
    signInTimer_ = clock_->createTimer();
}

AuthController::~AuthController() {
    *alive_ = false;
    // Cuts the signal handlers off before the members they use are destroyed; the attempt's
    // callback is not run.
    if (attempt_) {
        disconnect(attempt_->events);
        disconnect(attempt_->failures);
    }
}

cloud::WallTime AuthController::now() const {
    return wallClock_ ? wallClock_() : std::chrono::system_clock::now();
}

void AuthController::report(std::exception_ptr error) {
    reporter_->captureException(error);
}

void AuthController::breadcrumb(const std::string& category, const std::string& message,
                                nlohmann::ordered_json data) {
    reporter_->addBreadcrumb({category, message, model::CrashLevel::info, std::move(data)});
}

void AuthController::setCrashUser(const std::string& id, const std::optional<std::string>& name) {
    // The e-mail never goes to the crash-report service.
    reporter_->setUser(model::CrashUser{id, {}, name.value_or("")});
}

void AuthController::onInit() {
    std::weak_ptr<bool> alive = alive_;
    checkAppVersion([this, alive](bool mayRun) {
        if (!alive.lock()) {
            return;
        }
        if (!mayRun) {
            emit screenRequested(Screen::updateRequired, Transition::none);
            return;
        }
        // isAuthenticated requests the next screen itself when it returns true, so only the
        // signed-out case is left to handle here.
        if (!isAuthenticated()) {
            emit screenRequested(Screen::signIn, Transition::slideUp);
        }
    });
}

void AuthController::checkAppVersion(std::function<void(bool)> done) {
    if (!useMobileUi_) {
        done(true); // the desktop gets new builds through its self-updater
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Offline passes the gate at once: without a connection the flags cannot be fetched, and the
    // app must still start.
    const auto afterOnlineCheck = [this, alive, done](bool online) {
        if (!alive.lock()) {
            return;
        }
        if (!online) {
            done(true);
            return;
        }
        // The timer and the fetch race to answer, and this shared flag lets the first one win. It
        // is set before done runs, so if done throws into the catch of performVersionCheck, the
        // second call there has no effect.
        auto answered = std::make_shared<bool>(false);
        const auto finish = [done, answered](bool mayRun) {
            if (!*answered) {
                *answered = true;
                done(mayRun);
            }
        };
        versionTimer_->start(kVersionCheckBound, [this, finish] {
            featureFlags_.reset(); // gives up the request
            // A flag service that is too slow counts as a pass, like one that cannot be reached.
            finish(true);
        });
        performVersionCheck([this, finish](bool mayRun) {
            versionTimer_->stop();
            finish(mayRun);
        });
    };
    if (isDeviceOnline_) {
        isDeviceOnline_(afterOnlineCheck);
    } else {
        // Without an online test the device is taken as online, and the time limit covers the case
        // where it is not.
        afterOnlineCheck(true);
    }
}

void AuthController::performVersionCheck(std::function<void(bool)> done) {
    // Held in a member, not a local, so the client outlives this call while the fetch runs and the
    // timeout can drop it.
    featureFlags_ = makeFeatureFlags_ ? makeFeatureFlags_() : nullptr;
    if (!featureFlags_) {
        done(true);
        return;
    }
    featureFlags_->fetchFlags([this, done](const Outcome<std::vector<cloud::FeatureFlag>>& fetched) {
        if (!fetched.ok()) {
            // Unreachable or failing flag service: the gate passes; only the unexpected is reported.
            if (!fetched.failedWith<cloud::FeatureFlagApiError>()) {
                report(fetched.error());
            }
            done(true);
            return;
        }
        // The desktop's minimum is build 0: the flags' values are not read.
        try {
            done(cloud::isBuildSupported(buildNumber_));
        } catch (...) {
            report(std::current_exception());
            done(true);
        }
    });
}

// Also writes: the check may return a new stamp, which is stored before the answer is given.
// Calling it can therefore change what a later call sees.
bool AuthController::hasValidOfflineSession() {
    const cloud::OfflineWindowCheck check =
        cloud::checkOfflineWindow(store_.read(cloud::kLastAuthCheckKey), now());
    if (check.stampToWrite) {
        store_.write(cloud::kLastAuthCheckKey, *check.stampToWrite);
    }
    return check.withinWindow;
}

void AuthController::cacheUserProfile(const model::HXUser& user) {
    for (auto& [key, value] : cloud::profileCacheEntries(user, now())) {
        store_.write(key, std::move(value));
    }
}

// More than a question: on true it has already requested a screen and either opened the user's
// data or begun onboarding. No session gives false, no name gives onboarding, a cached profile
// inside the offline window is used as it is, and otherwise the profile is rebuilt from the
// session.
bool AuthController::isAuthenticated() {
    try {
        const std::optional<cloud::BackendSession>& session = backend_.currentSession();
        if (!session) {
            return false;
        }
        const cloud::BackendUser user = session->user;
        const std::optional<std::string> name = cloud::userNameOf(user);
        if (!name || name->empty()) {
            handleUserOnboardingAndMigration(user);
            return true;
        }
        std::optional<model::HXUser> cached =
            cloud::profileFromCache([this](std::string_view key) { return store_.read(key); });
        // The order matters: with no cached profile the window is not checked, so no stamp is
        // written either.
        if (cached && hasValidOfflineSession()) {
            // A cached profile may lack the former id that the session's user carries. It is
            // filled in and the cache rewritten only when that id differs from the current one; a
            // user whose former id equals userId is left alone.
            if (!cached->oldUserId) {
                std::optional<std::string> former = cloud::userFromBackend(user).oldUserId;
                if (former && *former != cached->userId) {
                    cached->oldUserId = std::move(former);
                    cacheUserProfile(*cached);
                }
            }
            setCrashUser(cached->userId, cached->name);
            emit screenRequested(Screen::loadingWithText, Transition::none);
            if (openUserData_) {
                openUserData_(*cached);
            }
            return true;
        }
        // Reached when the cache is missing or the window has passed. The session's own user is
        // the source, and caching it replaces the old entries.
        const model::HXUser fresh = cloud::userFromBackend(user);
        cacheUserProfile(fresh);
        setCrashUser(fresh.userId, fresh.name);
        emit screenRequested(Screen::loadingWithText, Transition::none);
        if (openUserData_) {
            openUserData_(fresh);
        }
        return true;
    } catch (const cloud::AuthError&) {
        // An auth error simply means signed out, so it is not reported; any other error is
        // reported and also ends in false.
        return false;
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

void AuthController::socialSignIn(const QString& provider) {
    const std::optional<cloud::OAuthProvider> p = cloud::providerFromName(provider.toStdString());
    if (!p) {
        qCWarning(lcCloud).noquote() << "[Auth] no such sign-in provider:" << provider;
        return;
    }
    socialSignIn(*p);
}

// Failures are reported here and lead back to the sign-in screen. The optional callback runs after
// success and failure alike and is not told which it was.
void AuthController::socialSignIn(cloud::OAuthProvider provider, std::function<void()> ended) {
    desktopOAuthSignIn(provider, [this, ended](const Outcome<Done>& outcome) {
        if (!outcome.ok()) {
            report(outcome.error());
            emit screenRequested(Screen::signIn, Transition::none);
        }
        if (ended) {
            ended();
        }
    });
}

// Does not call the attempt's callback; finish takes that out first and calls it afterwards. With
// no attempt waiting it does nothing.
void AuthController::endAttempt() {
    if (!attempt_) {
        return;
    }
    disconnect(attempt_->events);
    disconnect(attempt_->failures);
    signInTimer_->stop();
    attempt_.reset();
}

void AuthController::desktopOAuthSignIn(cloud::OAuthProvider provider, Callback<Done> done) {
    if (attempt_) {
        // A new attempt replaces one still waiting for its browser.
        endAttempt();
        backend_.endPendingSignIn();
    }
    // A refusal fails before any attempt, timer or loading screen exists, so there is nothing to
    // undo.
    if (!backend_.signInWithOAuth(provider)) {
        done(Outcome<Done>::failure(failure("Failed to initiate OAuth flow")));
        return;
    }
    emit screenRequested(Screen::loading, Transition::fade);

    attempt_ = std::make_unique<SignInAttempt>();
    attempt_->done = std::move(done);
    // Each event may end the attempt; the callback is taken first so that
    // nothing of the attempt is used after it ends.
    const auto finish = [this](std::optional<cloud::BackendUser> user, std::exception_ptr error) {
        Callback<Done> attemptDone = std::move(attempt_->done);
        endAttempt();
        if (!user) {
            // The error goes straight to the callback; there is no user to pause or refresh for.
            handlingSignIn_ = false;
            attemptDone(Outcome<Done>::failure(error));
            return;
        }
        // Stays set through the pause and the refresh until the callback below runs; while it is
        // set, both signal handlers ignore what arrives.
        handlingSignIn_ = true;
        handleAuthenticatedUser(std::move(*user), [this, attemptDone](const Outcome<Done>& outcome) {
            handlingSignIn_ = false;
            attemptDone(outcome);
        });
    };
    attempt_->events = connect(
        &backend_, &BackendClient::authStateChanged, this, [this, finish](BackendClient::AuthEvent event) {
            const auto& session = backend_.currentSession();
            // The signal also carries other auth events. Only a signedIn event with a session,
            // during a waiting attempt, may end the wait.
            if (event != BackendClient::AuthEvent::signedIn || !session || handlingSignIn_ || !attempt_) {
                return;
            }
            finish(session->user, nullptr);
        });
    attempt_->failures = connect(&backend_, &BackendClient::signInFailed, this,
                                 [this, finish](const std::exception_ptr& error) {
                                     if (attempt_ && !handlingSignIn_) {
                                         finish(std::nullopt, error);
                                     }
                                 });
    // The user may never come back from the browser. When the wait runs out, the backend's pending
    // sign-in is dropped and the loading screen closed before the attempt fails; through
    // socialSignIn that failure is reported and the sign-in screen returns.
    signInTimer_->start(kSignInWait, [this, finish] {
        backend_.endPendingSignIn();
        emit loadingClosed();
        finish(std::nullopt, failure("Authentication timed out"));
    });
}

void AuthController::handleAuthenticatedUser(cloud::BackendUser user, Callback<Done> done) {
    breadcrumb("auth", "handle_authenticated_user_start", {{"userId", user.id}});
    std::weak_ptr<bool> alive = alive_;
    // The lambdas are mutable because the user is moved from the timer's callback into the
    // refresh's, where a refreshed copy may replace it. The timer's callback is therefore good for
    // one run.
    pauseTimer_->start(kPauseAfterSignIn, [this, alive, user = std::move(user), done]() mutable {
        backend_.refreshSession([this, alive, user = std::move(user),
                                 done](const Outcome<cloud::BackendSession>& refreshed) mutable {
            if (!alive.lock()) {
                return;
            }
            if (refreshed.ok()) {
                user = refreshed.value().user;
                breadcrumb("auth", "refresh_session_success", {{"userId", user.id}});
            } else {
                // A failed refresh does not end the sign-in: it leaves a breadcrumb, and the user
                // from the sign-in event is used further on.
                breadcrumb("auth", "refresh_session_failed",
                           {{"userId", user.id}, {"error", refreshed.errorText()}});
            }
            try {
                // An exception from opening the user's data is caught here and becomes a failed
                // outcome, so the starter of the attempt still gets its answer.
                continueWithUser(user);
                done(Outcome<Done>::success({}));
            } catch (...) {
                done(Outcome<Done>::failure(std::current_exception()));
            }
        });
    });
}

// Unlike isAuthenticated, this does not look at the cache or the offline window: the user has just
// signed in, so the profile is written afresh.
void AuthController::continueWithUser(const cloud::BackendUser& user) {
    const std::optional<std::string> name = cloud::userNameOf(user);
    // Set before the name is tested, so that errors during onboarding or migration also carry the
    // user's id.
    setCrashUser(user.id, name);
    if (name && !name->empty()) {
        const model::HXUser hx = cloud::userFromBackend(user);
        cacheUserProfile(hx);
        emit screenRequested(Screen::loadingWithText, Transition::none);
        if (openUserData_) {
            openUserData_(hx);
        }
        return;
    }
    handleUserOnboardingAndMigration(user);
}

void AuthController::handleUserOnboardingAndMigration(const cloud::BackendUser& user) {
    // Without a former account there is nothing to move. The migration runs before the onboarding
    // screen is requested, and since performMigration keeps its exceptions to itself, a failed one
    // does not stop onboarding.
    if (const std::optional<std::string> former = cloud::migrationSourceOf(user)) {
        performMigration(*former, user.id);
    }
    emit screenRequested(Screen::onboarding, Transition::fade);
}

void AuthController::performMigration(const std::string& formerId, const std::string& userId) {
    breadcrumb("migration", "Starting migration from " + formerId + " to " + userId);
    try {
        if (!migrateDatabase_) {
            return;
        }
        const std::string path = migrateDatabase_(userId, formerId);
        breadcrumb("migration", "Migration checked, database at " + path);
    } catch (...) {
        report(std::current_exception());
    }
}

// The callback gets a success outcome either way; trouble shows as false, so a name that could not
// be checked counts as taken. For example, a JSON null answer is reported as
// "is_username_available answered null" and gives false.
void AuthController::isUserNameAvailable(const QString& candidate, Callback<bool> done) {
    const std::string name(cloud::trimWhitespace(candidate.toStdString()));
    backend_.rpc("is_username_available", {{"username_to_check", name}},
                 [this, done = std::move(done)](const Outcome<nlohmann::json>& answer) {
                     if (answer.ok() && answer.value().is_boolean()) {
                         done(Outcome<bool>::success(answer.value().get<bool>()));
                         return;
                     }
                     report(answer.ok() ? failure("is_username_available answered " + answer.value().dump())
                                        : answer.error());
                     done(Outcome<bool>::success(false));
                 });
}

void AuthController::completeOnboarding(const QString& userName, Callback<Done> done) {
    const std::string name = userName.toStdString();
    std::weak_ptr<bool> alive = alive_;
    backend_.updateUserMetadata({{"userName", name}}, [this, alive, name, done = std::move(done)](
                                                          const Outcome<cloud::BackendUser>& updated) {
        if (!alive.lock()) {
            return;
        }
        try {
            if (!updated.ok()) {
                // Rethrown so that a refused update, a missing session and a failure to open the
                // data share the one catch below.
                std::rethrow_exception(updated.error());
            }
            const auto& session = backend_.currentSession();
            if (!session) {
                throw std::runtime_error("User not found after onboarding");
            }
            // The name just saved is passed along with the session's user, so the profile does not
            // depend on the session already carrying it.
            const model::HXUser user = cloud::userFromBackend(session->user, name);
            cacheUserProfile(user);
            setCrashUser(user.userId, user.name);
            emit screenRequested(Screen::loadingWithText, Transition::fade);
            if (openUserData_) {
                openUserData_(user);
            }
            done(Outcome<Done>::success({}));
        } catch (...) {
            report(std::current_exception());
            emit snackbarRequested(QStringLiteral("Error"), QStringLiteral("errorSavingUserName"));
            done(Outcome<Done>::failure(std::current_exception()));
        }
    });
}

// The order is backend, local store, crash user, user services, then the sign-in screen. A failed
// backend sign-out is reported and the local steps still run.
void AuthController::signOut(std::function<void()> done) {
    std::weak_ptr<bool> alive = alive_;
    backend_.signOut([this, alive, done](const Outcome<Done>& signedOut) {
        if (!alive.lock()) {
            return;
        }
        if (!signedOut.ok()) {
            report(signedOut.error());
        }
        // Whatever the backend said, nothing of the account stays here.
        try {
            store_.removeAll();
        } catch (...) {
            report(std::current_exception());
        }
        reporter_->setUser(std::nullopt);
        // Given to the release as its completion, so the sign-in screen waits until the user's
        // services have gone. The release may finish later, hence the second alive check.
        auto showSignIn = [this, alive, done] {
            if (!alive.lock()) {
                return;
            }
            emit screenRequested(Screen::signIn, Transition::fade);
            if (done) {
                done();
            }
        };
        if (!releaseUserServices_) {
            showSignIn();
            return;
        }
        try {
            releaseUserServices_(showSignIn);
        } catch (...) {
            report(std::current_exception());
            // If the release throws, the screen is shown from here, so the user is not left on a
            // signed-out account's page.
            showSignIn();
        }
    });
}

} // namespace halvex::app

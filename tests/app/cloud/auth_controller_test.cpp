/*
 * Drives an AuthController through start-up, browser sign-in, onboarding and sign-out, and checks
 * what reaches the screen, the store, the crash reporter and the backend. The fixture hands the
 * controller callbacks that record into its members and connects the controller's signals to more
 * of them, so a test acts and then compares the records. Time has two sources: timers runs the
 * controller's delays and is advanced by hand, while clock gives the time of day. Network answers
 * need the event loop, hence waitUntil. Tests that need a session call startWithSession before
 * makeController, which keeps the client it finds.
 */
#include "app/controllers/auth_controller.h"
#include "cloud/account_profile.h"
#include "cloud_test_support.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <QTcpServer>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Screen = AuthController::Screen;
using Transition = AuthController::Transition;
using testing::CloudTest;
using testing::waitUntil;

// One request to show a screen, with the way it comes in. The defaulted comparison lets a test
// compare the whole recorded vector, so a missing, extra or reordered screen fails as well as a
// wrong transition.
struct ScreenChange {
    Screen screen;
    Transition transition;
    bool operator==(const ScreenChange&) const = default;
};

// Lets a failed comparison print the two enumerator values as numbers, screen first, instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ScreenChange& c) {
    return os << static_cast<int>(c.screen) << "/" << static_cast<int>(c.transition);
}

class AuthControllerTest : public CloudTest {
protected:
    // Builds the controller under test from recording defaults. A client that already exists is
    // kept, so a session made by startWithSession is there when the controller starts; otherwise a
    // fresh one is made and initialised. A second call replaces the controller but clears none of
    // the records, so tests that loop over cases either clear them or look only at the last entry.
    AuthController& makeController(std::function<void(AuthController::Dependencies&)> adjust = {}) {
        if (!client) {
            makeClient().initialize();
        }
        AuthController::Dependencies d;
        d.backend = client.get();
        d.store = &store;
        d.reporter = reporter;
        d.clock = timers;
        d.now = clock.function();
        d.openUserData = [this](const model::HXUser& user) {
            opened_.push_back(user);
            log.push_back("openUserData");
        };
        // The pair keeps the argument order, new id first and former id second. The returned path
        // turns up again in a breadcrumb that the migration test looks for.
        d.migrateDatabase = [this](const std::string& id, const std::string& formerId) {
            migrations.emplace_back(id, formerId);
            return std::string("/data/halvex.sqlite");
        };
        // Stores the continuation instead of running it, which holds a sign-out at the point where
        // the user's services are still ending. The sign-out test can then look at the state in
        // between and run the continuation itself.
        d.releaseUserServices = [this](std::function<void()> released) {
            log.push_back("releaseUserServices");
            pendingRelease = std::move(released);
        };
        // Runs after the defaults are set and before the move below, so a test replaces just the
        // dependencies it cares about.
        if (adjust) {
            adjust(d);
        }
        controller = std::make_unique<AuthController>(std::move(d));
        // Connected once the constructor has returned, so a signal emitted during construction
        // would not be recorded. Each screen goes into screens with its details and into log as a
        // bare word, which places it in order against the service callbacks.
        QObject::connect(controller.get(), &AuthController::screenRequested, [this](Screen s, Transition t) {
            screens.push_back({s, t});
            log.push_back("screen");
        });
        QObject::connect(
            controller.get(), &AuthController::snackbarRequested,
            [this](const QString& title, const QString& key) { snackbars.emplace_back(title, key); });
        QObject::connect(controller.get(), &AuthController::loadingClosed, [this] { ++loadingClosings; });
        return *controller;
    }

    // Runs a sign-in through the browser up to the end of the attempt.
    void signInThroughController(const QString& email) {
        browserEmail = email;
        bool ended = false;
        controller->socialSignIn(cloud::OAuthProvider::google, [&] { ended = true; });
        // An attempt can end without its handling ever being seen here, so either condition stops
        // the wait. When handling has begun, the controller pauses on the manual clock, and
        // without the advance below the attempt would not end.
        ASSERT_TRUE(waitUntil([&] { return controller->isHandlingSignIn() || ended; }));
        timers->advance(AuthController::kPauseAfterSignIn);
        ASSERT_TRUE(waitUntil([&] { return ended; }));
    }

    // Counts exact matches of the whole message, so a breadcrumb that carries ids has to be given
    // with them.
    int breadcrumbCount(const std::string& message) const {
        int count = 0;
        for (const auto& b : reporter->breadcrumbs()) {
            count += b.message == message ? 1 : 0;
        }
        return count;
    }
    bool hasBreadcrumb(const std::string& message) const { return breadcrumbCount(message) > 0; }

    // Signs in through the client alone, so that the controller starts with a session.
    void startWithSession(const json& userMetadata, const json& appMetadata = json::object()) {
        // Seeds the account first, so that the sign-in finds it with the given metadata. The id is
        // kept in userId because cacheProfile and the migration checks need it.
        backend().seedUser("rider@example.test", userMetadata, appMetadata);
        makeClient().initialize();
        ASSERT_TRUE(signIn("rider@example.test"));
        userId = client->currentSession()->user.id;
    }

    // Writes a cached profile for the current userId as if it had been checked the given time ago:
    // with 23h the stored check time is clock.now minus 23 hours. Call it after startWithSession,
    // which sets userId. The name and e-mail can differ from the backend's, which shows a test
    // where a profile came from.
    void cacheProfile(const std::string& name, std::optional<std::chrono::milliseconds> age) {
        model::HXUser cached;
        cached.userId = userId;
        cached.name = name;
        cached.email = "cached@example.test";
        for (auto& [key, value] : cloud::profileCacheEntries(cached, clock.now - age.value_or(0ms))) {
            store.write(key, value);
        }
        // The entries include a check time, for which a missing age was given 0ms above. Removing
        // that one key leaves a complete profile without a time.
        if (!age) {
            store.remove(cloud::kLastAuthCheckKey);
        }
    }

    // Shared with the controller, so advancing it here fires the timers that the controller
    // started.
    std::shared_ptr<testing::ManualClock> timers = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Holds plain pointers to the client and the store of the base class. As a member of the
    // derived fixture it is destroyed before them.
    std::unique_ptr<AuthController> controller;
    std::vector<ScreenChange> screens;
    std::vector<std::pair<QString, QString>> snackbars;
    // Profiles handed to openUserData, in order. An empty list means that no user's data was
    // opened.
    std::vector<model::HXUser> opened_;
    std::vector<std::pair<std::string, std::string>> migrations;
    // The order of events across callbacks and signals, which the separate vectors cannot show.
    std::vector<std::string> log;
    // The release's answer, which the test gives when it wants.
    std::function<void()> pendingRelease;
    int loadingClosings = 0;
    std::string userId;
};

// The dependencies stay at their defaults, without the mobile user interface, so onInit goes
// straight to the sign-in screen. The empty request list shows that no version check or session
// request was made.
TEST_F(AuthControllerTest, ADesktopStartWithoutSessionShowsTheSignInScreenWithoutRequests) {
    makeController().onInit();
    EXPECT_EQ(screens, (std::vector<ScreenChange>{{Screen::signIn, Transition::slideUp}}));
    EXPECT_TRUE(backend().requests().empty());
}

// Each row builds a controller with its own build number, connection and flag service, then asks
// whether the app may run. Of these rows only "-1" is turned away. "3.2.3" passes but leaves one
// report, an offline device passes without asking the service, and a service that does not answer
// holds the start up for three seconds at most.
TEST_F(AuthControllerTest, ThePhoneUiGateAsksTheFlagServiceAndAlwaysLetsARealBuildRun) {
    struct Case {
        std::string build;
        bool online;
        bool flagsHang;
        bool mayRun;
        std::size_t reports;
        std::size_t flagRequests;
    };
    const Case cases[] = {
        {"332", true, false, true, 0, 1},   {"", true, false, true, 0, 1},
        {"3.2.3", true, false, true, 1, 1}, // reported, passes
        {"-1", true, false, false, 0, 1},   {"332", false, false, true, 0, 0},
        {"332", true, true, true, 0, 1}, // a silent service: passes after 3 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build + (c.online ? " online" : " offline") + (c.flagsHang ? " hanging" : ""));
        // The backend's request list grows over the rows, so each row counts from its own starting
        // point. The reporter is cleared instead, which lets its size be compared directly.
        const std::size_t flagsBefore = backend().requestsTo("/flags/").size();
        reporter->clear();
        if (c.flagsHang) {
            backend().addFault({"/flags/", "GET", 200, "", 1, true});
        }
        AuthController& auth = makeController([&](AuthController::Dependencies& d) {
            d.useMobileUi = true;
            d.buildNumber = c.build;
            // Answers within the call, so the online check adds no wait of its own.
            d.isDeviceOnline = [&c](std::function<void(bool)> done) { done(c.online); };
            d.makeFeatureFlags = [this] {
                return std::make_unique<FeatureFlagClient>(
                    FeatureFlagClient::Dependencies{server.url().resolved(QUrl("/flags/api/v1/")),
                                                    "standinEnvironmentKey0",
                                                    &network,
                                                    {"app_minimum_version", "app_minimum_version_ios"}});
            };
        });
        // Stays without a value until the callback runs, which keeps "no answer yet" apart from
        // the answer false.
        std::optional<bool> mayRun;
        auth.checkAppVersion([&](bool ok) { mayRun = ok; });
        if (c.flagsHang) {
            // Time moves only after the request has reached the service, so the limit is tested
            // with a request under way.
            ASSERT_TRUE(waitUntil([&] { return backend().requestsTo("/flags/").size() > flagsBefore; }));
            timers->advance(2999ms);
            // Tests for a missing answer, not for a refusal: at 2999 ms the callback has not run.
            // One more millisecond makes 3000, and the check passes without the service.
            EXPECT_FALSE(mayRun);
            timers->advance(1ms);
        }
        ASSERT_TRUE(waitUntil([&] { return mayRun.has_value(); }));
        EXPECT_EQ(*mayRun, c.mayRun);
        EXPECT_EQ(reporter->exceptions().size(), c.reports);
        EXPECT_EQ(backend().requestsTo("/flags/").size() - flagsBefore, c.flagRequests);
    }
}

// The account is not seeded, so it has no username and the controller leads to onboarding instead
// of the home shell. Nothing is opened or cached for the user at this stage.
TEST_F(AuthControllerTest, ANewUserSignsInWithPkceAndReachesTheUsernameScreen) {
    makeController();
    signInThroughController("new@example.test");
    // The full list is compared: the loading screen while the sign-in is handled, then onboarding,
    // and nothing else.
    EXPECT_EQ(screens, (std::vector<ScreenChange>{{Screen::loading, Transition::fade},
                                                  {Screen::onboarding, Transition::fade}}));
    EXPECT_TRUE(hasBreadcrumb("handle_authenticated_user_start"));
    EXPECT_TRUE(hasBreadcrumb("refresh_session_success"));
    ASSERT_TRUE(reporter->user());
    EXPECT_EQ(reporter->user()->id, client->currentSession()->user.id);
    EXPECT_EQ(reporter->user()->email, ""); // never the e-mail
    EXPECT_TRUE(opened_.empty());
    EXPECT_FALSE(store.read(cloud::kUserIdKey)); // the profile is cached once a name is chosen
    EXPECT_FALSE(controller->isHandlingSignIn());
    EXPECT_TRUE(reporter->exceptions().empty());
}

// A username in the metadata makes the difference to the test before: the profile is opened,
// cached and named to the crash reporter.
TEST_F(AuthControllerTest, AUserWithANameGoesToTheHomeShellWithAFreshProfile) {
    // The two flags differ in type on purpose. The text "true" does not count as set, so
    // betaTester ends as false and is cached as "0", while the boolean true is taken over.
    backend().seedUser("bob@example.test", {{"userName", "bob"}},
                       {{"betaTester", "true"}, {"featureBetaTester", true}});
    makeController();
    signInThroughController("bob@example.test");
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::loadingWithText, Transition::none}));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].name, "bob");
    EXPECT_EQ(opened_[0].email, "bob@example.test");
    EXPECT_FALSE(opened_[0].betaTester);
    EXPECT_TRUE(opened_[0].featureBetaTester);
    EXPECT_EQ(store.read(cloud::kUserNameKey), "bob");
    EXPECT_EQ(store.read(cloud::kBetaKey), "0");
    // Advancing timers does not move clock, so the stored check time can be compared exactly.
    EXPECT_EQ(store.read(cloud::kLastAuthCheckKey), cloud::epochMillisText(clock.now));
    EXPECT_EQ(reporter->user()->name, "bob");
}

// The client emits its own signed-in event, and the test adds one while that is being handled and
// one after the attempt has ended. Neither may open the data again, leave a second start
// breadcrumb or cause another refresh.
TEST_F(AuthControllerTest, TwoSignedInEventsAreHandledOnce) {
    backend().seedUser("bob@example.test", {{"userName", "bob"}});
    makeController();
    browserEmail = "bob@example.test";
    bool ended = false;
    controller->socialSignIn(cloud::OAuthProvider::google, [&] { ended = true; });
    ASSERT_TRUE(waitUntil([&] { return controller->isHandlingSignIn(); }));
    emit client->authStateChanged(BackendClient::AuthEvent::signedIn);
    timers->advance(AuthController::kPauseAfterSignIn);
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    // Sent after the attempt is over, when isHandlingSignIn no longer holds it back. The advance
    // and the turn of the event loop give a wrongly started second handling the chance to show
    // itself.
    emit client->authStateChanged(BackendClient::AuthEvent::signedIn);
    timers->advance(AuthController::kPauseAfterSignIn);
    QTest::qWait(0);
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_EQ(breadcrumbCount("handle_authenticated_user_start"), 1);
    EXPECT_EQ(backend().requestsTo("/auth/v1/token").size(), 2u); // the exchange and one refresh
}

// The failure comes after the sign-in itself has worked, while the user's data is read. It must
// still run the end callback, reset the handling state, go back to the sign-in screen and leave
// one report, or the next attempt would be blocked.
TEST_F(AuthControllerTest, AFailureAfterAnAcceptedEventEndsTheAttemptAndTheNextOneWorks) {
    // A username that is not text fails the handling of the signed-in user.
    backend().seedUser("odd@example.test", {{"userName", 5}});
    makeController();
    signInThroughController("odd@example.test");
    EXPECT_FALSE(controller->isHandlingSignIn());
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::signIn, Transition::none}));
    EXPECT_EQ(reporter->exceptions().size(), 1u);

    // Seeding the same address again replaces the username with a valid one. The single opened
    // profile afterwards belongs to this second attempt, so the first had opened none.
    backend().seedUser("odd@example.test", {{"userName", "fixed"}});
    signInThroughController("odd@example.test");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].name, "fixed");
}

// With deliverLinks off, the browser's link is kept in delivered and does not reach the client, so
// the attempt can end only by its time limit.
TEST_F(AuthControllerTest, ASignInWithoutCallbackTimesOutAfterTwoMinutes) {
    deliverLinks = false;
    makeController();
    bool ended = false;
    controller->socialSignIn(cloud::OAuthProvider::discord, [&] { ended = true; });
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 1; }));
    timers->advance(119s);
    EXPECT_FALSE(ended);
    // 119 s and 1 s make the full 120 s. The end comes from within advance, so ended is checked
    // without waiting.
    timers->advance(1s);
    ASSERT_TRUE(ended);
    EXPECT_EQ(loadingClosings, 1);
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::signIn, Transition::none}));
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "Authentication timed out");

    // The callback that comes too late is not taken.
    client->handleIncomingLink(delivered[0]);
    QTest::qWait(0);
    EXPECT_TRUE(backend().requestsTo("/auth/v1/token").empty());
    EXPECT_FALSE(client->currentSession());
}

// The failure is known before socialSignIn returns, so there is no wait here, and the list of
// screens holds no loading screen.
TEST_F(AuthControllerTest, ABrowserThatCannotOpenLeadsBackToTheSignInScreen) {
    browserWorks = false;
    makeController();
    bool ended = false;
    controller->socialSignIn(cloud::OAuthProvider::apple, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(screens, (std::vector<ScreenChange>{{Screen::signIn, Transition::none}}));
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "Failed to initiate OAuth flow");
}

TEST_F(AuthControllerTest, AFailedRefreshAfterSignInKeepsTheEventsUser) {
    backend().seedUser("bob@example.test", {{"userName", "bob"}});
    makeController();
    browserEmail = "bob@example.test";
    bool ended = false;
    controller->socialSignIn(cloud::OAuthProvider::google, [&] { ended = true; });
    ASSERT_TRUE(waitUntil([&] { return controller->isHandlingSignIn(); }));
    // Added only once handling has begun. The code exchange posts to the same path, so an earlier
    // fault would hit the exchange and no sign-in would take place. Here it meets the refresh, and
    // the user that came with the event is used instead.
    backend().addFault({"/auth/v1/token", "POST", 503, "{}", 1, false});
    timers->advance(AuthController::kPauseAfterSignIn);
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_TRUE(hasBreadcrumb("refresh_session_failed"));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].name, "bob");
}

// Within the window the cached profile is opened, recognisable by "cachedName"; outside it the
// profile is built from the session's user, named "bob". The limit belongs to the window: 24h
// still uses the cache and 25h does not.
TEST_F(AuthControllerTest, TheOfflineWindowDecidesBetweenTheCachedAndAFreshProfile) {
    startWithSession({{"userName", "bob"}});
    struct Case {
        std::optional<std::chrono::milliseconds> age; // none: no time stored
        std::string lastCheck;                        // when set, stored as it is
        bool cached;
        bool writes;
    };
    const Case cases[] = {
        {23h, "", true, false},    {24h, "", true, false},
        {25h, "", false, true},    {std::nullopt, "", true, true}, // the time is written now
        {0ms, "abc", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age ? std::to_string(c.age->count()) + " ms" : std::string("missing"));
        // Clearing the store removes the session entry too. The client still holds the session in
        // memory, so its text is written back to keep both in step.
        store.removeAll();
        store.write(client->sessionKey(), client->currentSession()->toStoredText());
        cacheProfile("cachedName", c.age);
        if (!c.lastCheck.empty()) {
            store.write(cloud::kLastAuthCheckKey, c.lastCheck);
        }
        opened_.clear();
        makeController();
        // Taken after the set-up writes, so only what isAuthenticated writes is counted. Reading
        // the cache inside the window must leave the store untouched.
        const int before = store.changes();
        EXPECT_TRUE(controller->isAuthenticated());
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_[0].name, c.cached ? "cachedName" : "bob");
        EXPECT_EQ(store.changes() != before, c.writes);
        if (c.writes) {
            EXPECT_EQ(store.read(cloud::kLastAuthCheckKey), cloud::epochMillisText(clock.now));
        }
        EXPECT_EQ(screens.back(), (ScreenChange{Screen::loadingWithText, Transition::none}));
    }
}

// The cached profile is an hour old, so it is used, but it has no former id. The id in the
// session's app metadata is added to the opened profile and written to the store.
TEST_F(AuthControllerTest, ACachedProfileGainsTheFormerIdFromTheBackend) {
    startWithSession({{"userName", "bob"}}, {{"oldUserId", "legacy-7"}});
    cacheProfile("bob", 1h);
    makeController();
    EXPECT_TRUE(controller->isAuthenticated());
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].oldUserId, "legacy-7");
    EXPECT_EQ(store.read(cloud::kOldUserIdKey), "legacy-7");
}

// Each row starts from an empty backend, client and store, so a migration counted in one row
// cannot come from another. The start-up check answers true in every row, although the user still
// has to choose a name.
TEST_F(AuthControllerTest, AUserWithoutNameIsLedToOnboardingAfterOneMigration) {
    struct Case {
        json oldUserId;
        std::size_t migrations;
    };
    for (const Case& c : {Case{"legacy-7", 1}, Case{nullptr, 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.oldUserId.dump());
        backend().reset();
        client.reset();
        store.removeAll();
        migrations.clear();
        log.clear();
        // A null row leaves the key out of the metadata altogether instead of storing a null.
        startWithSession(json::object(),
                         c.oldUserId.is_null() ? json::object() : json{{"oldUserId", c.oldUserId}});
        cacheProfile("cachedName", 1h); // a cache does not skip onboarding
        makeController();
        EXPECT_TRUE(controller->isAuthenticated());
        EXPECT_EQ(screens.back(), (ScreenChange{Screen::onboarding, Transition::fade}));
        ASSERT_EQ(migrations.size(), c.migrations);
        if (c.migrations == 1) {
            EXPECT_EQ(migrations[0], (std::pair<std::string, std::string>{userId, "legacy-7"}));
            EXPECT_TRUE(hasBreadcrumb("Starting migration from legacy-7 to " + userId));
            EXPECT_TRUE(hasBreadcrumb("Migration checked, database at /data/halvex.sqlite"));
        }
        EXPECT_TRUE(opened_.empty());
    }
    // The user's own id as the former id migrates nothing.
    backend().reset();
    client.reset();
    migrations.clear();
    startWithSession(json::object());
    // The id is known only after the first sign-in, so the account is seeded a second time with
    // it. Signing in again brings the changed metadata into the session.
    backend().seedUser("rider@example.test", json::object(), {{"oldUserId", userId}});
    ASSERT_TRUE(signIn("rider@example.test"));
    makeController();
    EXPECT_TRUE(controller->isAuthenticated());
    EXPECT_TRUE(migrations.empty());
}

// The exception must stay inside the controller: it is reported once, the check still answers true
// and the user still reaches onboarding.
TEST_F(AuthControllerTest, AFailingMigrationIsReportedAndOnboardingGoesOn) {
    startWithSession(json::object(), {{"oldUserId", "legacy-7"}});
    makeController([](AuthController::Dependencies& d) {
        d.migrateDatabase = [](const std::string&, const std::string&) -> std::string {
            throw std::runtime_error("disk full");
        };
    });
    EXPECT_TRUE(controller->isAuthenticated());
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::onboarding, Transition::fade}));
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "disk full");
}

TEST_F(AuthControllerTest, WithoutSessionTheStartUpCheckAnswersFalse) {
    makeController();
    EXPECT_FALSE(controller->isAuthenticated());
    EXPECT_TRUE(reporter->exceptions().empty());
}

// The answer true means that the name is free. The name is trimmed before it is sent, so "  bob "
// is asked as "bob", which a seeded account already holds.
TEST_F(AuthControllerTest, UsernameAvailability) {
    backend().seedUser("taken@example.test", {{"userName", "bob"}});
    startWithSession(json::object());
    makeController();
    const auto ask = [&](const QString& name) {
        return testing::await<bool>(
            [&](Callback<bool> done) { controller->isUserNameAvailable(name, done); });
    };
    auto answer = ask("  bob ");
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_FALSE(answer->value());
    EXPECT_EQ(json::parse(backend().requestsTo("/rest/v1/rpc/").back().body),
              (json{{"username_to_check", "bob"}}));
    EXPECT_TRUE(ask("alice")->value());

    // A result that is not a boolean, and a failing backend, count as taken and are reported.
    backend().addFault({"/rest/v1/rpc/is_username_available", "POST", 200, R"("yes")", 1, false});
    EXPECT_FALSE(ask("alice")->value());
    backend().addFault({"/rest/v1/rpc/is_username_available", "POST", 500, "{}", 1, false});
    EXPECT_FALSE(ask("alice")->value());
    EXPECT_EQ(reporter->exceptions().size(), 2u);
}

// Saving the name has to reach the backend, the cache, the crash reporter and the opened profile
// before the home shell counts as shown. The fade sets this apart from a start with a known name,
// which uses no transition.
TEST_F(AuthControllerTest, CompletingOnboardingSavesTheNameAndOpensTheHomeShell) {
    startWithSession(json::object());
    makeController();
    auto done = testing::await<Done>([&](Callback<Done> cb) { controller->completeOnboarding("bob", cb); });
    ASSERT_TRUE(done && done->ok()) << done->errorText();
    EXPECT_EQ(backend().userByEmail("rider@example.test")->at("user_metadata"), (json{{"userName", "bob"}}));
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::loadingWithText, Transition::fade}));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].name, "bob");
    EXPECT_EQ(store.read(cloud::kUserNameKey), "bob");
    EXPECT_EQ(reporter->user()->name, "bob");

    // A failing save keeps the screen and shows the snackbar.
    screens.clear();
    backend().addFault({"/auth/v1/user", "PUT", 500, "{}", 1, false});
    done = testing::await<Done>([&](Callback<Done> cb) { controller->completeOnboarding("bobby", cb); });
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->ok());
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(snackbars, (std::vector<std::pair<QString, QString>>{{"Error", "errorSavingUserName"}}));
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

// Sign-out runs in two halves with the release of the user's services between them. The test stops
// in the middle, checks that no screen has appeared, then lets the second half run.
TEST_F(AuthControllerTest, SignOutClearsTheSecureStoreAndTheNextStartShowsTheSignInScreen) {
    backend().seedUser("bob@example.test", {{"userName", "bob"}});
    makeController();
    signInThroughController("bob@example.test");
    ASSERT_EQ(opened_.size(), 1u);
    ASSERT_TRUE(store.read(client->sessionKey()));
    log.clear();

    bool done = false;
    controller->signOut([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(pendingRelease); }));
    // The sign-in screen waits until the user's services have ended.
    EXPECT_FALSE(done);
    EXPECT_EQ(log, (std::vector<std::string>{"releaseUserServices"}));
    // Empties the member before the call, so it does not keep a continuation that has already run.
    // The sign-out finishes within this call, which is why done is checked at once.
    std::exchange(pendingRelease, {})();
    ASSERT_TRUE(done);
    for (const std::string_view key : cloud::kProfileCacheKeys) {
        EXPECT_FALSE(store.read(key)) << key;
    }
    // Goes further than the profile keys above: the session entry has to be gone as well, or the
    // next start would restore it.
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(reporter->user());
    // The user's services stop before the sign-in screen shows.
    EXPECT_EQ(log, (std::vector<std::string>{"releaseUserServices", "screen"}));
    EXPECT_EQ(screens.back(), (ScreenChange{Screen::signIn, Transition::fade}));

    // Next start, same store: no session, the sign-in screen.
    controller.reset();
    client.reset();
    screens.clear();
    makeController().onInit();
    EXPECT_EQ(screens, (std::vector<ScreenChange>{{Screen::signIn, Transition::slideUp}}));
}

} // namespace
} // namespace halvex::app

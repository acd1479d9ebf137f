// The account page and the two feedback forms over a settings store of the
// test's own, a browser that records the addresses it is given, and the
// settings controller over the crash-report client sending to the stand-in.

#include "app/account/account_destination.h"
#include "app/account/feedback_form_presenter.h"
#include "app/account/manage_account_presenter.h"
#include "app/controllers/settings_controller.h"
#include "app/shell/crash_report_client.h"
#include "standin_server.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Json = nlohmann::json;

// Each test gets its own settings folder, sign-out counter and list of opened addresses. Pages
// made within one test share all three, which is how a reopened page can see what an earlier one
// stored.
class ManageAccountTest : public ::testing::Test {
protected:
    // Builds a new presenter on every call; closing a page in these tests means destroying the
    // returned pointer. The callbacks point into the fixture, so a page must not outlive the test.
    std::unique_ptr<ManageAccountPresenter> open(QUrl website = QUrl("https://halvex.example/site")) {
        return std::make_unique<ManageAccountPresenter>(ManageAccountPresenter::Dependencies{
            .settings = &prefs,
            .signOut = [this] { ++signOuts; },
            .openUrl = [this](const QUrl& url) { opened.push_back(url.toString()); },
            .website = std::move(website)});
    }

    // Declared before `prefs`, so the folder is still there when the store on it is destroyed.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    int signOuts = 0;
    std::vector<QString> opened;
};

// Follows one change through three readers: the page that made it, a second page over the same
// store, and a second store over the same folder.
TEST_F(ManageAccountTest, TheSwitchIsOnUntilTurnedOffAndStaysOffWhenReopened) {
    {
        auto page = open();
        EXPECT_TRUE(page->optInTracking());
        // The spy is attached after the first read and before the change, so the count of 1
        // belongs to `setOptInTracking(false)` alone.
        QSignalSpy changed(page.get(), &ManageAccountPresenter::optInTrackingChanged);
        page->setOptInTracking(false);
        EXPECT_FALSE(page->optInTracking());
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(prefs.optInTracking());
    }
    // The first page ended with the block above, so this value can only come from the store and
    // not from the presenter's own state.
    EXPECT_FALSE(open()->optInTracking());
    // A store opened again on the same folder reads what was written, once
    // the box's writer has put it on the disk.
    prefs.storage().flush();
    model::SharedPreferences again{test_support::settingsInFolder(folder.path(), reporter)};
    EXPECT_FALSE(again.optInTracking());
}

// Guards against side effects in the constructor or destructor: `reset()` destroys the page at
// once, with no call in between.
TEST_F(ManageAccountTest, OpeningAndClosingThePageChangesNothing) {
    open().reset();
    EXPECT_TRUE(prefs.optInTracking());
    EXPECT_EQ(signOuts, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ManageAccountTest, TheRowsSignOutAndOpenTheirPagesOfTheWebSite) {
    struct Case {
        QUrl website;
        std::vector<QString> pages;
    };
    const std::vector<Case> cases{
        {QUrl("https://halvex.example"),
         {"https://halvex.example/terms-of-use", "https://halvex.example/privacy-policy",
          "https://halvex.example/delete-account"}},
        {QUrl("http://127.0.0.1:8080/site/"),
         {"http://127.0.0.1:8080/site/terms-of-use", "http://127.0.0.1:8080/site/privacy-policy",
          "http://127.0.0.1:8080/site/delete-account"}},
        // No web site configured: nothing is launched.
        {QUrl(), {}},
    };
    for (const auto& c : cases) {
        // The list belongs to the fixture, so without this the second case would also hold the
        // three addresses of the first.
        opened.clear();
        auto page = open(c.website);
        page->openTermsOfUse();
        page->openPrivacyPolicy();
        page->openDeleteAccount();
        // Compares the whole list, so the order of the three calls counts, and the case without a
        // web site must leave it empty.
        EXPECT_EQ(opened, c.pages) << c.website.toString().toStdString();
    }
    // Checked after all cases: opening the delete-account page must not sign the user out by
    // itself.
    EXPECT_EQ(signOuts, 0);
    open()->signOut();
    EXPECT_EQ(signOuts, 1);
}

// A form whose hand-over the test answers.
struct FormRig {
    // The callback captures `this`, so a rig has to stay where it was constructed; the tests keep
    // it as a local and never copy or move it.
    explicit FormRig(FeedbackFormPresenter::Kind kind) {
        form = std::make_unique<FeedbackFormPresenter>(
            FeedbackFormPresenter::Dependencies{.kind = kind, .deliver = [this](const QString& text) {
                                                    // Recorded before the answer is given, so refused
                                                    // texts are in the list too. `accepts` is read on
                                                    // each call, which lets a test change the answer
                                                    // between two sends.
                                                    delivered.push_back(text);
                                                    return accepts;
                                                }});
    }
    bool accepts = true;
    std::vector<QString> delivered;
    // Declared last, so it is destroyed first, while the members its callback uses still exist.
    std::unique_ptr<FeedbackFormPresenter> form;
};

// The parameter is the kind of form; what differs between the two in these tests is the validator
// key.
class FeedbackFormTest : public ::testing::TestWithParam<FeedbackFormPresenter::Kind> {};

// The text is never set, so this is the state of a form just opened.
TEST_P(FeedbackFormTest, AnEmptyFieldShowsTheValidatorAndSendsNothing) {
    FormRig rig(GetParam());
    EXPECT_FALSE(rig.form->send());
    EXPECT_EQ(rig.form->errorKey(), GetParam() == FeedbackFormPresenter::Kind::reportBug
                                        ? QStringLiteral("reportBugValidator")
                                        : QStringLiteral("suggestFeatureValidator"));
    EXPECT_TRUE(rig.delivered.empty());
    EXPECT_FALSE(rig.form->thanksShown());
}

// Only a truly empty text is refused: three spaces pass, and they are handed over untrimmed.
TEST_P(FeedbackFormTest, BlanksAreSentUnchangedAndThankedOnce) {
    FormRig rig(GetParam());
    QSignalSpy closed(rig.form.get(), &FeedbackFormPresenter::closeRequested);
    // Fails on the empty text and leaves the validator key set, so that the check further down
    // proves a successful send clears it.
    rig.form->send();
    rig.form->setText(QStringLiteral("   "));
    EXPECT_TRUE(rig.form->send());
    EXPECT_EQ(rig.delivered, std::vector<QString>{QStringLiteral("   ")});
    EXPECT_TRUE(rig.form->errorKey().isEmpty());
    EXPECT_TRUE(rig.form->thanksShown());
    // A second press while the dialog shows sends nothing more.
    EXPECT_FALSE(rig.form->send());
    EXPECT_EQ(rig.delivered.size(), 1u);
    // Sending does not close the page; the request comes only when the user closes the thanks
    // dialog.
    EXPECT_EQ(closed.count(), 0);
    rig.form->closeThanks();
    EXPECT_FALSE(rig.form->thanksShown());
    EXPECT_EQ(closed.count(), 1);
}

// A refusal must cost the user nothing: the text stays in the field, no thanks appear, and the
// same form can send again without being refilled.
TEST_P(FeedbackFormTest, ARefusedHandOverIsShownAndTheTextKept) {
    FormRig rig(GetParam());
    rig.accepts = false;
    rig.form->setText(QStringLiteral("The lap list is empty after a restore"));
    EXPECT_FALSE(rig.form->send());
    EXPECT_EQ(rig.form->errorKey(), QString::fromLatin1(FeedbackFormPresenter::kSendFailedKey));
    EXPECT_FALSE(rig.form->thanksShown());
    EXPECT_EQ(rig.form->text(), QStringLiteral("The lap list is empty after a restore"));
    // Trying again once the channel takes it.
    rig.accepts = true;
    EXPECT_TRUE(rig.form->send());
    EXPECT_TRUE(rig.form->errorKey().isEmpty());
    // The refused attempt and the accepted one, since the rig records both.
    EXPECT_EQ(rig.delivered.size(), 2u);
}

// Runs each test of the suite once per kind. The last argument names the runs, so a failure reads
// "reportBug" or "suggestFeature" instead of an index.
INSTANTIATE_TEST_SUITE_P(BothForms, FeedbackFormTest,
                         ::testing::Values(FeedbackFormPresenter::Kind::reportBug,
                                           FeedbackFormPresenter::Kind::suggestFeature),
                         [](const auto& form) {
                             return form.param == FeedbackFormPresenter::Kind::reportBug ? "reportBug"
                                                                                         : "suggestFeature";
                         });

// The crash-report service as the program reaches it.
class ClientFeedback final : public FeedbackChannel {
public:
    explicit ClientFeedback(CrashReportClient& client)
        : client_(client) {}
    model::CrashEventId captureMessage(const std::string& message) override {
        // An empty event id stands for a message that was not taken. The client is not called in
        // that case, so a refused report sends nothing to the server.
        return refuse ? model::CrashEventId{} : client_.captureMessage(message, model::CrashLevel::info);
    }
    model::CrashEventId captureFeedback(const std::string& text, const std::string&,
                                        const model::CrashEventId& event) override {
        // The unnamed string argument is dropped here, so whatever the caller passes in it cannot
        // reach the service by this path.
        return client_.captureFeedback(text, event);
    }
    void captureException(std::exception_ptr error) override { client_.captureException(error); }
    bool refuse = false;

private:
    CrashReportClient& client_;
};

// Runs the whole way from form to HTTP request: presenter, destination, controller, channel,
// client, server. The user has an id, a mail address and a name, and only the id may appear in
// what arrives.
TEST(FeedbackFormsOverTheCrashReportService, ReachTheStandInWithTheUserIdAlone) {
    test_support::TempFolder folder;
    standin::Server server(standin::BackendSettings{});
    // The endpoint below needs the real port, so the server has to start before the client is
    // configured; 0 would mean there is none to send to.
    const quint16 port = server.start();
    ASSERT_NE(port, 0);
    CrashReportClient::Options options;
    options.endpoint = CrashReportEndpoint::fromDsn(
        QStringLiteral("http://0123456789abcdef0123456789abcdef@127.0.0.1:%1/crash/1").arg(port));
    options.logFolder = folder.path() / "logs";
    options.release = "0.1.0";
    CrashReportClient client(std::move(options));
    client.setUser(model::CrashUser{"user-a", "ayla@example.com", "Ayla"});
    // Attached before the first send, so no delivery can be missed by the count awaited below.
    QSignalSpy delivered(&client, &CrashReportClient::delivered);
    // The test keeps its own pointer next to the controller's, so it can switch `refuse` on later
    // without rebuilding anything.
    auto channel = std::make_shared<ClientFeedback>(client);
    // The second dependency supplies the user's name, a further way for it to leak into a request
    // besides `setUser`.
    SettingsController controller{{channel, [] { return std::string("Ayla"); }}};
    model::SharedPreferences prefs{test_support::settingsInFolder(
        folder.path(), std::make_shared<test_support::RecordingCrashReporter>())};
    // The two form callbacks refer to `controller`, which is declared earlier and therefore
    // outlives the screens.
    AccountDestination screens(AccountDestination::Dependencies{
        .settings = &prefs,
        .signOut = [] {},
        .openUrl = [](const QUrl&) {},
        .website = {},
        .reportBug = [&](const QString& text) { return controller.reportBug(text); },
        .sendFeedback = [&](const QString& text) { return controller.sendFeedback(text); }});
    QObject reportPage;
    QObject suggestPage;
    // The cast gives null for an object of another type as well, so the assertions below cover
    // both a missing page and a wrong one.
    auto* report = qobject_cast<FeedbackFormPresenter*>(screens.newReportBug(&reportPage));
    auto* suggest = qobject_cast<FeedbackFormPresenter*>(screens.newSuggestFeature(&suggestPage));
    ASSERT_NE(report, nullptr);
    ASSERT_NE(suggest, nullptr);

    report->setText(QStringLiteral("The overlay flickers"));
    EXPECT_TRUE(report->send());
    suggest->setText(QStringLiteral(" a darker theme "));
    EXPECT_TRUE(suggest->send());
    // `send()` returning true does not mean the requests have arrived. Two forms with two events
    // each make four deliveries, awaited for at most 10 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.count() >= 4; }, 10000));

    std::vector<std::string> messages;
    for (const auto& request : server.backend().requestsTo("/crash/1")) {
        const Json event = Json::parse(request.body);
        // An event without a message adds an empty string, which then shows up as a difference in
        // the list compared after the loop.
        messages.push_back(event.value("message", ""));
        ASSERT_TRUE(event.contains("user")) << request.body;
        // Compares the complete object, so any field beside the id fails the test.
        EXPECT_EQ(event["user"], Json({{"id", "user-a"}})) << request.body;
        // Searches the raw body, because the name or the mail address could also sit in a field
        // outside "user".
        EXPECT_EQ(request.body.find("Ayla"), std::string::npos) << request.body;
        EXPECT_EQ(request.body.find("ayla@example.com"), std::string::npos) << request.body;
    }
    // Each form sends a fixed title first and the user's text second. The blanks around " a darker
    // theme " must survive the whole way.
    EXPECT_EQ(messages, (std::vector<std::string>{"Bug report", "The overlay flickers", "Feedback",
                                                  " a darker theme "}));

    // A channel that does not take the message: the failure, the text kept.
    channel->refuse = true;
    // A new form is needed: the first one still shows its thanks, and in that state it refuses to
    // send whatever the channel answers.
    QObject againPage;
    auto* again = qobject_cast<FeedbackFormPresenter*>(screens.newReportBug(&againPage));
    again->setText(QStringLiteral("Still flickers"));
    EXPECT_FALSE(again->send());
    EXPECT_FALSE(again->thanksShown());
    EXPECT_EQ(again->errorKey(), QString::fromLatin1(FeedbackFormPresenter::kSendFailedKey));
    EXPECT_EQ(again->text(), QStringLiteral("Still flickers"));
}

// The same page object is used before and after `close()`, so the null results come from the
// closing and not from the argument.
TEST(AccountDestination, MakesNoPageAfterItsClose) {
    test_support::TempFolder folder;
    model::SharedPreferences prefs{test_support::settingsInFolder(
        folder.path(), std::make_shared<test_support::RecordingCrashReporter>())};
    AccountDestination screens(
        AccountDestination::Dependencies{.settings = &prefs,
                                         .signOut = [] {},
                                         .openUrl = [](const QUrl&) {},
                                         .website = {},
                                         .reportBug = [](const QString&) { return true; },
                                         .sendFeedback = [](const QString&) { return true; }});
    QObject page;
    EXPECT_NE(screens.newManageAccount(&page), nullptr);
    screens.close();
    EXPECT_EQ(screens.newManageAccount(&page), nullptr);
    EXPECT_EQ(screens.newReportBug(&page), nullptr);
    EXPECT_EQ(screens.newSuggestFeature(&page), nullptr);
}

} // namespace
} // namespace halvex::app

// Which start screen shows, as the authentication and data controllers ask.

#include "app/ui/screen_flow.h"
#include "manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Screen = AuthController::Screen;
using Transition = AuthController::Transition;

// Drops both callbacks unanswered, so a page changes in these tests only through the calls made on
// the flow.
struct NoNames final : UserNameService {
    void isUserNameAvailable(const QString&, Callback<bool>) override {}
    void completeOnboarding(const QString&, Callback<Done>) override {}
};

class ScreenFlowTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    ScreenFlow flow{clock};
    NoNames names;
};

TEST_F(ScreenFlowTest, FollowsTheSignInFlowToTheHomeShell) {
    QSignalSpy pages(&flow, &ScreenFlow::pageChanged);
    EXPECT_EQ(flow.page(), "loading");
    flow.show(Screen::signIn, Transition::slideUp);
    EXPECT_EQ(flow.page(), "signIn");
    EXPECT_EQ(flow.transition(), "slideUp");
    flow.show(Screen::signIn, Transition::slideUp); // the same again changes nothing
    flow.show(Screen::loadingWithText, Transition::none);
    flow.showHome();
    EXPECT_EQ(flow.page(), "home");
    // One each for signIn, loadingWithText and home. The starting page came before the spy, and
    // the repeated signIn is not counted.
    EXPECT_EQ(pages.count(), 3);
}

TEST_F(ScreenFlowTest, TheUsernameScreenHasAPresenterOnlyWhileShown) {
    flow.show(Screen::onboarding, Transition::fade);
    EXPECT_EQ(flow.page(), "loading") << "no username screen before the controller answers it";

    flow.setUserNames(&names);
    // The earlier request ended on the loading page, so the screen is asked for again now that a
    // name service is set.
    flow.show(Screen::onboarding, Transition::fade);
    EXPECT_EQ(flow.page(), "onboarding");
    ASSERT_NE(flow.onboarding(), nullptr);
    // The cast gives null for an object of another type, so this checks what the presenter is, not
    // just that there is one.
    EXPECT_NE(qobject_cast<OnboardingPresenter*>(flow.onboarding()), nullptr);

    flow.show(Screen::loadingWithText, Transition::none);
    // Leaving the screen clears the presenter, so a pointer taken earlier must not be kept past a
    // page change.
    EXPECT_EQ(flow.onboarding(), nullptr);
}

TEST_F(ScreenFlowTest, SavingIsAnnouncedOncePerChange) {
    QSignalSpy saving(&flow, &ScreenFlow::savingChanged);
    flow.setSaving(true);
    flow.setSaving(true);
    flow.setSaving(false);
    // The first true and the false count; the second true changes nothing.
    EXPECT_EQ(saving.count(), 2);
    EXPECT_FALSE(flow.saving());
}

} // namespace
} // namespace halvex::app

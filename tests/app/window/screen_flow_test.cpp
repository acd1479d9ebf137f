// Which start screen shows, as the authentication and data controllers ask.

#include "app/window/screen_flow.h"
#include "manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Screen = AuthController::Screen;
using Transition = AuthController::Transition;

// Takes the requests and never calls back, so no name check and no onboarding can complete during
// a test; the flow only needs a service to be set.
struct NoNames final : UserNameService {
    void isUserNameAvailable(const QString&, Callback<bool>) override {}
    void completeOnboarding(const QString&, Callback<Done>) override {}
};

class ScreenFlowTest : public ::testing::Test {
protected:
    // Declared before the flow, which is built from it.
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
    // Sign-in, loading with text and home make three; the repeated sign-in adds none, and the
    // loading page at the start was there before the spy.
    EXPECT_EQ(pages.count(), 3);
}

TEST_F(ScreenFlowTest, TheUsernameScreenHasAPresenterOnlyWhileShown) {
    flow.show(Screen::onboarding, Transition::fade);
    EXPECT_EQ(flow.page(), "loading") << "no username screen before the controller answers it";

    flow.setUserNames(&names);
    flow.show(Screen::onboarding, Transition::fade);
    EXPECT_EQ(flow.page(), "onboarding");
    ASSERT_NE(flow.onboarding(), nullptr);
    // The accessor gives a general object, so the cast checks that it really is the username
    // presenter.
    EXPECT_NE(qobject_cast<OnboardingPresenter*>(flow.onboarding()), nullptr);

    flow.show(Screen::loadingWithText, Transition::none);
    // Leaving the screen drops its presenter, so a pointer taken from onboarding() must not be
    // kept across a page change.
    EXPECT_EQ(flow.onboarding(), nullptr);
}

TEST_F(ScreenFlowTest, TheUpdateRequiredPageCannotBeLeft) {
    // With the service set, the username screen could open, so its refusal below is due to the
    // update page alone.
    flow.setUserNames(&names);
    QSignalSpy pages(&flow, &ScreenFlow::pageChanged);
    flow.show(Screen::updateRequired, Transition::none);
    EXPECT_EQ(flow.page(), "updateRequired");
    auto* page = qobject_cast<UpdateRequiredPresenter*>(flow.updateRequired());
    ASSERT_NE(page, nullptr);

    // Neither a late answer of the sign-in flow nor the opened user data replaces it.
    flow.show(Screen::signIn, Transition::slideUp);
    flow.show(Screen::onboarding, Transition::fade);
    flow.showHome();
    EXPECT_EQ(flow.page(), "updateRequired");
    EXPECT_EQ(flow.onboarding(), nullptr);
    // The same pointer as before shows that the refused requests did not rebuild the presenter
    // either.
    EXPECT_EQ(flow.updateRequired(), page);
    EXPECT_EQ(pages.count(), 1);

    // Going back is taken and leaves the page where it is; the button has no
    // action on the desktop.
    EXPECT_TRUE(page->handleBack());
    EXPECT_FALSE(page->canUpdate());
    page->update();
    EXPECT_EQ(flow.page(), "updateRequired");
}

TEST(UpdateRequiredPresenter, TheButtonStartsTheUpdateWhereThereIsOne) {
    int started = 0;
    // Passing an action is what makes canUpdate() true; the page made by the flow above has none,
    // and its update() does nothing.
    UpdateRequiredPresenter page([&] { ++started; });
    EXPECT_TRUE(page.canUpdate());
    page.update();
    EXPECT_EQ(started, 1);
}

TEST_F(ScreenFlowTest, SavingIsAnnouncedOncePerChange) {
    QSignalSpy saving(&flow, &ScreenFlow::savingChanged);
    flow.setSaving(true);
    flow.setSaving(true);
    flow.setSaving(false);
    // Off to on and on to off are the two changes; setting true a second time is silent.
    EXPECT_EQ(saving.count(), 2);
    EXPECT_FALSE(flow.saving());
}

} // namespace
} // namespace halvex::app

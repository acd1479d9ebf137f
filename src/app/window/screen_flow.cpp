/*
 * Turns screen requests into page and transition names for the root page and owns the presenters
 * behind two of those pages. Both show and showHome end in setPage, which drops requests that
 * change nothing, creates or retires presenters, then stores the names and announces it all with
 * one pageChanged. setUserNames has to come before the onboarding page is asked for, since setPage
 * ignores that request without it.
 */
#include "app/window/screen_flow.h"

#include <utility>

namespace halvex::app {

namespace {

QString pageName(AuthController::Screen screen) {
    switch (screen) {
    case AuthController::Screen::updateRequired:
        return QStringLiteral("updateRequired");
    case AuthController::Screen::signIn:
        return QStringLiteral("signIn");
    case AuthController::Screen::onboarding:
        return QStringLiteral("onboarding");
    case AuthController::Screen::loading:
        return QStringLiteral("loading");
    case AuthController::Screen::loadingWithText:
        return QStringLiteral("loadingWithText");
    }
    // Reached only by a value outside the cases above.
    return QStringLiteral("loading");
}

QString transitionName(AuthController::Transition transition) {
    switch (transition) {
    case AuthController::Transition::fade:
        return QStringLiteral("fade");
    case AuthController::Transition::slideUp:
        return QStringLiteral("slideUp");
    case AuthController::Transition::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

ScreenFlow::ScreenFlow(std::shared_ptr<LiveClock> clock, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock)) {}

ScreenFlow::~ScreenFlow() = default;

void ScreenFlow::show(AuthController::Screen screen, AuthController::Transition transition) {
    setPage(pageName(screen), transitionName(transition));
}

void ScreenFlow::showHome() {
    setPage(QStringLiteral("home"), QStringLiteral("none"));
}

void ScreenFlow::setSaving(bool saving) {
    if (saving != saving_) {
        saving_ = saving;
        emit savingChanged();
    }
}

void ScreenFlow::setPage(const QString& page, const QString& transition) {
    // Page and transition must both match to count as a repeat. Once updateRequired_ is set, later
    // requests end here, showHome's included.
    if ((page == page_ && transition == transition_) || updateRequired_) {
        return;
    }
    // The username screen starts empty each time it is shown; its presenter
    // goes with it, so a late answer for it changes nothing.
    std::unique_ptr<OnboardingPresenter> previous;
    if (page == QLatin1String("onboarding")) {
        if (userNames_ == nullptr) {
            return;
        }
        // A request that differs only in its transition keeps the presenter and its state.
        if (!onboarding_) {
            onboarding_ = std::make_unique<OnboardingPresenter>(*userNames_, clock_);
        }
    } else {
        previous = std::move(onboarding_);
    }
    if (page == QLatin1String("updateRequired")) {
        updateRequired_ = std::make_unique<UpdateRequiredPresenter>();
    }
    page_ = page;
    transition_ = transition;
    emit pageChanged();
    // Deleted after the signal and through the event loop, so bindings have already been told to
    // read onboarding again, and a presenter call still on the stack can return.
    if (previous) {
        previous.release()->deleteLater();
    }
}

} // namespace halvex::app

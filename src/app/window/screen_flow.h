#pragma once

// Which screen of the main window's start is shown: the loading screen
// (with or without its "Syncing data..." text), the sign-in screen, the
// username screen, the update-required page (which, once shown, no other
// page replaces: nothing else may be reached), or the home shell once the
// user's data opens; and, while the window closes with laps still being
// written, the saving notice over it. The root page loads the page named by
// `page`; the username screen binds to `onboarding`, which lives as long as
// that screen is shown.

#include "app/controllers/auth_controller.h"
#include "app/controllers/user_name_service.h"
#include "app/live/live_clock.h"
#include "app/window/onboarding_presenter.h"
#include "app/window/update_required_presenter.h"

#include <memory>

#include <QObject>
#include <QString>

namespace halvex::app {

class ScreenFlow : public QObject {
    Q_OBJECT
    // "loading", "loadingWithText", "signIn", "onboarding", "updateRequired", "home"
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    // How the page comes in: "none", "fade", "slideUp".
    Q_PROPERTY(QString transition READ transition NOTIFY pageChanged)
    Q_PROPERTY(QObject* onboarding READ onboarding NOTIFY pageChanged)
    // Set while the update-required page is shown, which then stays.
    Q_PROPERTY(QObject* updateRequired READ updateRequired NOTIFY pageChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit ScreenFlow(std::shared_ptr<LiveClock> clock, QObject* parent = nullptr);
    ~ScreenFlow() override;

    const QString& page() const { return page_; }
    const QString& transition() const { return transition_; }
    QObject* onboarding() const { return onboarding_.get(); }
    QObject* updateRequired() const { return updateRequired_.get(); }
    bool saving() const { return saving_; }

    // Who answers the username screen: the authentication controller, which
    // exists once the secure store has opened. Until then no username screen
    // is asked for.
    void setUserNames(UserNameService* userNames) { userNames_ = userNames; }

    // What the authentication controller asks for.
    void show(AuthController::Screen screen, AuthController::Transition transition);
    // The data controller opened the user's data.
    void showHome();
    void setSaving(bool saving);

signals:
    void pageChanged();
    void savingChanged();

private:
    void setPage(const QString& page, const QString& transition);

    UserNameService* userNames_ = nullptr;
    std::shared_ptr<LiveClock> clock_;
    QString page_ = QStringLiteral("loading");
    QString transition_ = QStringLiteral("none");
    std::unique_ptr<OnboardingPresenter> onboarding_;
    std::unique_ptr<UpdateRequiredPresenter> updateRequired_;
    bool saving_ = false;
};

} // namespace halvex::app

#include "app/window/onboarding_presenter.h"

#include "cloud/user_name_rules.h"

#include <algorithm>

namespace halvex::app {
namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

OnboardingPresenter::OnboardingPresenter(UserNameService& service, std::shared_ptr<LiveClock> clock,
                                         QObject* parent)
    : QObject(parent)
    , service_(service)
    , clock_(clock ? std::move(clock) : systemLiveClock()) {}

OnboardingPresenter::~OnboardingPresenter() {
    *alive_ = false;
}

bool OnboardingPresenter::showCheckMark() const {
    return !checking_ && availabilityError_.isEmpty() && cloud::wantsAvailabilityCheck(utf8(text_));
}

QString OnboardingPresenter::validate() const {
    switch (cloud::checkUserNameLength(utf8(text_))) {
    case cloud::UserNameLength::required:
        return QStringLiteral("userNameRequired");
    case cloud::UserNameLength::tooShort:
        return QStringLiteral("userNameTooShort");
    case cloud::UserNameLength::tooLong:
        return QStringLiteral("userNameTooLong");
    case cloud::UserNameLength::ok:
        break;
    }
    return availabilityError_;
}

QString OnboardingPresenter::validationMessage() const {
    return interacted_ ? validate() : QString();
}

void OnboardingPresenter::setUserName(const QString& text) {
    if (text == text_ && interacted_) {
        return;
    }
    text_ = text;
    interacted_ = true;
    emit changed();

    // Each change has its own timer; a timer whose text the field no longer
    // holds does nothing. Fired timers are dropped at the next change.
    std::erase_if(scheduled_, [](const std::unique_ptr<OneShotTimer>& t) { return !t->isActive(); });
    scheduled_.push_back(clock_->createTimer());
    scheduled_.back()->start(cloud::kUserNameCheckDelay, [this, text] {
        if (text_ == text) {
            checkAvailability(text, {});
        }
    });
}

void OnboardingPresenter::checkAvailability(const QString& text, std::function<void()> then) {
    const QString asked = text.trimmed();
    if (!cloud::wantsAvailabilityCheck(utf8(asked))) {
        availabilityError_.clear();
        checking_ = false;
        emit changed();
        if (then) {
            then();
        }
        return;
    }
    checking_ = true;
    availabilityError_.clear();
    emit changed();
    std::weak_ptr<bool> alive = alive_;
    service_.isUserNameAvailable(asked, [this, alive, asked, then](const Outcome<bool>& answer) {
        if (!alive.lock()) {
            return; // the screen has gone
        }
        // A late answer about another name changes nothing; the check of
        // the name now in the field gives its own answer.
        if (trimmed() == asked) {
            availabilityError_ = !answer.ok()     ? QStringLiteral("userNameCheckError")
                                 : answer.value() ? QString()
                                                  : QStringLiteral("userNameTaken");
            checking_ = false;
            emit changed();
        }
        if (then) {
            then();
        }
    });
}

void OnboardingPresenter::submit() {
    interacted_ = true;
    emit changed();
    // A second press while a name is being saved would save and open the home shell twice.
    if (submitting_ || !validate().isEmpty()) {
        return;
    }
    const QString name = trimmed();
    std::weak_ptr<bool> alive = alive_;
    checkAvailability(name, [this, alive, name] {
        if (!alive.lock() || submitting_ || !availabilityError_.isEmpty() || trimmed() != name) {
            return;
        }
        submitting_ = true;
        emit changed();
        service_.completeOnboarding(name, [this, alive](const Outcome<Done>&) {
            if (!alive.lock()) {
                return;
            }
            submitting_ = false;
            emit changed();
        });
    });
}

} // namespace halvex::app

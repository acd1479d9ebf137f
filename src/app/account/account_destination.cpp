/*
 * Builds the presenters behind the account page and the two feedback forms and hands each to
 * pages_, tied to the page's root item. The constructor checks the required dependencies once;
 * each presenter then gets copies of the callbacks it needs. The gate shared by the page requests
 * is closed_, which close() sets for good.
 */
#include "app/account/account_destination.h"

#include "app/account/manage_account_presenter.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

AccountDestination::AccountDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.settings, "AccountDestination", "the settings");
    // The web site is not checked: without one, ManageAccountPresenter logs a warning and opens
    // nothing.
    if (!deps_.signOut || !deps_.openUrl || !deps_.reportBug || !deps_.sendFeedback) {
        throw std::invalid_argument(
            "AccountDestination needs the sign-out, the browser and the feedback channel");
    }
}

AccountDestination::~AccountDestination() {
    close();
}

QObject* AccountDestination::newManageAccount(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    auto presenter = std::make_unique<ManageAccountPresenter>(
        ManageAccountPresenter::Dependencies{.settings = deps_.settings,
                                             .signOut = deps_.signOut,
                                             .openUrl = deps_.openUrl,
                                             .website = deps_.website});
    return pages_.keep(*owner, std::move(presenter));
}

QObject* AccountDestination::newReportBug(QObject* owner) {
    return newForm(owner, FeedbackFormPresenter::Kind::reportBug);
}

QObject* AccountDestination::newSuggestFeature(QObject* owner) {
    return newForm(owner, FeedbackFormPresenter::Kind::suggestFeature);
}

QObject* AccountDestination::newForm(QObject* owner, FeedbackFormPresenter::Kind kind) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // The kind picks the channel as well as the form's keys; a third Kind would fall to
    // sendFeedback here.
    auto presenter = std::make_unique<FeedbackFormPresenter>(FeedbackFormPresenter::Dependencies{
        .kind = kind,
        .deliver = kind == FeedbackFormPresenter::Kind::reportBug ? deps_.reportBug : deps_.sendFeedback});
    return pages_.keep(*owner, std::move(presenter));
}

void AccountDestination::close() {
    // Set before closeAll(), so a request made while the pages close already gets null. The
    // destructor closes again after an explicit close(), so closeAll() has to bear a second call.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app

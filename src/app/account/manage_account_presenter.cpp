/*
 * Backs the account page: it keeps a copy of the tracking setting for the switch, forwards the
 * sign-out and opens pages of the web site. The three page methods go through open(), which builds
 * the address with websitePage() and passes it to the browser callback only when it is valid.
 */
#include "app/account/manage_account_presenter.h"

#include "app/logging.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace {
constexpr const char* kOwner = "ManageAccountPresenter";
} // namespace

ManageAccountPresenter::ManageAccountPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.settings, kOwner, "the settings");
    if (!deps_.signOut || !deps_.openUrl) {
        throw std::invalid_argument(std::string(kOwner) + " needs the sign-out and the browser");
    }
    // Read only after the checks above, since it dereferences settings.
    optInTracking_ = deps_.settings->optInTracking();
}

void ManageAccountPresenter::setOptInTracking(bool on) {
    // Written even when the cached value already matches, because that copy dates from
    // construction and the stored setting may differ by now.
    deps_.settings->setOptInTracking(on);
    if (optInTracking_ != on) {
        optInTracking_ = on;
        emit optInTrackingChanged();
    }
}

void ManageAccountPresenter::signOut() {
    deps_.signOut();
}

void ManageAccountPresenter::openTermsOfUse() {
    open(kTermsOfUsePath);
}

void ManageAccountPresenter::openPrivacyPolicy() {
    open(kPrivacyPolicyPath);
}

void ManageAccountPresenter::openDeleteAccount() {
    open(kDeleteAccountPath);
}

QUrl ManageAccountPresenter::websitePage(const QUrl& website, const QString& path) {
    if (!website.isValid() || website.isEmpty()) {
        return {};
    }
    // Works on a copy, so everything but the path is kept. Trailing slashes go because the added
    // path starts with one: "/app/" and "/terms-of-use" give "/app/terms-of-use", and a bare "/"
    // gives "/terms-of-use".
    QUrl page = website;
    QString base = page.path();
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    page.setPath(base + path);
    return page;
}

void ManageAccountPresenter::open(const char* path) {
    const QUrl page = websitePage(deps_.website, QString::fromLatin1(path));
    if (!page.isValid()) {
        qCWarning(lcShell) << "[ManageAccount] no web site is configured for" << path;
        return;
    }
    deps_.openUrl(page);
}

} // namespace halvex::app

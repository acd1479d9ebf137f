#pragma once

// The account page ("ManageAccount"): signing out, the terms of use, the
// privacy policy and the account-deletion page of the product's web site,
// and the usage-statistics switch. The switch shows the setting
// "optInTracking" as read when the page opened; a toggle writes the setting
// first and then shows the new value. No usage statistics are sent, so the
// setting has no further effect. Main thread only.

#include "model/shared_preferences.h"

#include <functional>

#include <QObject>
#include <QString>
#include <QUrl>

namespace halvex::app {

class ManageAccountPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool optInTracking READ optInTracking NOTIFY optInTrackingChanged)

public:
    static constexpr const char* kTermsOfUsePath = "/terms-of-use";
    static constexpr const char* kPrivacyPolicyPath = "/privacy-policy";
    static constexpr const char* kDeleteAccountPath = "/delete-account";

    struct Dependencies {
        model::SharedPreferences* settings = nullptr; // required: "optInTracking"
        std::function<void()> signOut;                // required: AuthController::signOut
        std::function<void(const QUrl&)> openUrl;     // required: the browser
        QUrl website;                                 // the product's web site
    };

    // Throws std::invalid_argument without a required dependency.
    explicit ManageAccountPresenter(Dependencies dependencies, QObject* parent = nullptr);

    bool optInTracking() const { return optInTracking_; }

    Q_INVOKABLE void setOptInTracking(bool on);
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void openTermsOfUse();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openDeleteAccount();

    // The page of the web site at `path`; invalid without a web site.
    static QUrl websitePage(const QUrl& website, const QString& path);

signals:
    void optInTrackingChanged();

private:
    void open(const char* path);

    Dependencies deps_;
    bool optInTracking_ = true;
};

} // namespace halvex::app

#pragma once

// The screen object of the account page and the two feedback forms
// ("ManageAccount", "ReportBug", "SuggestFeature"): a presenter for each
// page the shell makes, living until the page's item goes (PageObjects).
// Main thread only.

#include "app/account/feedback_form_presenter.h"
#include "app/screens/page_objects.h"
#include "model/shared_preferences.h"

#include <functional>

#include <QObject>
#include <QString>
#include <QUrl>

namespace halvex::app {

class AccountDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;     // required
        std::function<void()> signOut;                    // required
        std::function<void(const QUrl&)> openUrl;         // required
        QUrl website;                                     // the product's web site
        std::function<bool(const QString&)> reportBug;    // required
        std::function<bool(const QString&)> sendFeedback; // required
    };

    // Throws std::invalid_argument without a required dependency.
    explicit AccountDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~AccountDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close() or without an owner.
    Q_INVOKABLE QObject* newManageAccount(QObject* owner);
    Q_INVOKABLE QObject* newReportBug(QObject* owner);
    Q_INVOKABLE QObject* newSuggestFeature(QObject* owner);

    // The program ends or the user signs out: no page opens any more.
    void close();

private:
    QObject* newForm(QObject* owner, FeedbackFormPresenter::Kind kind);

    Dependencies deps_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app

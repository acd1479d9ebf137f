#pragma once

// What the username screen shows and does: the field's validation message,
// the spinner or green check beside it, the button's state, the availability
// check half a second after typing pauses, and the submission.
//
// Texts are translation keys ("userNameTooShort", ...); the page looks them
// up. An answer about a name the field no longer holds is ignored, so a late
// answer for "abc" cannot overwrite the one for "abcd".

#include "app/controllers/user_name_service.h"
#include "app/live/live_clock.h"

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app {

class OnboardingPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY changed)
    Q_PROPERTY(bool submitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool checkingAvailability READ isCheckingAvailability NOTIFY changed)
    Q_PROPERTY(bool showCheckMark READ showCheckMark NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    // The message under the field (a translation key), "" when none; shown
    // from the first change of the field on.
    Q_PROPERTY(QString validationMessage READ validationMessage NOTIFY changed)

public:
    OnboardingPresenter(UserNameService& service, std::shared_ptr<LiveClock> clock,
                        QObject* parent = nullptr);
    ~OnboardingPresenter() override;

    const QString& userName() const { return text_; }
    // Every change schedules a check of that text 500 ms later.
    void setUserName(const QString& text);

    bool isSubmitting() const { return submitting_; }
    bool isCheckingAvailability() const { return checking_; }
    const QString& availabilityError() const { return availabilityError_; }
    bool showCheckMark() const;
    bool canSubmit() const { return !submitting_ && !checking_ && availabilityError_.isEmpty(); }
    QString validationMessage() const;
    // The field's rule on its trimmed text, whether shown yet or not: "" when valid.
    QString validate() const;

    // The button and the Enter key.
    Q_INVOKABLE void submit();

signals:
    void changed();

private:
    void checkAvailability(const QString& text, std::function<void()> then);
    QString trimmed() const { return text_.trimmed(); }

    UserNameService& service_;
    std::shared_ptr<LiveClock> clock_;
    QString text_;
    bool interacted_ = false;
    bool submitting_ = false;
    bool checking_ = false;
    QString availabilityError_;
    std::vector<std::unique_ptr<OneShotTimer>> scheduled_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app

#pragma once

// The two feedback forms: "ReportBug" sends a problem report through
// SettingsController::reportBug, "SuggestFeature" an idea through
// SettingsController::sendFeedback. The field is valid when its text is not
// empty (blanks only are valid, and the text is never trimmed); an empty
// field shows the form's validator text and sends nothing. The thank-you
// dialog shows only once the settings controller reports the message handed
// over; otherwise the form shows that it was not sent and keeps the text.
// The texts are keys of the translation table; the page looks them up.
// Main thread only.

#include <functional>

#include <QObject>
#include <QString>

namespace halvex::app {

class FeedbackFormPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The key of the message under the field; empty: none.
    Q_PROPERTY(QString errorKey READ errorKey NOTIFY errorKeyChanged)
    Q_PROPERTY(bool thanksShown READ thanksShown NOTIFY thanksShownChanged)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString hintKey READ hintKey CONSTANT)
    Q_PROPERTY(QString sendKey READ sendKey CONSTANT)
    Q_PROPERTY(QString thanksTitleKey READ thanksTitleKey CONSTANT)
    Q_PROPERTY(QString thanksTextKey READ thanksTextKey CONSTANT)

public:
    enum class Kind { reportBug, suggestFeature };
    Q_ENUM(Kind)

    static constexpr const char* kSendFailedKey = "feedbackSendFailed";

    struct Dependencies {
        Kind kind = Kind::reportBug;
        // Hands the text over; true when it was. Required.
        std::function<bool(const QString&)> deliver;
    };

    // Throws std::invalid_argument without `deliver`.
    explicit FeedbackFormPresenter(Dependencies dependencies, QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QString errorKey() const { return errorKey_; }
    bool thanksShown() const { return thanksShown_; }
    QString titleKey() const;
    QString hintKey() const;
    QString sendKey() const;
    QString thanksTitleKey() const;
    QString thanksTextKey() const;
    QString validatorKey() const;

    // Validates and sends; true when the text was handed over.
    Q_INVOKABLE bool send();
    // The thank-you dialog's "OK": the dialog and the form close.
    Q_INVOKABLE void closeThanks();

signals:
    void textChanged();
    void errorKeyChanged();
    void thanksShownChanged();
    void closeRequested();

private:
    void setErrorKey(const QString& key);

    Dependencies deps_;
    QString text_;
    QString errorKey_;
    bool thanksShown_ = false;
    bool sent_ = false;
};

} // namespace halvex::app

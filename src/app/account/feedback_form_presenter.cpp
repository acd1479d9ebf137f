/*
 * Holds the state of one feedback form and sends its text at most once successfully. The page
 * writes the text and calls send(), which checks it, passes it to the deliver callback and ends in
 * either an error key or the thank-you dialog. Closing that dialog asks the page to close. The
 * kind is fixed at construction and selects the translation keys, so those need no change signal.
 */
#include "app/account/feedback_form_presenter.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

FeedbackFormPresenter::FeedbackFormPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    if (!deps_.deliver) {
        throw std::invalid_argument("FeedbackFormPresenter needs the way to hand the text over");
    }
}

void FeedbackFormPresenter::setText(const QString& text) {
    // The equality check keeps a two-way binding from echoing the same text back and forth. An
    // error already shown stays until the next send().
    if (text_ == text) {
        return;
    }
    text_ = text;
    emit textChanged();
}

QString FeedbackFormPresenter::titleKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugTitle")
                                         : QStringLiteral("suggestFeatureTitle");
}

QString FeedbackFormPresenter::hintKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugHint")
                                         : QStringLiteral("suggestFeatureHint");
}

QString FeedbackFormPresenter::sendKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugSend")
                                         : QStringLiteral("suggestFeatureSend");
}

QString FeedbackFormPresenter::thanksTitleKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugThanksTitle")
                                         : QStringLiteral("suggestFeatureThanksTitle");
}

QString FeedbackFormPresenter::thanksTextKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugThanksSubtitle")
                                         : QStringLiteral("suggestFeatureThanksSubtitle");
}

QString FeedbackFormPresenter::validatorKey() const {
    return deps_.kind == Kind::reportBug ? QStringLiteral("reportBugValidator")
                                         : QStringLiteral("suggestFeatureValidator");
}

bool FeedbackFormPresenter::send() {
    // One message per form: a second press while the thanks show sends nothing.
    if (sent_) {
        return false;
    }
    // Only a zero-length text is refused: " " passes and is delivered as it is.
    if (text_.isEmpty()) {
        setErrorKey(validatorKey());
        return false;
    }
    // A refusal leaves sent_ false and the text in place, so the user can press send again.
    if (!deps_.deliver(text_)) {
        setErrorKey(QString::fromLatin1(kSendFailedKey));
        return false;
    }
    sent_ = true;
    // Clears the message of an earlier failed try before the dialog is announced, so listeners to
    // thanksShownChanged find no error left.
    setErrorKey({});
    thanksShown_ = true;
    emit thanksShownChanged();
    return true;
}

void FeedbackFormPresenter::closeThanks() {
    // A second "OK", or a call before anything was sent, must not request closing.
    if (!thanksShown_) {
        return;
    }
    thanksShown_ = false;
    emit thanksShownChanged();
    emit closeRequested();
}

void FeedbackFormPresenter::setErrorKey(const QString& key) {
    if (errorKey_ == key) {
        return;
    }
    errorKey_ = key;
    emit errorKeyChanged();
}

} // namespace halvex::app

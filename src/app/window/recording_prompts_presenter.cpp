/*
 * Shows the recorder's questions and notices one at a time, with the question first. Signals from
 * the source arrive at askSessionType and showNotice; an answer returns through the source's
 * `answer`. Notices wait in a queue whose front is the one on show, and an open question holds the
 * queue back until closeQuestion resumes it. One timer closes an unanswered question, the other
 * dismisses the front notice.
 */
#include "app/window/recording_prompts_presenter.h"

#include "app/logging.h"
#include "app/widgets/type_choices.h"
#include "text/placeholders.h"

#include <string>
#include <utility>
#include <vector>

namespace halvex::app {

// The clock must not be null, as both timers are made from it at once. They use clock_ because the
// parameter has been moved from.
RecordingPromptsPresenter::RecordingPromptsPresenter(std::shared_ptr<LiveClock> clock, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock))
    , questionTimer_(clock_->createTimer())
    , noticeTimer_(clock_->createTimer()) {}

// Both callbacks capture `this`, so neither may fire once destruction has begun.
RecordingPromptsPresenter::~RecordingPromptsPresenter() {
    questionTimer_->stop();
    noticeTimer_->stop();
}

// The open question belongs to the old source and is closed before the switch, so its answer
// cannot reach the new one. Queued notices are kept. Null just detaches.
void RecordingPromptsPresenter::setSource(RecordingPrompts* source) {
    if (source == source_) {
        return;
    }
    disconnect(questionConnection_);
    disconnect(noticeConnection_);
    closeQuestion();
    source_ = source;
    if (source != nullptr) {
        questionConnection_ = connect(source, &RecordingPrompts::sessionTypeRequested, this,
                                      &RecordingPromptsPresenter::askSessionType);
        noticeConnection_ =
            connect(source, &RecordingPrompts::noticeRequested, this, &RecordingPromptsPresenter::showNotice);
    }
}

QVariantList RecordingPromptsPresenter::sessionTypes() const {
    return sessionTypeChoiceRows();
}

void RecordingPromptsPresenter::askSessionType(const QString& sessionId) {
    // An empty id means "no question open" to closeQuestion, so such a request could not be closed
    // again.
    if (sessionId.isEmpty()) {
        return;
    }
    // Read before the question is stored, while it still tells whether a notice is on show.
    const bool noticeHidden = noticeVisible();
    questionSession_ = sessionId;
    // The notice shown waits under the question, its time stopped.
    noticeTimer_->stop();
    // The time-out belongs to this question: a later one starts its own, and
    // an answered or closed one stops it.
    questionTimer_->start(kQuestionTime, [this] {
        qCInfo(lcShell) << "[Recording] the session-type question timed out unanswered";
        closeQuestion();
    });
    emit questionChanged();
    if (noticeHidden) {
        emit noticeChanged();
    }
}

void RecordingPromptsPresenter::chooseSessionType(int type) {
    if (!questionOpen()) {
        return;
    }
    for (const auto& choice : sessionTypeChoices()) {
        if (static_cast<int>(choice.type) != type) {
            continue;
        }
        // The id is copied because closeQuestion clears it. Closing comes before answering, so a
        // new question raised during `answer` would not be closed by this call. A type that
        // matches no row leaves the question open.
        const QString session = questionSession_;
        closeQuestion();
        if (source_) {
            source_->answer(session, choice.type);
        }
        return;
    }
}

void RecordingPromptsPresenter::dismissQuestion() {
    closeQuestion();
}

void RecordingPromptsPresenter::closeQuestion() {
    questionTimer_->stop();
    if (questionSession_.isEmpty()) {
        return;
    }
    questionSession_.clear();
    emit questionChanged();
    // The waiting notice starts again with its full time, not with what was left of it.
    if (!notices_.empty()) {
        showHeadNotice();
    }
}

void RecordingPromptsPresenter::showNotice(const QString& title, const QString& message,
                                           const QVariantMap& params) {
    notices_.push_back({title, message, params});
    // With a size above 1 an earlier notice is on show or waiting, and dismissNotice will reach
    // this one in turn.
    if (notices_.size() == 1 && !questionOpen()) {
        showHeadNotice();
    }
}

QString RecordingPromptsPresenter::filledMessage(const QString& text) const {
    if (notices_.empty() || notices_.front().params.isEmpty()) {
        return text;
    }
    const auto& params = notices_.front().params;
    // `owned` is completed before `filled` is built from it, so no later emplace_back can move the
    // strings while `filled` is in use.
    std::vector<std::pair<std::string, std::string>> owned;
    for (auto it = params.begin(); it != params.end(); ++it) {
        owned.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    std::vector<model::TextParam> filled;
    for (const auto& [name, value] : owned) {
        filled.push_back({name, value});
    }
    return QString::fromStdString(text::fillPlaceholders(text.toStdString(), filled));
}

void RecordingPromptsPresenter::dismissNotice() {
    if (notices_.empty()) {
        return;
    }
    notices_.pop_front();
    noticeTimer_->stop();
    // The next notice appears unless a question is open; in the other cases the signal alone tells
    // the page that the front has changed or the queue is empty.
    if (!notices_.empty() && !questionOpen()) {
        showHeadNotice();
    } else {
        emit noticeChanged();
    }
}

// Needs a non-empty queue. The time-out calls dismissNotice, which comes back here for the next
// notice, so the queue empties itself.
void RecordingPromptsPresenter::showHeadNotice() {
    noticeTimer_->start(kNoticeTime, [this] { dismissNotice(); });
    emit noticeChanged();
}

} // namespace halvex::app

#pragma once

// The session-type question and the notices of a recording, on screen.
//
// The question: asked when a recording starts; one answer button per
// session type. Choosing a type answers the recorder and closes the
// question; so does nothing else but closing it (a tap beside it) or its
// time-out: kQuestionTime after it opened, the question closes unanswered.
// The time-out closes this question only, never a dialog or notice that
// happens to be over it. A question for a newer session replaces an open one
// (its time-out starts again).
//
// The notices: shown one at a time, each for kNoticeTime or until the user
// closes it; the ones that arrive meanwhile wait in order, so none is lost.
// While the question is open no notice shows (it would cover the answer
// buttons): the one due waits, and its time starts when the question
// closes. Titles and messages are keys of the translation table.

#include "app/live/live_clock.h"
#include "app/window/recording_prompts.h"
#include "model/enums.h"

#include <chrono>
#include <deque>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class RecordingPromptsPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool questionOpen READ questionOpen NOTIFY questionChanged)
    // The session types to choose from, in order: each {type: SessionType
    // value, name: "race", label: the text key of its button}.
    Q_PROPERTY(QVariantList sessionTypes READ sessionTypes CONSTANT)
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY noticeChanged)

public:
    static constexpr std::chrono::seconds kQuestionTime{10};
    static constexpr std::chrono::seconds kNoticeTime{4};

    explicit RecordingPromptsPresenter(std::shared_ptr<LiveClock> clock, QObject* parent = nullptr);
    ~RecordingPromptsPresenter() override;

    // The recorder's face; null: none (nothing is asked). Replacing it
    // closes an open question.
    void setSource(RecordingPrompts* source);

    bool questionOpen() const { return !questionSession_.isEmpty(); }
    const QString& questionSession() const { return questionSession_; }
    QVariantList sessionTypes() const;
    bool noticeVisible() const { return !notices_.empty() && !questionOpen(); }
    QString noticeTitle() const { return notices_.empty() ? QString() : notices_.front().title; }
    QString noticeMessage() const { return notices_.empty() ? QString() : notices_.front().message; }
    // The notice's message as translated (`text`), its placeholders filled.
    Q_INVOKABLE QString filledMessage(const QString& text) const;
    // Notices still to come after the one shown.
    std::size_t waitingNotices() const { return notices_.empty() ? 0 : notices_.size() - 1; }

    // An answer button: a SessionType value. An unknown value changes nothing.
    Q_INVOKABLE void chooseSessionType(int type);
    // Closes the question unanswered.
    Q_INVOKABLE void dismissQuestion();
    // Closes the notice shown; the next one, if any, follows.
    Q_INVOKABLE void dismissNotice();

    void askSessionType(const QString& sessionId);
    // `params` fill the message's placeholders ("@name").
    void showNotice(const QString& title, const QString& message, const QVariantMap& params = {});

signals:
    void questionChanged();
    void noticeChanged();

private:
    struct Notice {
        QString title;
        QString message;
        QVariantMap params;
    };

    void closeQuestion();
    void showHeadNotice();

    std::shared_ptr<LiveClock> clock_;
    QPointer<RecordingPrompts> source_;
    QMetaObject::Connection questionConnection_;
    QMetaObject::Connection noticeConnection_;
    QString questionSession_;
    std::unique_ptr<OneShotTimer> questionTimer_;
    std::deque<Notice> notices_;
    std::unique_ptr<OneShotTimer> noticeTimer_;
};

} // namespace halvex::app

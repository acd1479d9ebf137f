#pragma once

// What the recorder asks of the user while it records: the type of a
// session it has just started (the game does not tell it), and notices (a
// start refused for a reason the user should know). The recorder's face
// raises both; the answer to the question comes back through `answer`.

#include "model/enums.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace halvex::app {

class RecordingPrompts : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~RecordingPrompts() override = default;

    // The user chose the type of the session `sessionId`.
    virtual void answer(const QString& sessionId, model::SessionType type) = 0;

signals:
    // Ask which type the session `sessionId` is; a question left unanswered
    // keeps the type the recorder gave it.
    void sessionTypeRequested(const QString& sessionId);
    // Show a notice: a title and a message, both text keys; `params` fill the
    // message's placeholders ("@name").
    void noticeRequested(const QString& title, const QString& message, const QVariantMap& params);
};

} // namespace halvex::app

#pragma once

// How another screen shows a session's insights over the window: the session
// insights screen's object answers to it, and the screens that hand it a
// session (the notice of a saved recording, the home page's analyse button)
// find it by its route ("sessionInsights") through ScreenContext::screenOf.
// On the UI thread.

#include <QString>

namespace halvex::app {

class SessionInsightsOpener {
public:
    virtual ~SessionInsightsOpener() = default;

    // Shows the session (its id in hexadecimal) as a modal screen; false when
    // nothing opened.
    virtual bool openSessionInsights(const QString& sessionId) = 0;
};

} // namespace halvex::app

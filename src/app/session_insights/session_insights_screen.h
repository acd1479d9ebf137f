#pragma once

// The session insights screen's object: it makes each page's objects
// (SessionInsightsPage, kept until the page's item goes) for a session given
// by its id, and shows a session over the window when another screen asks
// (SessionInsightsOpener): it keeps the session's id until the modal page
// takes it, then asks the shell for the modal screen.

#include "app/analysis/session_insights_opener.h"
#include "app/screens/page_objects.h"
#include "app/session_insights/session_insights_page.h"

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>

namespace halvex::app {

class SessionInsightsScreen : public QObject, public SessionInsightsOpener {
    Q_OBJECT

public:
    static constexpr const char* kRoute = "sessionInsights";

    using MakePage = std::function<std::unique_ptr<SessionInsightsPage>(SessionInsightsEntry)>;

    struct Dependencies {
        MakePage makePage;                                         // required
        std::function<bool(const std::string& route)> openModal{}; // none: nothing opens over the window
    };

    // Throws std::invalid_argument without a page factory.
    explicit SessionInsightsScreen(Dependencies dependencies, QObject* parent = nullptr);
    ~SessionInsightsScreen() override;

    // The page's objects for the session `sessionId` (hexadecimal), kept
    // until `owner` goes; null for an id that names no session's form or
    // once closed.
    Q_INVOKABLE QObject* newPage(QObject* owner, const QString& sessionId, bool modal);
    // The session the modal page shows: the last one asked for.
    Q_INVOKABLE QString modalSession() const { return modalSession_; }

    bool openSessionInsights(const QString& sessionId) override;

    // The program ends: every page's analysis stops.
    void close();

private:
    Dependencies deps_;
    PageObjects pages_{*this};
    QString modalSession_;
    bool closed_ = false;
};

} // namespace halvex::app

#pragma once

// The registered screens as the home shell shows them: each screen's object
// is built once, over the context, when the user's data opens; pages take it
// as `screen`, and a factory reaches another route's object through the
// context's screenOf (looked up when called, so the order of making does not
// matter). QML reaches the cards over the shell and each route's object
// and page from here (the rail's destinations come with the rail's
// presenter, which the home screen's object holds) and how a modal screen
// shows; the shell navigates by route id, and shows the modal screens a
// screen object asks for (modalRequested). close() stops every screen's timers and pages (the program ends);
// the objects go in the reverse order of their making. Main thread only.

#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class ScreenHost : public QObject {
    Q_OBJECT
    // {route, titleKey, subtitleKey, icon, page}: the cards above the rail.
    Q_PROPERTY(QVariantList overShell READ overShell CONSTANT)
    // {route, page}: every page shown over the whole shell while its object's
    // pageOpen holds, the cards' and those opened by other screens.
    Q_PROPERTY(QVariantList coveringPages READ coveringPages CONSTANT)

public:
    // Throws what a factory throws; the objects made until then are released.
    ScreenHost(const ScreenRegistry& registry, ScreenContext context, QObject* parent = nullptr);
    ~ScreenHost() override;

    QVariantList overShell() const;
    QVariantList coveringPages() const;
    // The object a route's page binds to; null for an unknown route or one
    // without an object.
    Q_INVOKABLE QObject* screen(const QString& route) const;
    // The route's page; empty for an unknown route or a placeholder.
    Q_INVOKABLE QString page(const QString& route) const;
    // How a modal screen shows: {route, page, widthFactor, height (logical
    // pixels, 0: all there is)}; empty for a route that is no modal screen.
    Q_INVOKABLE QVariantMap modal(const QString& route) const;

    // Every route with an object, in the order they were made.
    std::vector<std::string> routes() const;
    void close();

signals:
    // A screen object asked for the modal screen of `route` (the context's
    // openModal); the shell shows it over the window.
    void modalRequested(const QString& route);

private:
    struct Made {
        std::string route;
        ScreenParts parts;
    };

    const ScreenRegistry& registry_;
    ScreenContext context_;
    std::vector<Made> made_;
    bool closed_ = false;
};

} // namespace halvex::app

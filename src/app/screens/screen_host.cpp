/*
 * Builds the registered screens' objects over one shared context and answers lookups by route from
 * the registry and the objects made. The constructor fills the context's rail, modals, screenOf
 * and openModal before it calls the first factory, since a factory may read any of them. Teardown
 * goes backwards in two passes: close() stops every screen first, then the objects are popped one
 * by one. The registry is held by reference and must outlive the host.
 */
#include "app/screens/screen_host.h"

#include <QQmlEngine>

namespace halvex::app {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ScreenHost::ScreenHost(const ScreenRegistry& registry, ScreenContext context, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , context_(std::move(context)) {
    context_.rail = registry_.rail();
    // Reads made_ when called: a factory that calls it while the objects are still being made gets
    // null for a route whose turn has not come.
    context_.screenOf = [this](const std::string& route) { return screen(QString::fromStdString(route)); };
    context_.openModal = [this](const std::string& route) {
        const QString asked = QString::fromStdString(route);
        // modal() is empty both for an unknown route and for a screen of another entry, so one
        // test covers both; after close() every request is refused.
        if (closed_ || modal(asked).isEmpty()) {
            return false;
        }
        emit modalRequested(asked);
        return true;
    };
    for (const ScreenRegistration* screen : registry_.modals()) {
        context_.modals.push_back(screen->route);
    }
    try {
        for (const ScreenRegistration* screen : registry_.screens()) {
            if (screen->make) {
                made_.push_back({screen->route, screen->make(context_)});
                // Handed to QML by screen(): QML must not take a parentless
                // object it is given as its own and collect it.
                if (QObject* object = made_.back().parts.object.get()) {
                    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
                }
            }
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the same teardown is done
        // here before the exception goes on.
        close();
        while (!made_.empty()) {
            made_.pop_back();
        }
        throw;
    }
}

ScreenHost::~ScreenHost() {
    close();
    while (!made_.empty()) {
        made_.pop_back();
    }
}

QVariantList ScreenHost::overShell() const {
    QVariantList list;
    for (const ScreenRegistration* screen : registry_.overShell()) {
        list.append(QVariantMap{{QStringLiteral("route"), qs(screen->route)},
                                {QStringLiteral("titleKey"), qs(screen->titleKey)},
                                {QStringLiteral("subtitleKey"), qs(screen->subtitleKey)},
                                {QStringLiteral("icon"), qs(screen->icon)},
                                {QStringLiteral("page"), qs(screen->page)}});
    }
    return list;
}

QVariantList ScreenHost::coveringPages() const {
    QVariantList list;
    for (const ScreenRegistration* screen : registry_.coveringPages()) {
        list.append(QVariantMap{{QStringLiteral("route"), qs(screen->route)},
                                {QStringLiteral("page"), qs(screen->page)}});
    }
    return list;
}

QObject* ScreenHost::screen(const QString& route) const {
    const ScreenRegistration* registration = registry_.find(route.toStdString());
    if (registration == nullptr) {
        return nullptr;
    }
    // Only one step is followed: a screen bound to another route gets that route's own object, or
    // null if none was made for it.
    const std::string& owner = registration->screenOf.empty() ? registration->route : registration->screenOf;
    for (const Made& made : made_) {
        if (made.route == owner) {
            return made.parts.object.get();
        }
    }
    return nullptr;
}

QString ScreenHost::page(const QString& route) const {
    const ScreenRegistration* registration = registry_.find(route.toStdString());
    return registration != nullptr ? qs(registration->page) : QString();
}

QVariantMap ScreenHost::modal(const QString& route) const {
    const ScreenRegistration* registration = registry_.find(route.toStdString());
    if (registration == nullptr || registration->entry != ScreenEntry::modal) {
        return {};
    }
    return {{QStringLiteral("route"), qs(registration->route)},
            {QStringLiteral("page"), qs(registration->page)},
            {QStringLiteral("widthFactor"), registration->modalWidthFactor},
            {QStringLiteral("height"), registration->modalHeight}};
}

std::vector<std::string> ScreenHost::routes() const {
    std::vector<std::string> routes;
    for (const Made& made : made_) {
        routes.push_back(made.route);
    }
    return routes;
}

void ScreenHost::close() {
    if (closed_) {
        return;
    }
    // Set before the callbacks run, so a callback that reaches close() again returns at once and
    // openModal already refuses.
    closed_ = true;
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
        if (made->parts.close) {
            made->parts.close();
        }
    }
}

} // namespace halvex::app

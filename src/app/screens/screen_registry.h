#pragma once

// The screens of the home shell, each registered once from its feature
// folder (src/app/<feature>/<feature>_screens.cpp) by a namespace-scope
// ScreenRegistrar. A registration names the screen's route id, its title,
// where its entry appears (a rail destination in its place, a card that opens
// its page over the whole shell, or no entry: opened from another screen),
// its page (a QML file whose root item takes the screen's object as
// `screen`) and the factory of that object, built once over the long-lived
// controllers when the user's data opens (screen_host.h).
//
// A modal screen has no entry of its own: a page asks for its route (the
// settings hub's entries, a row of another modal screen) and the shell shows
// it with showModal over the window, sized by its registration.
//
// A rail destination whose screen has not landed yet is registered without
// page and factory: the shell shows its empty page with the title. The
// feature that brings the screen registers the same route, and that
// registration takes the placeholder's place.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app {

struct ScreenContext;

enum class ScreenEntry {
    none,      // opened from another screen only
    rail,      // a destination of the rail, at `railOrder`
    overShell, // a card above the rail's destinations; the page covers the shell
    modal,     // asked for by its route; the page shows as a modal over the window
};

// What a factory builds: what the screen's object is built over (released
// after it), the object the page binds to as `screen`, and what stops its
// timers and pages when the program ends.
struct ScreenParts {
    std::vector<std::shared_ptr<void>> keep{};
    std::unique_ptr<QObject> object{};
    std::function<void()> close{};
};

struct ScreenRegistration {
    std::string route{};       // "recording"
    std::string titleKey{};    // the title's text key
    std::string subtitleKey{}; // over-shell cards: the line under the title
    ScreenEntry entry = ScreenEntry::none;
    int railOrder = 0;   // rail destinations: their place, from the top
    std::string icon{};  // the entry's icon: qrc:/halvex/qml/Halvex/Home/icons/<icon>.svg
    bool nested = false; // the destination's pages slide in beside the rail
    // No entry: the page covers the whole shell, as a card's page does, while
    // the screen's object holds it open (`pageOpen`, `close()`); the screen
    // opens it itself when another screen hands it something to show. It
    // names the way to it (openedFrom, openWith).
    bool coversShell = false;
    std::string page{}; // qrc URL of the page; empty: the empty page with the title
    // The route whose object the page binds to; empty: this screen's own.
    std::string screenOf{};
    // The screen's object; empty: none of its own.
    std::function<ScreenParts(const ScreenContext&)> make{};
    // Modal screens: the share of the window's width the dialog takes, and
    // its height in logical pixels (0: all the height there is).
    double modalWidthFactor = 1.0;
    double modalHeight = 0;
    // The way a user takes to a modal screen, a page that covers the shell
    // or a page of no entry that another page pushes on its destination's
    // navigator (its root item named "pushedPage_<route>"; a page the way
    // pushes in a nested destination, a row of a list opening its details,
    // is named so too), which the smoke tour follows: the route whose page
    // leads there (a rail destination, or another screen opened this way),
    // and the objectNames of the items clicked on it in turn. Empty: the
    // tour does not open it.
    std::string openedFrom{};
    std::vector<std::string> openWith{};
    // The way shows a session the tour recorded (the recording page's way):
    // the tour takes it after every other way.
    bool needsRecordedSession = false;

    bool placeholder() const { return page.empty() && !make; }
};

// A rail destination as the shell lists it.
struct RailDestination {
    QString route;
    QString titleKey;
    QString icon;
    QString page;
    bool nested = false;
};

class ScreenRegistry {
public:
    // Throws std::invalid_argument for a registration without a route or
    // title, a rail destination or a card without an icon, a rail
    // destination sharing another's place, a modal screen without a page, a
    // page over the shell with an entry or without a page, an object or the
    // way to it, a pushed page with a way but without a page or the route it
    // is opened from, or a route registered twice (a placeholder gives way to the
    // screen of its route, and only to it).
    void add(ScreenRegistration registration);
    // What add() cannot tell until every feature has registered: a page
    // bound to a route nobody registered, or to one without an object; a
    // screen opened from a route nobody registered, or from one without a
    // page.
    std::vector<std::string> unresolved() const;

    // Rail destinations in their order, then the others by route.
    std::vector<const ScreenRegistration*> screens() const;
    const ScreenRegistration* find(std::string_view route) const;
    std::vector<RailDestination> rail() const;
    std::vector<const ScreenRegistration*> overShell() const;
    // Every page shown over the whole shell: the cards' and the screens that
    // cover the shell without an entry, by route.
    std::vector<const ScreenRegistration*> coveringPages() const;
    // The modal screens, by route.
    std::vector<const ScreenRegistration*> modals() const;

    // What the program's feature folders registered, and the registrations
    // that were refused (each message names the route); the shell starts
    // with none refused only.
    static const ScreenRegistry& program();
    static const std::vector<std::string>& programErrors();

private:
    std::vector<ScreenRegistration> screens_;
};

// A feature folder's one registration of its screens.
struct ScreenRegistrar {
    explicit ScreenRegistrar(std::vector<ScreenRegistration> screens);
};

} // namespace halvex::app

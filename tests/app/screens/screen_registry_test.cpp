// The screen registry's rules (what a registration may claim, how a
// placeholder gives way to its screen, the order the shell lists them in),
// the host that builds every screen's object once over the shared context,
// and the program's own registrations.

#include "app/screens/screen_host.h"
#include "app/screens/screen_registry.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Fills in the title key and the icon so that a registration is complete as it stands; a test then
// varies only the route, the place and the page. The default page makes it a real screen, and an
// empty one makes it a placeholder.
ScreenRegistration rail(std::string route, int order, std::string page = "qrc:/page.qml") {
    return {.route = std::move(route),
            .titleKey = "title",
            .entry = ScreenEntry::rail,
            .railOrder = order,
            .icon = "icon",
            .page = std::move(page)};
}

// The empty page is all that sets a placeholder apart from a screen here. The title, the icon and
// the place on the rail stay, so the rail has something to show for the route before its screen
// exists.
ScreenRegistration placeholder(std::string route, int order) {
    return rail(std::move(route), order, "");
}

// A factory for the registry tests, which build no host and so never run it. What counts there is
// that the registration has a factory at all; the empty parts it returns are not looked at.
ScreenParts made(const ScreenContext&) {
    return {};
}

TEST(ScreenRegistry, RefusesWhatTheShellCouldNotShow) {
    // One row: what the registry already holds, what is then added, and the outcome. The rows of
    // before must be acceptable by themselves, since only the last add is judged.
    struct Case {
        const char* name;
        std::vector<ScreenRegistration> before;
        ScreenRegistration added;
        const char* error; // part of the message; nullptr: accepted
    };
    // The designated initialisers leave unnamed fields at their defaults, so a row shows just what
    // matters to it. The refused rows come next to accepted neighbours: a second screen of route
    // "a" is refused, while a screen after the placeholder of "a" is accepted even though both
    // claim place 0.
    const std::vector<Case> cases = {
        {"no route", {}, {.titleKey = "title"}, "no route id"},
        {"no title", {}, {.route = "a"}, "no title key"},
        {"an entry without an icon", {}, {.route = "a", .titleKey = "t", .entry = ScreenEntry::rail}, "icon"},
        {"a second screen of a route", {rail("a", 0)}, rail("a", 1), "registered twice"},
        {"a second placeholder of a route", {placeholder("a", 0)}, placeholder("a", 1), "registered twice"},
        {"a taken place on the rail", {rail("a", 0)}, rail("b", 0), "place 0 is taken"},
        {"the screen of a placeholder", {placeholder("a", 0)}, rail("a", 0), nullptr},
        {"a page of no entry", {}, {.route = "a", .titleKey = "t", .page = "qrc:/a.qml"}, nullptr},
        {"a page over the shell without an object",
         {},
         {.route = "a",
          .titleKey = "t",
          .coversShell = true,
          .page = "qrc:/a.qml",
          .openedFrom = "r",
          .openWith = {"row"}},
         "needs a page, an object"},
        {"a page over the shell opened from nowhere",
         {},
         {.route = "a", .titleKey = "t", .coversShell = true, .page = "qrc:/a.qml", .make = made},
         "the route it is opened from"},
        {"a page over the shell without the items that open it",
         {},
         {.route = "a",
          .titleKey = "t",
          .coversShell = true,
          .page = "qrc:/a.qml",
          .make = made,
          .openedFrom = "r"},
         "with the items that open it"},
        {"a page over the shell with a card",
         {},
         {.route = "a",
          .titleKey = "t",
          .entry = ScreenEntry::overShell,
          .icon = "i",
          .coversShell = true,
          .page = "qrc:/a.qml",
          .make = made,
          .openedFrom = "r",
          .openWith = {"row"}},
         "and no entry"},
        {"a pushed page with the items that open it but no route they are on",
         {},
         {.route = "a", .titleKey = "t", .page = "qrc:/a.qml", .openWith = {"row"}},
         "the route it is opened from"},
        {"a pushed page with a way but no page",
         {},
         {.route = "a", .titleKey = "t", .openedFrom = "r", .openWith = {"row"}},
         "needs a page"},
        {"a pushed page with its page and the way to it",
         {},
         {.route = "a", .titleKey = "t", .page = "qrc:/a.qml", .openedFrom = "r", .openWith = {"row"}},
         nullptr},
        {"a modal screen without a page",
         {},
         {.route = "a", .titleKey = "t", .entry = ScreenEntry::modal},
         "without a page"},
        {"a modal screen, which needs no icon",
         {},
         {.route = "a", .titleKey = "t", .entry = ScreenEntry::modal, .page = "qrc:/a.qml"},
         nullptr},
    };
    for (const Case& c : cases) {
        // A fresh registry for each row, as the rows reuse route "a" and place 0 and would
        // otherwise refuse one another.
        ScreenRegistry registry;
        // Outside the try block below, so a refusal of the preparation ends the test as an
        // uncaught exception and cannot pass for the expected one.
        for (const auto& screen : c.before) {
            registry.add(screen);
        }
        if (c.error == nullptr) {
            EXPECT_NO_THROW(registry.add(c.added)) << c.name;
            continue;
        }
        // Caught by hand because the message matters as much as the type: a row refused for
        // another reason than its own must fail. Only a part of the text is compared, which leaves
        // the rest of the wording free. An exception of another type is not caught here and fails
        // the test.
        try {
            registry.add(c.added);
            // Reached only when add() returned. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.error), std::string::npos)
                << c.name << ": " << refused.what();
        }
    }
}

// Registrations may come in either order, so both have to end with one entry that has the screen's
// page.
TEST(ScreenRegistry, APlaceholderGivesWayToItsScreenWhicheverComesFirst) {
    for (const bool screenFirst : {false, true}) {
        ScreenRegistry registry;
        // Place 7 differs from the placeholder's place 1, so the check at the end can tell which
        // of the two places was kept.
        auto screen = rail("sessions", 7, "qrc:/sessions.qml");
        if (screenFirst) {
            registry.add(screen);
            // Added after the screen, the placeholder is neither refused as a duplicate nor
            // allowed to replace anything: the page and place 7 stay.
            registry.add(placeholder("sessions", 1));
        } else {
            registry.add(placeholder("sessions", 1));
            registry.add(screen);
        }
        const auto* found = registry.find("sessions");
        // Fatal, as the lines after it dereference the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->page, "qrc:/sessions.qml") << screenFirst;
        // One card, not two: the placeholder must not stay on the rail beside the screen that took
        // over.
        EXPECT_EQ(registry.rail().size(), 1U);
        // Taking the placeholder's place when it came first.
        EXPECT_EQ(found->railOrder, screenFirst ? 7 : 1);
    }
}

// The routes are added out of order on purpose, so the order they were added in cannot pass for
// the sorted one. Places 2 and 5 put "first" before "second"; the three without a place on the
// rail follow by name, as alpha, over, zeta.
TEST(ScreenRegistry, ListsTheRailInItsOrderThenTheOthersByRoute) {
    ScreenRegistry registry;
    registry.add({.route = "zeta", .titleKey = "t", .page = "qrc:/z.qml"});
    registry.add(rail("second", 5));
    registry.add({.route = "alpha", .titleKey = "t", .page = "qrc:/a.qml"});
    registry.add(placeholder("first", 2));
    // An entry over the shell has an icon but no place on the rail, so it is sorted among the
    // others by its route. It is accepted here without a page.
    registry.add({.route = "over", .titleKey = "t", .entry = ScreenEntry::overShell, .icon = "i"});

    std::vector<std::string> order;
    for (const auto* screen : registry.screens()) {
        order.push_back(screen->route);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "alpha", "over", "zeta"}));
    // The rail comes as values with Qt strings rather than as pointers to registrations. The
    // placeholder is among them with an empty page, which is how it can be told from a screen that
    // is ready.
    const auto railed = registry.rail();
    ASSERT_EQ(railed.size(), 2U);
    EXPECT_EQ(railed[0].route, QStringLiteral("first"));
    EXPECT_EQ(railed[0].page, QString());
    ASSERT_EQ(registry.overShell().size(), 1U);
    EXPECT_EQ(registry.overShell()[0]->route, "over");
}

// A route named in openedFrom may be registered later, so add() does not refuse an unknown one.
// unresolved() reports it instead, and is meant to be asked when the registrations are complete.
TEST(ScreenRegistry, AScreenOpenedFromARouteNeedsThatRoute) {
    ScreenRegistry registry;
    registry.add({.route = "editor",
                  .titleKey = "t",
                  .entry = ScreenEntry::modal,
                  .page = "qrc:/editor.qml",
                  .openedFrom = "list",
                  .openWith = {"addButton"}});
    ASSERT_EQ(registry.unresolved().size(), 1U);
    // The message must name the route that is missing, in quotes, and not just the screen that
    // wants it.
    EXPECT_NE(registry.unresolved()[0].find("\"list\""), std::string::npos);
    // Registering the missing route settles the complaint without adding "editor" again, so the
    // answer follows what the registry holds at the time of the call.
    registry.add({.route = "list", .titleKey = "t", .entry = ScreenEntry::modal, .page = "qrc:/list.qml"});
    EXPECT_TRUE(registry.unresolved().empty());
    ASSERT_EQ(registry.modals().size(), 2U);
    EXPECT_EQ(registry.modals()[0]->route, "editor");
    // Modal screens have a list of their own and turn up neither among the cards over the shell
    // nor on the rail.
    EXPECT_TRUE(registry.overShell().empty());
    EXPECT_TRUE(registry.rail().empty());
}

// A page can use another route's object through screenOf. That takes more than the route being
// known: the route has to have a factory, or there would be no object to bind to.
TEST(ScreenRegistry, APageBoundToAnotherRoutesObjectNeedsThatObject) {
    ScreenRegistry registry;
    registry.add({.route = "hub", .titleKey = "t", .page = "qrc:/hub.qml", .screenOf = "home"});
    ASSERT_EQ(registry.unresolved().size(), 1U);
    registry.add({.route = "home", .titleKey = "t", .page = "qrc:/home.qml"});
    // The count stays at one: the route is known now, but it has no factory, so the binding of
    // "hub" is still open.
    EXPECT_EQ(registry.unresolved().size(), 1U) << "home has no object";

    // A second registry, because adding "home" again to the first, this time with a factory, would
    // be refused as registered twice.
    ScreenRegistry complete;
    complete.add({.route = "hub", .titleKey = "t", .page = "qrc:/hub.qml", .screenOf = "home"});
    // Having a factory is enough to settle the binding. No host is built in this test, so the
    // factory does not run and its empty parts do not matter.
    complete.add(
        {.route = "home", .titleKey = "t", .page = "qrc:/home.qml", .make = [](const ScreenContext&) {
             return ScreenParts{};
         }});
    EXPECT_TRUE(complete.unresolved().empty());
}

// The way to a covering page starts at an item on another page, so the route in openedFrom must
// have a page of its own. The test goes from no such route, to a placeholder, to the screen, and
// only the last settles it.
TEST(ScreenRegistry, APageOverTheShellIsOpenedFromARouteWithAPage) {
    // Has what the registry asks of a page over the shell: a page, a factory, the route it is
    // opened from and the items that open it, and no entry.
    const ScreenRegistration insights{.route = "insights",
                                      .titleKey = "t",
                                      .coversShell = true,
                                      .page = "qrc:/insights.qml",
                                      .make = made,
                                      .openedFrom = "recording",
                                      .openWith = {"lapRow"}};
    ScreenRegistry registry;
    registry.add(insights);
    ASSERT_EQ(registry.unresolved().size(), 1U) << "no such route";
    registry.add(placeholder("recording", 2));
    EXPECT_EQ(registry.unresolved().size(), 1U) << "a placeholder has no page";
    // Takes over from the placeholder at the same place 2, which is not refused as a taken place
    // because the placeholder gives it up.
    registry.add(rail("recording", 2));
    EXPECT_TRUE(registry.unresolved().empty());

    // The pages over the shell: the cards' and those without one.
    registry.add({.route = "card", .titleKey = "t", .entry = ScreenEntry::overShell, .icon = "i"});
    // "insights" was added before "card", so the expected list also shows that the covering pages
    // are ordered by route.
    std::vector<std::string> covering;
    for (const auto* screen : registry.coveringPages()) {
        covering.push_back(screen->route);
    }
    EXPECT_EQ(covering, (std::vector<std::string>{"card", "insights"}));
    // "insights" covers the shell but has no entry, so it is missing from the list of cards:
    // coveringPages() holds both, overShell() only "card".
    ASSERT_EQ(registry.overShell().size(), 1U);
}

// Factories run one after another, so one that needs the object of a later route cannot take it
// while it runs. It keeps the lookup from its context and asks afterwards.
TEST(ScreenHost, AFactoryReachesAnotherRoutesObjectWhenItAsks) {
    ScreenRegistry registry;
    // Declared before the host, so the captured reference stays valid while the host is built. The
    // test calls the lookup only while the host exists.
    std::function<QObject*(const std::string&)> lookup;
    auto first = rail("first", 0);
    // Keeps the lookup without calling it: "first" has place 0, and the object of "later" at place
    // 1 is not made yet.
    first.make = [&lookup](const ScreenContext& context) {
        lookup = context.screenOf;
        return ScreenParts{.object = std::make_unique<QObject>()};
    };
    auto later = rail("later", 1);
    later.make = [](const ScreenContext&) { return ScreenParts{.object = std::make_unique<QObject>()}; };
    registry.add(first);
    registry.add(later);
    ScreenHost host(registry, ScreenContext{});
    // A call through an empty std::function would throw, so the test stops here if the factory did
    // not run or was given no lookup.
    ASSERT_TRUE(lookup);
    // Made after the one that asks: found all the same.
    EXPECT_EQ(lookup("later"), host.screen(QStringLiteral("later")));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(lookup("later"), nullptr);
    EXPECT_EQ(lookup("nowhere"), nullptr);
    EXPECT_EQ(host.coveringPages().size(), 0);
}

// A screen object that logs its closing and its going.
struct Logged : QObject {
    // Keeps a reference to the log, not a copy. The log therefore has to outlive the object, which
    // the tests ensure by declaring it before the registry and the host.
    Logged(std::vector<std::string>& log, std::string name)
        : log_(log)
        , name_(std::move(name)) {}
    // Written from the destructor, so the entry marks the moment the object is really destroyed
    // and not just closed.
    ~Logged() override { log_.push_back("gone " + name_); }
    std::vector<std::string>& log_;
    std::string name_;
};

// A registration whose whole life can be read from the log, as four steps: "made" by the factory,
// "closed" by the close function, "gone" by the object's destructor and "released" by what was
// kept for it.
ScreenRegistration logged(std::vector<std::string>& log, std::string route, int order) {
    auto screen = rail(route, order);
    // The route is captured by value and the log by reference: the factory is run long after this
    // function has returned, when its parameter no longer exists.
    screen.make = [&log, route](const ScreenContext& context) {
        // The counts show that the context already lists the rail and the modal screens while the
        // factories run, including routes whose turn has not come.
        log.push_back("made " + route + " over " + std::to_string(context.rail.size()) +
                      " destinations and " + std::to_string(context.modals.size()) + " modal screens");
        // Holds no object, only a deleter. A shared_ptr made with a deleter calls it when the last
        // owner goes, even for a null pointer, so this logs the release. The parts get a copy, and
        // therefore the end of this local variable logs nothing.
        auto kept =
            std::shared_ptr<void>(nullptr, [&log, route](void*) { log.push_back("released " + route); });
        return ScreenParts{.keep = {kept},
                           .object = std::make_unique<Logged>(log, route),
                           .close = [&log, route] { log.push_back("closed " + route); }};
    };
    return screen;
}

// Follows two screens with objects through building, use, closing and destruction. The routes
// without an object of their own are there to show that they add nothing to the log.
TEST(ScreenHost, BuildsEachObjectOnceAndClosesAndReleasesThemInReverse) {
    std::vector<std::string> log;
    ScreenRegistry registry;
    registry.add(logged(log, "home", 0));
    std::function<bool(const std::string&)> opener;
    auto recording = logged(log, "recording", 1);
    // The old factory is copied into the capture before the assignment replaces it, so the wrapper
    // calls the logging factory and not itself. It adds only the keeping of openModal.
    recording.make = [make = recording.make, &opener](const ScreenContext& context) {
        opener = context.openModal;
        return make(context);
    };
    registry.add(recording);
    // Has no factory and borrows the object of "home", so "made home" must appear once in the log
    // although two routes use the object.
    registry.add({.route = "hub", .titleKey = "t", .page = "qrc:/hub.qml", .screenOf = "home"});
    registry.add(placeholder("later", 2));
    // A modal screen that borrows its object as well. It accounts for the "1 modal screens" in the
    // log, and its width factor and height come back from host.modal() below.
    registry.add({.route = "editor",
                  .titleKey = "t",
                  .entry = ScreenEntry::modal,
                  .page = "qrc:/editor.qml",
                  .screenOf = "home",
                  .modalWidthFactor = 0.5,
                  .modalHeight = 400});
    {
        // In a block of its own, so that the host is destroyed while the log can still be read.
        // The log then shows what its end wrote.
        ScreenHost host(registry, ScreenContext{});
        // The three destinations are home, recording and the placeholder later; "hub" has no entry
        // and "editor" is modal. Both lines give the same counts, so the lists were complete
        // before the first factory ran.
        EXPECT_EQ(log, (std::vector<std::string>{"made home over 3 destinations and 1 modal screens",
                                                 "made recording over 3 destinations and 1 modal screens"}));
        // Only routes with an object of their own are listed: "hub" and "editor" borrow theirs,
        // and the placeholder has none.
        EXPECT_EQ(host.routes(), (std::vector<std::string>{"home", "recording"}));
        ASSERT_NE(host.screen(QStringLiteral("home")), nullptr);
        // QML is handed the objects and must not collect them as its own.
        EXPECT_EQ(QQmlEngine::objectOwnership(host.screen(QStringLiteral("home"))), QQmlEngine::CppOwnership);
        EXPECT_EQ(host.screen(QStringLiteral("hub")), host.screen(QStringLiteral("home")));
        // A placeholder and an unknown route answer alike, with null. The same holds for page(),
        // which gives an empty string for the placeholder.
        EXPECT_EQ(host.screen(QStringLiteral("later")), nullptr);
        EXPECT_EQ(host.screen(QStringLiteral("nowhere")), nullptr);
        EXPECT_EQ(host.page(QStringLiteral("hub")), QStringLiteral("qrc:/hub.qml"));
        EXPECT_EQ(host.page(QStringLiteral("later")), QString());
        // How the shell shows a modal screen; nothing for any other route.
        EXPECT_EQ(host.modal(QStringLiteral("editor")),
                  (QVariantMap{{QStringLiteral("route"), QStringLiteral("editor")},
                               {QStringLiteral("page"), QStringLiteral("qrc:/editor.qml")},
                               {QStringLiteral("widthFactor"), 0.5},
                               {QStringLiteral("height"), 400.0}}));
        // "hub" is a known route but not modal, and gets the same empty map as a route nobody
        // registered.
        EXPECT_TRUE(host.modal(QStringLiteral("hub")).isEmpty());
        EXPECT_TRUE(host.modal(QStringLiteral("nowhere")).isEmpty());
        // A screen object asks the shell for a modal screen; only for one.
        ASSERT_TRUE(opener);
        // Set up before the three calls, so the count of one shows that the two refused routes
        // sent no signal.
        QSignalSpy asked(&host, &ScreenHost::modalRequested);
        // The result tells the caller whether the route is a modal screen. The host itself opens
        // nothing here; it sends modalRequested with the route.
        EXPECT_TRUE(opener("editor"));
        EXPECT_FALSE(opener("hub"));
        EXPECT_FALSE(opener("nowhere"));
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.at(0).at(0).toString(), QStringLiteral("editor"));
        // Drops the "made" lines, so that the next comparison sees only what close() writes.
        log.clear();
        // Closing runs in the reverse of the building order, recording before home, and the
        // objects stay alive: no "gone" line is written yet. A second call adds no line.
        host.close();
        host.close(); // once
        EXPECT_EQ(log, (std::vector<std::string>{"closed recording", "closed home"}));
        // Cleared again, so the comparison after the block covers only the host's destruction. As
        // it expects no "closed" line, the destructor must not close a second time what close()
        // has closed.
        log.clear();
    }
    // Each object goes before what it was built over.
    EXPECT_EQ(log, (std::vector<std::string>{"gone recording", "released recording", "gone home",
                                             "released home"}));
}

// A failure halfway through construction must leave nothing behind. By the time the exception
// reaches the caller, the screen made earlier has gone through the same closing and release as in
// a normal end.
TEST(ScreenHost, AFactoryThatThrowsReleasesWhatWasMadeBeforeIt) {
    std::vector<std::string> log;
    ScreenRegistry registry;
    registry.add(logged(log, "home", 0));
    // Place 1 puts it after "home", so there is something to undo when it throws.
    auto failing = rail("broken", 1);
    // The return type has to be written out. A body that only throws would be deduced to return
    // void, which does not fit a factory of ScreenParts.
    failing.make = [](const ScreenContext&) -> ScreenParts { throw std::runtime_error("no database"); };
    registry.add(failing);
    EXPECT_THROW(ScreenHost(registry, ScreenContext{}), std::runtime_error);
    // Two destinations, since "broken" is on the rail too, and no modal screens. The order is
    // closed, gone, released: the object goes before what it was built over. The failing screen
    // leaves no line, as its factory logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"made home over 2 destinations and 0 modal screens",
                                             "closed home", "gone home", "released home"}));
}

// Checks the registrations the program makes itself, not ones set up here. A route that is
// renamed, or loses its page or the way to it, fails in this test.
TEST(ProgramScreens, EveryFeatureRegisteredWithoutARefusal) {
    // Compared with an empty list instead of asking empty(), so that a failure prints the messages
    // of the refused registrations.
    EXPECT_EQ(ScreenRegistry::programErrors(), std::vector<std::string>{});
    const ScreenRegistry& program = ScreenRegistry::program();
    for (const char* route : {"home", "recording", "settings", "dashboard", "carPicker"}) {
        const auto* screen = program.find(route);
        ASSERT_NE(screen, nullptr) << route;
        // A page that is not empty means that the route has its screen and no longer just a
        // placeholder.
        EXPECT_FALSE(screen->page.empty()) << route;
    }
    ASSERT_EQ(program.overShell().size(), 1U);
    EXPECT_EQ(program.overShell()[0]->route, "dashboard");
    // The settings screens the hub asks for, a recorded lap's insights over
    // the shell from the recording page, the track list pushed from My Stats
    // and a track's statistics from the list, a session's laps from its row
    // in the list (a modal screen too, for a recording's saved session), and
    // the way to each.
    struct Way {
        const char* route;
        const char* from;
        ScreenEntry entry;
        bool coversShell;
    };
    // Some ways build on others: EditUdpTarget is opened from UdpTargetsMenu, which is opened from
    // ConnectionSettings, which is opened from settings. NewLapInsights is the one here that
    // covers the shell, and it has no entry, as the registry demands of such a page.
    for (const Way& way : {Way{"ConnectionSettings", "settings", ScreenEntry::modal, false},
                           Way{"UdpTargetsMenu", "ConnectionSettings", ScreenEntry::modal, false},
                           Way{"EditUdpTarget", "UdpTargetsMenu", ScreenEntry::modal, false},
                           Way{"NewLapInsights", "recording", ScreenEntry::none, true},
                           Way{"SelectTrack", "stats", ScreenEntry::none, false},
                           Way{"TrackStats", "SelectTrack", ScreenEntry::none, false},
                           Way{"LapsSubMenu", "sessions", ScreenEntry::modal, false}}) {
        const auto* screen = program.find(way.route);
        ASSERT_NE(screen, nullptr) << way.route;
        EXPECT_EQ(screen->entry, way.entry) << way.route;
        EXPECT_EQ(screen->coversShell, way.coversShell) << way.route;
        EXPECT_EQ(screen->openedFrom, way.from) << way.route;
        // A route to come from is not enough; the registration must also name the items there that
        // open the screen.
        EXPECT_FALSE(screen->openWith.empty()) << way.route;
    }
    // A session's laps need the session the tour records on the way.
    EXPECT_TRUE(program.find("LapsSubMenu")->needsRecordedSession);
    // The counterpart to the check above: the flag is set where it is needed and is not simply
    // true for everything opened from another page.
    EXPECT_FALSE(program.find("NewLapInsights")->needsRecordedSession);
}

TEST(ProgramScreens, ThePreferencesWithTheirPickersAndTheBackupsOpenAsModals) {
    const ScreenRegistry& program = ScreenRegistry::program();
    // The pairs turn the string literals into const char*, so names of different lengths still
    // give one element type, as the braced list in a range-for needs.
    for (const auto& [route, from] :
         {std::pair{"PreferencesSettings", "settings"}, std::pair{"BackupMenu", "settings"},
          std::pair{"SelectRefreshRate", "PreferencesSettings"},
          std::pair{"SelectLanguage", "PreferencesSettings"},
          std::pair{"SelectAutoStopRecordingTime", "PreferencesSettings"}}) {
        const auto* screen = program.find(route);
        ASSERT_NE(screen, nullptr) << route;
        EXPECT_EQ(screen->entry, ScreenEntry::modal) << route;
        // An exact comparison is fine here, as 0.5 has an exact binary form.
        EXPECT_EQ(screen->modalWidthFactor, 0.5) << route;
        EXPECT_EQ(screen->openedFrom, from) << route;
        EXPECT_FALSE(screen->openWith.empty()) << route;
    }
    // The language picker has no object of its own in view: it works on the one of the preferences
    // page that opens it.
    EXPECT_EQ(program.find("SelectLanguage")->screenOf, "PreferencesSettings");
}

} // namespace
} // namespace halvex::app

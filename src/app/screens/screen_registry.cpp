/*
 * Gathers the screens that namespace-scope registrars hand in while the program loads, and refuses
 * those that contradict the rules. add() checks a registration by itself and against the ones
 * already held; unresolved() checks the references between routes, which can point to screens
 * registered later. The filtered lists are all built from screens() and so share its order. The
 * pointers handed out point into the registry's vector, so a later add() can leave them dangling.
 */
#include "app/screens/screen_registry.h"

#include <algorithm>
#include <stdexcept>

#include <QObject>

namespace halvex::app {
namespace {

struct ProgramScreens {
    ScreenRegistry registry;
    std::vector<std::string> errors;
};

// Filled by the registrars while the library loads, before any caller.
ProgramScreens& programScreens() {
    // Made on the first call, so registrars in different source files can run in any order and
    // still find it built.
    static ProgramScreens screens;
    return screens;
}

[[noreturn]] void refuse(const ScreenRegistration& screen, const std::string& why) {
    throw std::invalid_argument("screen \"" + screen.route + "\": " + why);
}

} // namespace

void ScreenRegistry::add(ScreenRegistration registration) {
    if (registration.route.empty()) {
        refuse(registration, "no route id");
    }
    if (registration.titleKey.empty()) {
        refuse(registration, "no title key");
    }
    const bool hasEntry =
        registration.entry == ScreenEntry::rail || registration.entry == ScreenEntry::overShell;
    if (hasEntry && registration.icon.empty()) {
        refuse(registration, "an entry without an icon");
    }
    if (registration.entry == ScreenEntry::modal && registration.page.empty()) {
        refuse(registration, "a modal screen without a page");
    }
    if (registration.coversShell &&
        (registration.entry != ScreenEntry::none || registration.page.empty() || !registration.make ||
         registration.openedFrom.empty() || registration.openWith.empty())) {
        refuse(registration,
               "a page over the shell without an entry needs a page, an object, the route it is "
               "opened from with the items that open it, and no entry");
    }
    // A screen of no entry may leave openWith empty and then needs neither page nor way; once it
    // lists items to click, both become required.
    if (registration.entry == ScreenEntry::none && !registration.coversShell &&
        !registration.openWith.empty() && (registration.page.empty() || registration.openedFrom.empty())) {
        refuse(registration, "a page pushed from another needs a page and the route it is opened from");
    }
    auto same = std::find_if(screens_.begin(), screens_.end(),
                             [&](const ScreenRegistration& s) { return s.route == registration.route; });
    if (same != screens_.end()) {
        // Two screens or two placeholders for one route are a mistake; one of each is settled
        // below, whichever was registered first.
        if (same->placeholder() == registration.placeholder()) {
            refuse(registration, "registered twice");
        }
        if (registration.placeholder()) {
            return; // the screen itself came first
        }
        if (registration.entry == ScreenEntry::rail && same->entry == ScreenEntry::rail) {
            // A placeholder at place 3 followed by its screen with railOrder 0 puts the screen at
            // 3. In the other order the placeholder is dropped and the screen keeps the place it
            // named itself.
            registration.railOrder = same->railOrder; // the placeholder's place
        }
        // Must come before the check of the rail's places, or the screen would collide with the
        // place it has just taken over from its placeholder.
        screens_.erase(same);
    }
    if (registration.entry == ScreenEntry::rail &&
        std::any_of(screens_.begin(), screens_.end(), [&](const ScreenRegistration& s) {
            return s.entry == ScreenEntry::rail && s.railOrder == registration.railOrder;
        })) {
        refuse(registration, "the rail's place " + std::to_string(registration.railOrder) + " is taken");
    }
    screens_.push_back(std::move(registration));
}

std::vector<std::string> ScreenRegistry::unresolved() const {
    std::vector<std::string> errors;
    for (const auto& screen : screens_) {
        if (!screen.openedFrom.empty()) {
            const ScreenRegistration* from = find(screen.openedFrom);
            // A placeholder has no page, so a way that starts from one is reported too, not just a
            // way from an unknown route.
            if (from == nullptr || from->page.empty()) {
                errors.push_back("screen \"" + screen.route + "\": it is opened from \"" + screen.openedFrom +
                                 "\", which is no registered screen with a page");
            }
        }
        if (screen.screenOf.empty()) {
            continue;
        }
        const ScreenRegistration* owner = find(screen.screenOf);
        // The owner needs a factory of its own; one that itself borrows another's object does not
        // count, which matches the single step ScreenHost::screen() takes.
        if (owner == nullptr || !owner->make) {
            errors.push_back("screen \"" + screen.route + "\": its page binds to \"" + screen.screenOf +
                             "\", which has no screen object");
        }
    }
    return errors;
}

std::vector<const ScreenRegistration*> ScreenRegistry::screens() const {
    std::vector<const ScreenRegistration*> list;
    for (const auto& screen : screens_) {
        list.push_back(&screen);
    }
    // Rail places 2 and 0 with the routes "x" and "a" come out as 0, 2, "a", "x". add() keeps both
    // rail places and routes unique, so there are no ties and the unstable sort gives one fixed
    // order.
    std::sort(list.begin(), list.end(), [](const ScreenRegistration* a, const ScreenRegistration* b) {
        const bool railA = a->entry == ScreenEntry::rail;
        const bool railB = b->entry == ScreenEntry::rail;
        if (railA != railB) {
            return railA;
        }
        return railA ? a->railOrder < b->railOrder : a->route < b->route;
    });
    return list;
}

const ScreenRegistration* ScreenRegistry::find(std::string_view route) const {
    for (const auto& screen : screens_) {
        if (screen.route == route) {
            return &screen;
        }
    }
    return nullptr;
}

std::vector<RailDestination> ScreenRegistry::rail() const {
    std::vector<RailDestination> rail;
    for (const ScreenRegistration* screen : screens()) {
        if (screen->entry == ScreenEntry::rail) {
            rail.push_back({QString::fromStdString(screen->route), QString::fromStdString(screen->titleKey),
                            QString::fromStdString(screen->icon), QString::fromStdString(screen->page),
                            screen->nested});
        }
    }
    return rail;
}

std::vector<const ScreenRegistration*> ScreenRegistry::overShell() const {
    std::vector<const ScreenRegistration*> list;
    for (const ScreenRegistration* screen : screens()) {
        if (screen->entry == ScreenEntry::overShell) {
            list.push_back(screen);
        }
    }
    return list;
}

std::vector<const ScreenRegistration*> ScreenRegistry::coveringPages() const {
    std::vector<const ScreenRegistration*> list;
    for (const ScreenRegistration* screen : screens()) {
        // A card covers the shell by its entry alone and does not need coversShell, which add()
        // refuses on any screen with an entry.
        if (screen->entry == ScreenEntry::overShell || screen->coversShell) {
            list.push_back(screen);
        }
    }
    return list;
}

std::vector<const ScreenRegistration*> ScreenRegistry::modals() const {
    std::vector<const ScreenRegistration*> list;
    for (const ScreenRegistration* screen : screens()) {
        if (screen->entry == ScreenEntry::modal) {
            list.push_back(screen);
        }
    }
    return list;
}

const ScreenRegistry& ScreenRegistry::program() {
    return programScreens().registry;
}

const std::vector<std::string>& ScreenRegistry::programErrors() {
    // Worked out once, on the first call, and kept: a registration made after that is not checked
    // here, so the first call has to wait until every registrar has run.
    static const std::vector<std::string> errors = [] {
        std::vector<std::string> all = programScreens().errors;
        for (auto& error : programScreens().registry.unresolved()) {
            all.push_back(std::move(error));
        }
        return all;
    }();
    return errors;
}

ScreenRegistrar::ScreenRegistrar(std::vector<ScreenRegistration> screens) {
    ProgramScreens& program = programScreens();
    for (auto& screen : screens) {
        // The try stands inside the loop, so one refused screen does not keep the rest of its
        // feature's screens out.
        try {
            program.registry.add(std::move(screen));
        } catch (const std::exception& refused) {
            // Kept for the shell to report: nothing may throw while the library loads.
            program.errors.emplace_back(refused.what());
        }
    }
}

} // namespace halvex::app

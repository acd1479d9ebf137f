/*
 * Finds the game's window, follows it and lays the overlay window over it. A timer drives tick(),
 * which searches for the window, notes whether it appeared, changed or vanished, and passes an
 * attached window to followAttached(). That one asks checkPosition() whether the window moved, has
 * repositionOverlay() convert its physical rectangle to logical bounds, and then decides whether
 * the overlay may show. The shared state is the current window handle, its last rectangle, the two
 * times set by acquire() and the overlayShown_ flag. Exceptions from the timer callbacks are
 * caught and reported, so one failed step does not end the following.
 */
#include "overlay/overlay_manager.h"

#include "model/fixed_decimals.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_set>

namespace halvex::overlay {

namespace {

bool digitsOnly(std::string_view token) {
    return !token.empty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1 05 2": blank-separated runs of digits (the normal form has single blanks).
bool versionTokens(std::string_view rest) {
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        // For the last token find() gives npos, and substr then takes everything that is left. Two
        // blanks in a row would give an empty token, which digitsOnly refuses.
        if (!digitsOnly(rest.substr(0, blank))) {
            return false;
        }
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    return true;
}

} // namespace

// Lowers ASCII letters and turns each run of other characters into one blank. The blank is written
// only when a letter or digit follows, so none stands at either end. Bytes outside ASCII count as
// separators: "Forza  Horizon® 5" becomes "forza horizon 5".
std::string normalizeWindowTitle(std::string_view title) {
    std::string normal;
    normal.reserve(title.size());
    bool inRun = false;
    for (const char raw : title) {
        char c = raw;
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            if (inRun && !normal.empty()) {
                normal += ' ';
            }
            inRun = false;
            normal += c;
        } else {
            inRun = true;
        }
    }
    return normal;
}

// Built once, on the first call. Titles that differ only in case or punctuation share one normal
// form, which is listed once.
const std::vector<std::string>& windowTitleFragments() {
    static const std::vector<std::string> fragments = [] {
        std::vector<std::string> list;
        for (const std::string_view title : kKnownWindowTitles) {
            std::string normal = normalizeWindowTitle(title);
            if (!normal.empty() && std::find(list.begin(), list.end(), normal) == list.end()) {
                list.push_back(std::move(normal));
            }
        }
        // A title written without a blank has its own normal form: "F1 25" becomes "f1 25", while
        // "F125" becomes "f125".
        list.emplace_back("f125");
        return list;
    }();
    return fragments;
}

bool matchesKnownTitle(std::string_view title) {
    const std::string normal = normalizeWindowTitle(title);
    if (normal.empty()) {
        return false;
    }
    const std::string_view form(normal);
    return std::any_of(
        windowTitleFragments().begin(), windowTitleFragments().end(), [form](const std::string& fragment) {
            if (form == fragment) {
                return true;
            }
            // After a known title only number groups may follow. For "forza horizon 5", the form
            // "forza horizon 5 1 405" matches, while "forza horizon 5 guide" fails on the word and
            // "forza horizon 55" on the missing blank. The length test comes first because it
            // keeps the index within the text and ensures that something follows the blank.
            return form.size() > fragment.size() + 1 && form.starts_with(fragment) &&
                   form[fragment.size()] == ' ' && versionTokens(form.substr(fragment.size() + 1));
        });
}

// Compares sizes only, not where the window lies. On a 1920 x 1080 monitor the limits are 1536 and
// 864, and both have to be reached.
bool isLikelyFullscreen(std::int64_t width, std::int64_t height, const PhysicalRect& monitor) {
    if (monitor.width() <= 0 || monitor.height() <= 0) {
        return false;
    }
    // 80 % in whole numbers, so that exactly 80 % counts.
    return width * 5 >= monitor.width() * 4 && height * 5 >= monitor.height() * 4;
}

// 144 dpi gives 1.5. An unknown dpi of 0 counts as scale 1, which also keeps the divisions in
// repositionOverlay() away from 0.
double dpiScale(std::uint32_t dpi) {
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

std::string boundsLogLine(const PhysicalRect& game, const LogicalBounds& logical, double scale) {
    return "overlay-manager bounds physical=(" + std::to_string(game.left) + "," + std::to_string(game.top) +
           " " + std::to_string(game.width()) + "x" + std::to_string(game.height()) + ") logical=(" +
           model::fixedDecimals(logical.left, 1) + "," + model::fixedDecimals(logical.top, 1) + " " +
           model::fixedDecimals(logical.width, 1) + "x" + model::fixedDecimals(logical.height, 1) +
           ") dpiScale=" + model::fixedDecimals(scale, 3);
}

OverlayManager::OverlayManager(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    // The log is not required here: repositionOverlay() tests for it before each use. The check
    // has to precede the call to makeTimer below.
    if (deps_.locator == nullptr || deps_.window == nullptr || !deps_.makeTimer || !deps_.now ||
        !deps_.reporter) {
        throw std::invalid_argument(
            "OverlayManager needs a locator, a window, timers, a clock and a reporter");
    }
    followTimer_ = deps_.makeTimer();
}

OverlayManager::~OverlayManager() = default;

void OverlayManager::startFollowingForza() {
    try {
        // Only attaches, so that the waiting times start now; the overlay is placed by the first
        // tick. A search that throws is reported and the timer is started all the same.
        if (const WindowHandle found = findForzaWindow(); found != 0) {
            acquire(found);
        }
    } catch (...) {
        report("startFollowingForza", std::current_exception());
    }
    followTimer_->start(kTickInterval, [this] { tick(); });
}

void OverlayManager::stopFollowing() {
    followTimer_->stop();
    // A pending pause would otherwise still call followAttached() after the following has ended.
    for (const auto& pause : pauses_) {
        pause->stop();
    }
    overlayShown_ = false;
    gameWindow_ = 0;
}

bool OverlayManager::following() const {
    return followTimer_->isActive();
}

// Keeps the search from attaching to a window of the program's own processes. A window whose
// process cannot be told counts as foreign.
bool OverlayManager::ownWindow(WindowHandle window) {
    if (deps_.ownProcesses.empty()) {
        return false;
    }
    const auto process = deps_.locator->processOf(window);
    return process && std::find(deps_.ownProcesses.begin(), deps_.ownProcesses.end(), *process) !=
                          deps_.ownProcesses.end();
}

WindowHandle OverlayManager::findForzaWindow() {
    GameWindowLocator& system = *deps_.locator;
    // The direct lookup goes first, in the order of the title table. The walk below then catches
    // titles that match only in their normal form, such as those with a version number after the
    // name.
    for (const std::string_view title : kKnownWindowTitles) {
        const WindowHandle found = system.findWindowByTitle(std::string(title));
        if (found != 0 && !ownWindow(found)) {
            return found;
        }
    }
    // The window list can change while it is walked; a handle seen twice
    // ends the walk instead of going round forever.
    std::unordered_set<WindowHandle> seen;
    for (WindowHandle window = system.topWindow(); window != 0 && seen.insert(window).second;
         window = system.nextWindow(window)) {
        if (system.isVisible(window) && matchesKnownTitle(system.title(window)) && !ownWindow(window)) {
            return window;
        }
    }
    return 0;
}

// Both times start together but serve different ends: attachedAt_ bounds the period of repeated
// repositioning, firstSeenAt_ the wait before the overlay shows. The emptied rectangle makes the
// next checkPosition() see the window's real one as a move.
void OverlayManager::acquire(WindowHandle window) {
    gameWindow_ = window;
    attachedAt_ = firstSeenAt_ = deps_.now();
    freshRepositions_ = 0;
    likelyFullscreen_ = false;
    lastGameRect_ = {};
}

void OverlayManager::forgetTimes() {
    attachedAt_.reset();
    firstSeenAt_.reset();
    freshRepositions_ = 0;
    likelyFullscreen_ = false;
}

void OverlayManager::tick() {
    // The next tick is due 200 ms after this one began, however this one ends.
    followTimer_->start(kTickInterval, [this] { tick(); });
    try {
        const WindowHandle found = findForzaWindow();
        if (found != 0 && found != gameWindow_) {
            // Read before acquire(), which overwrites gameWindow_.
            const bool changed = gameWindow_ != 0;
            acquire(found);
            if (changed) {
                // The game moved to another window (a launcher gives way to
                // the game, the game re-creates its window): let it settle.
                afterWindowChange();
                return;
            }
            followAttached(true);
            return;
        }
        if (found == 0 && gameWindow_ != 0) {
            // Cleared before park(): if moving the overlay throws, overlayShown_ is still set, and
            // the next tick without a game window tries to park again.
            gameWindow_ = 0;
            park();
            forgetTimes();
            return;
        }
        if (gameWindow_ == 0) {
            park();
            lastGameRect_ = {};
            overlayBounds_.reset();
            forgetTimes();
            return;
        }
        followAttached(false);
    } catch (...) {
        report("tick", std::current_exception());
    }
}

void OverlayManager::afterWindowChange() {
    // Each pending pause needs a timer of its own, so a second window change within the pause
    // takes another one instead of restarting the first. Finished timers are used again, so the
    // list grows only when every timer in it is busy.
    auto idle = std::find_if(pauses_.begin(), pauses_.end(), [](const auto& t) { return !t->isActive(); });
    if (idle == pauses_.end()) {
        pauses_.push_back(deps_.makeTimer());
        idle = std::prev(pauses_.end());
    }
    (*idle)->start(kWindowChangePause, [this] {
        // This runs after tick() has returned and so outside its catch. It works on whatever
        // window is attached by then, which may be none.
        try {
            followAttached(true);
        } catch (...) {
            report("tick", std::current_exception());
        }
    });
}

void OverlayManager::followAttached(bool newWindow) {
    const auto now = deps_.now();
    const bool fresh = attachedAt_ && now - *attachedAt_ < kFreshPeriod;
    // Called before the early return because it also records the new rectangle.
    const bool moved = checkPosition();
    // An overlay not yet shown keeps the work going even when nothing moved, since the passing of
    // time alone can allow it to show.
    if (!newWindow && !fresh && !moved && overlayShown_) {
        return;
    }
    if (repositioning_) {
        // The running repositioning may have read the rectangle before this
        // move: the next tick looks again.
        if (moved) {
            lastGameRect_ = {};
        }
        return;
    }
    repositioning_ = true;
    // Clears the flag on every way out, exceptions included. Left set, it would make each later
    // call return above without repositioning.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{repositioning_};

    const bool ok = repositionOverlay(fresh);
    if (ok && fresh) {
        ++freshRepositions_;
    }
    // Enough successful repositionings end the fresh period early. firstSeenAt_ stays, so the wait
    // before showing is not cut short.
    if (fresh && freshRepositions_ >= kFreshRepositions) {
        attachedAt_.reset();
        freshRepositions_ = 0;
    }
    // A window that nearly fills its monitor may get the overlay at once, others after kShowAfter.
    // repositionOverlay() sets likelyFullscreen_, so this has to come after it.
    const bool allowed = likelyFullscreen_ || (firstSeenAt_ && now - *firstSeenAt_ >= kShowAfter);
    // Reached after a change of window while the overlay was shown: acquire() has restarted the
    // wait and cleared likelyFullscreen_.
    if (!allowed && overlayShown_) {
        park();
    }
    // `ok` guards the dereference below: repositionOverlay() returns true only after storing
    // overlayBounds_. The bounds are set before show() so that the window appears in its place.
    if (ok && allowed && !overlayShown_) {
        deps_.window->setAlwaysOnTop(true);
        deps_.window->setBounds(*overlayBounds_);
        deps_.window->show();
        overlayShown_ = true;
    }
}

// Not a plain query: it stores the rectangle it saw, so a second call for the same move returns
// false. A rectangle that cannot be read counts as no move and leaves the last one in place.
bool OverlayManager::checkPosition() {
    if (gameWindow_ == 0) {
        return false;
    }
    const auto rect = deps_.locator->windowRect(gameWindow_);
    if (!rect || *rect == lastGameRect_) {
        return false;
    }
    lastGameRect_ = *rect;
    return true;
}

bool OverlayManager::repositionOverlay(bool fresh) {
    if (gameWindow_ == 0) {
        return false;
    }
    try {
        const auto game = deps_.locator->windowRect(gameWindow_);
        if (!game) {
            return false;
        }
        const std::int64_t width = game->width();
        const std::int64_t height = game->height();
        // Small windows are accepted only while the window is fresh; afterwards one below the
        // limit on either side leaves the overlay's bounds as they were.
        if (!fresh && (width < kSmallestFollowedSide || height < kSmallestFollowedSide)) {
            return false;
        }
        const auto monitor = deps_.locator->monitorRect(gameWindow_);
        if (!monitor) {
            return false;
        }
        // Both rectangles are still in physical pixels here, so the comparison does not depend on
        // the display scale.
        likelyFullscreen_ = isLikelyFullscreen(width, height, *monitor);
        const double scale = dpiScale(deps_.locator->dpi(gameWindow_));
        // Physical pixels over the scale: at 144 dpi a window at x 300 and 2880 x 1620 in size
        // gives x 200 and 1920 x 1080.
        const LogicalBounds bounds{game->left / scale, game->top / scale, static_cast<double>(width) / scale,
                                   static_cast<double>(height) / scale};
        overlayBounds_ = bounds;
        if (deps_.log) {
            deps_.log(boundsLogLine(*game, bounds, scale));
        }
        deps_.window->setBounds(bounds);
        deps_.window->setPosition(bounds.left, bounds.top);
        deps_.window->setSize(bounds.width, bounds.height);
        return true;
    } catch (...) {
        report("repositionOverlay", std::current_exception());
        return false;
    }
}

// Moves the overlay to the parked bounds rather than hiding it. It does nothing when the overlay
// is not shown, so tick() can call it on every round without a game.
void OverlayManager::park() {
    if (!overlayShown_) {
        return;
    }
    deps_.window->setBounds(kParkedBounds);
    overlayShown_ = false;
}

// Callers pass std::current_exception() from inside their catch block, where it still refers to
// the error. The pause callback reports under "tick" too.
void OverlayManager::report(const char* operation, std::exception_ptr error) {
    deps_.reporter->captureException(error,
                                     model::CrashContext{"overlayManager", {{"operation", operation}}});
}

} // namespace halvex::overlay

/*
 * Drives the real window through its screens by synthetic mouse, wheel and key events and records
 * what it sees. The constructor builds a list of named steps; a timer then polls the current one
 * until it returns true, throws or exceeds its time bound. Steps find items by object name, act on
 * them and look again at the next poll, so none of them blocks the event loop. State that one step
 * needs between polls sits in shared pointers captured by its lambda, while the step and settling
 * clocks are shared and reset as steps change. finish() writes tour.json and then closes the
 * window, leaves it open or exits with an error.
 */
#include "app/shell/smoke_tour.h"

#include "app/logging.h"
#include "app/screens/screen_registry.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QWheelEvent>

namespace halvex::app {

namespace {

constexpr std::chrono::milliseconds kPollPeriod{50};
// Enter is pressed again at this pace while the username screen stays, since
// the button takes it only once the name's availability check has answered.
constexpr qint64 kEnterPeriodMs = 500;
// A click that changed nothing (a list that took it to stop moving) is
// given again after this long.
constexpr qint64 kClickAgainMs = 1500;
// Escape is pressed at this pace while a page over the shell or a modal
// screen shows: each press closes the topmost, which takes its closing
// transition.
constexpr qint64 kEscapePeriodMs = 700;
// The live dashboard and the settings its shift-light button opens.
constexpr const char* kDashboardRoute = "dashboard";
constexpr const char* kShiftLightsRoute = "ShiftLightsSettings";
// The accounts' tour: the recorded lap each account opens, and the file the
// test makes to let the second account's turn begin.
constexpr const char* kInsightsRoute = "NewLapInsights";
// The rail destination of the recording page, with its record button.
constexpr const char* kRecordingRoute = "recording";
constexpr const char* kContinueFile = "continue";

// The QML warnings of the process, kept for the tour while one runs.
struct WarningSink {
    // Guards the fields below, since Qt calls a message handler on whichever thread logs.
    std::mutex mutex;
    QStringList warnings;
    bool active = false;
    QtMessageHandler previous = nullptr;
};

WarningSink& sink() {
    // One instance for the process: the handler is a plain function and has no tour to ask, and it
    // stays installed after a tour is gone.
    static WarningSink instance;
    return instance;
}

bool isQmlMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return false;
    }
    // Category and file may both be null, so each is replaced by an empty string. The message text
    // is searched as well, because a warning often names its source only there, as in
    // "Main.qml:12: ...".
    const QLatin1String category(context.category != nullptr ? context.category : "");
    const QLatin1String file(context.file != nullptr ? context.file : "");
    return category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js")) ||
           category.startsWith(QLatin1String("qt.qml")) || category.startsWith(QLatin1String("qt.quick")) ||
           file.endsWith(QLatin1String(".qml")) || message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String(".qml\""));
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    WarningSink& s = sink();
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard lock(s.mutex);
        if (s.active && isQmlMessage(type, context, message)) {
            s.warnings << message;
        }
        // Copied under the lock but called after it is released: a previous handler that logs
        // something itself would come back here and block on the same mutex.
        previous = s.previous;
    }
    if (previous != nullptr) {
        previous(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

bool isClassNamed(const QObject* object, const char* className) {
    // Walks up the base classes, since a type declared in QML has a generated class of its own
    // above the C++ one. A null object gives false.
    for (const QMetaObject* meta = object != nullptr ? object->metaObject() : nullptr; meta != nullptr;
         meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0) {
            return true;
        }
    }
    return false;
}

// Shown: visible all the way up, and not wholly transparent.
bool shown(const QQuickItem* item) {
    // An item's visibility already takes its parents into account, but its opacity does not, so
    // the walk up is what catches a transparent ancestor. Callers pass a non-null item; null would
    // count as shown.
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0) {
            return false;
        }
    }
    return true;
}

QQuickItem* findNamed(QQuickItem* under, const QString& objectName) {
    if (under == nullptr) {
        return nullptr;
    }
    // A depth-first search, the item itself before its children. A hidden or zero-sized item of
    // the right name does not end it, so of several items with the same name the first one really
    // on screen is returned.
    if (under->objectName() == objectName && shown(under) && under->width() > 0 && under->height() > 0) {
        return under;
    }
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = findNamed(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* findPrefixed(QQuickItem* under, const QString& prefix) {
    if (under == nullptr) {
        return nullptr;
    }
    // The same search by the start of the name, for a caller that asks whether some page of a kind
    // is up and not which one.
    if (under->objectName().startsWith(prefix) && shown(under) && under->width() > 0 && under->height() > 0) {
        return under;
    }
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = findPrefixed(child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

void collectTexts(const QQuickItem* under, QStringList& texts) {
    // Leaves out the whole subtree under a hidden or transparent item, so the parents need no
    // second look on the way down.
    if (under == nullptr || !under->isVisible() || under->opacity() <= 0.0) {
        return;
    }
    // Compared by class name because these are private Qt Quick types; the text is read through
    // the property system for the same reason.
    if (isClassNamed(under, "QQuickText") || isClassNamed(under, "QQuickTextInput") ||
        isClassNamed(under, "QQuickTextEdit")) {
        const QString text = under->property("text").toString();
        if (!text.isEmpty()) {
            texts << text;
        }
    }
    for (const QQuickItem* child : under->childItems()) {
        collectTexts(child, texts);
    }
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

std::unique_ptr<SmokeTour> SmokeTour::fromEnvironment(QQuickWindow& window,
                                                      std::function<QJsonObject()> probe) {
    const QString folder = qEnvironmentVariable("HALVEX_SMOKE_TOUR");
    // No folder named means no tour: the caller gets null, as it does when the folder cannot be
    // made.
    if (folder.isEmpty()) {
        return nullptr;
    }
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        qCWarning(lcShell).noquote() << "[Smoke] the folder" << folder << "cannot be made; no tour";
        return nullptr;
    }
    Options options;
    // Each switch takes effect only with the exact value "1". When several are set, addSteps()
    // lets sign-in only win over the accounts, and the accounts over the empty recording.
    options.signInOnly = qEnvironmentVariable("HALVEX_SMOKE_TOUR_SIGN_IN_ONLY") == QLatin1String("1");
    options.accounts = qEnvironmentVariable("HALVEX_SMOKE_TOUR_ACCOUNTS") == QLatin1String("1");
    options.emptyRecording = qEnvironmentVariable("HALVEX_SMOKE_TOUR_EMPTY_RECORDING") == QLatin1String("1");
    options.probe = std::move(probe);
    return std::make_unique<SmokeTour>(window, dir, options);
}

SmokeTour::SmokeTour(QQuickWindow& window, QDir folder, Options options)
    : window_(window)
    , folder_(std::move(folder))
    , options_(std::move(options)) {
    {
        // Starts each tour with an empty list, so warnings from an earlier tour in this process do
        // not reach its report.
        WarningSink& s = sink();
        std::lock_guard lock(s.mutex);
        s.warnings.clear();
        s.active = true;
    }
    static std::once_flag once;
    std::call_once(once, [] {
        // Installed once per process. A second installation would return onMessage itself as the
        // previous handler, and it would then call itself without end. Until `previous` is stored,
        // messages go to stderr.
        QtMessageHandler previous = qInstallMessageHandler(onMessage);
        std::lock_guard lock(sink().mutex);
        sink().previous = previous;
    });
    for (const QString& old : folder_.entryList(
             {QStringLiteral("*.png"), QStringLiteral("*.json"), QString::fromLatin1(kContinueFile)})) {
        // Results of an earlier run go first. A leftover "continue" file would let the second
        // account's turn begin at once, and an old tour.json could be taken for this run's.
        folder_.remove(old);
    }
    // Only fills the list; the first step is polled from the event loop, once the ticker fires.
    addSteps();
    inputClock_.start();
    stepClock_.start();
    ticker_.setInterval(kPollPeriod);
    connect(&ticker_, &QTimer::timeout, this, &SmokeTour::tick);
    ticker_.start();
    qCInfo(lcShell).noquote() << "[Smoke] the tour starts; its screenshots go to" << folder_.absolutePath();
}

SmokeTour::~SmokeTour() {
    WarningSink& s = sink();
    std::lock_guard lock(s.mutex);
    // Only the collecting stops. The handler stays installed and passes messages on.
    s.active = false;
}

QStringList SmokeTour::warnings() const {
    WarningSink& s = sink();
    std::lock_guard lock(s.mutex);
    // Returns a copy made under the lock, as another thread may append meanwhile.
    return s.warnings;
}

void SmokeTour::addSteps() {
    // Queues the steps in the order they will run; nothing is clicked while the list is being
    // built. Every mode begins with sign-in and the username, and the special modes return before
    // the full walk is queued.
    steps_.push_back({QStringLiteral("sign in"), [this] {
                          if (findVisible(QStringLiteral("homeMenu")) != nullptr ||
                              findVisible(QStringLiteral("userNameField")) != nullptr) {
                              return true; // already signed in
                          }
                          QQuickItem* button = findVisible(QStringLiteral("signInGoogle"));
                          // Done as soon as the click is delivered, not once the sign-in has
                          // succeeded; waiting for what follows is left to the username step.
                          return button != nullptr && click(button);
                      }});
    addUserNameSteps(options_.userName);
    if (options_.signInOnly) {
        return;
    }
    const ScreenRegistry& registry = ScreenRegistry::program();
    if (options_.accounts) {
        addAccountSteps(registry);
        return;
    }
    if (options_.emptyRecording) {
        addEmptyRecordingSteps();
        return;
    }
    // Every registered rail destination in turn, then every screen over the
    // shell, each closed again by Escape.
    int shot = 0;
    // `shot` numbers the screenshots across the rail, the pages over the shell and the screens
    // opened from them, so files sort in the order of the walk: index 3 gives the prefix "03-".
    for (const RailDestination& destination : registry.rail()) {
        const int index = shot++;
        const QString route = destination.route;
        // -1 stands for no click yet, so the first one is given without delay. It is shared
        // because the lambda outlives this loop and needs the value at its next poll.
        auto lastClick = std::make_shared<qint64>(-1);
        steps_.push_back(
            {QStringLiteral("destination %1").arg(route), [this, index, route, lastClick] {
                 QQuickItem* menu = findVisible(QStringLiteral("homeMenu"));
                 QQuickItem* entry = findVisible(QStringLiteral("railDestination_") + route);
                 if (menu == nullptr || entry == nullptr) {
                     return false;
                 }
                 // The menu's own selection decides, not the fact that a click was sent, so a
                 // click that had no effect is simply repeated.
                 if (menu->property("selectedDestination")
                         .toMap()
                         .value(QStringLiteral("route"))
                         .toString() != route) {
                     clickAgainAfterAWhile(entry, *lastClick);
                     return false;
                 }
                 // The page is tested before settled(), whose first call starts the wait: asked
                 // earlier, the time would run while no page is there.
                 if (menu->property("currentPage").value<QQuickItem*>() == nullptr || !settled()) {
                     return false;
                 }
                 return shoot(QStringLiteral("%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(route));
             }});
    }
    for (const ScreenRegistration* screen : registry.overShell()) {
        const int index = shot++;
        const QString route = QString::fromStdString(screen->route);
        auto lastClick = std::make_shared<qint64>(-1);
        steps_.push_back(
            {QStringLiteral("over the shell: %1").arg(route), [this, index, route, lastClick] {
                 QQuickItem* page = findVisible(QStringLiteral("overShellPage_") + route);
                 if (page == nullptr) {
                     if (QQuickItem* entry = findVisible(QStringLiteral("overShellEntry_") + route)) {
                         clickAgainAfterAWhile(entry, *lastClick);
                     }
                     return false;
                 }
                 return settled() &&
                        shoot(QStringLiteral("%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(route));
             }});
        // Queued before the dashboard is closed, because the button that opens the shift lights is
        // on the dashboard's page.
        if (route == QLatin1String(kDashboardRoute) && registry.find(kShiftLightsRoute) != nullptr) {
            addShiftLightsStep();
        }
        addEscapeStep({route});
    }
    // The modal screens and the pages that cover the shell without a card,
    // each reached the way its registration names from the page it is opened
    // from, depth first from each rail destination. Each chain is closed
    // again by Escape, down to the page the next screen is opened from when
    // that page is one of the chain (the preferences' pickers, each opened
    // over the preferences in turn).
    // The ways that show a recorded session come last, after the recording
    // page's.
    std::vector<const ScreenRegistration*> opened;
    std::vector<const ScreenRegistration*> last;
    std::function<void(const std::string&)> reach = [&](const std::string& from) {
        // Recurses right after adding a screen, so a screen stands in the list before those opened
        // from it. A screen without `openWith` is left out, and what hangs on it is not reached
        // through it. The `openedFrom` links must form no circle here, or the recursion would not
        // end.
        for (const ScreenRegistration* screen : registry.screens()) {
            // Modal screens, pages over the shell and pages pushed on a
            // destination's navigator: each of no entry of its own.
            if ((screen->entry == ScreenEntry::modal || screen->entry == ScreenEntry::none) &&
                screen->openedFrom == from && !screen->openWith.empty()) {
                if (screen->needsRecordedSession) {
                    // Not followed yet: the screens opened from this one wait too, until the loop
                    // over `last` below reaches them.
                    last.push_back(screen);
                    continue;
                }
                opened.push_back(screen);
                reach(screen->route);
            }
        }
    };
    for (const RailDestination& destination : registry.rail()) {
        reach(destination.route.toStdString());
    }
    // By index: a way reached from one of them that shows the recorded
    // session too joins the list meanwhile.
    for (std::size_t i = 0; i < last.size(); ++i) {
        // The pointer is taken out first, since reach() may append to `last` and move its
        // elements.
        const ScreenRegistration* screen = last[i];
        opened.push_back(screen);
        reach(screen->route);
    }
    QStringList chain;
    // Say A is opened from the rail, and B and C both from A. After A the next opener is A itself,
    // so nothing is closed. After B the chain is A, B and the next opener is A: `keep` is 1, B is
    // closed and A stays. After C no screen follows: indexOf gives -1, `keep` is 0, and Escape
    // closes both, down to the shell.
    for (std::size_t i = 0; i < opened.size(); ++i) {
        const ScreenRegistration& screen = *opened[i];
        const ScreenRegistration* opener = registry.find(screen.openedFrom);
        addOpenSteps(screen, shot++, opener != nullptr && opener->entry == ScreenEntry::rail);
        // The pages open now, the one over the shell first, this one last.
        chain << QString::fromStdString(screen.route);
        const QString next =
            i + 1 < opened.size() ? QString::fromStdString(opened[i + 1]->openedFrom) : QString();
        if (next != chain.back()) {
            const qsizetype keep = chain.indexOf(next) + 1;
            addEscapeStep(chain.mid(keep), keep > 0 ? next : QString());
            chain.resize(keep);
        }
    }
    // Signing in again is queued only when a way to sign out was, since its steps wait for the
    // sign-in button or what comes after it.
    if (addSignOutSteps(registry)) {
        addSignInAgainSteps(options_.userName);
    }
    // The routes the tour walked, for the report.
    for (const RailDestination& destination : registry.rail()) {
        routes_ << destination.route;
        const ScreenRegistration* screen = registry.find(destination.route.toStdString());
        if (screen != nullptr && screen->placeholder()) {
            placeholders_ << destination.route;
        }
    }
    for (const ScreenRegistration* screen : registry.overShell()) {
        routes_ << QString::fromStdString(screen->route);
        overShell_ << QString::fromStdString(screen->route);
    }
    for (const ScreenRegistration* screen : opened) {
        routes_ << QString::fromStdString(screen->route);
        openedFrom_.insert(QString::fromStdString(screen->route), QString::fromStdString(screen->openedFrom));
        if (screen->coversShell) {
            overShell_ << QString::fromStdString(screen->route);
        } else if (screen->entry == ScreenEntry::modal) {
            modals_ << QString::fromStdString(screen->route);
        } // a pushed page shows beside the rail
    }
}

void SmokeTour::addOpenSteps(const ScreenRegistration& screen, int index, bool fromRail) {
    // Opening and shooting are two steps, so each gets its own time bound and its own settling
    // wait.
    addOpenStep(screen, fromRail);
    const QString route = QString::fromStdString(screen.route);
    // Shot once its page is no longer busy (a lap still loading).
    steps_.push_back({QStringLiteral("shot: %1").arg(route), [this, index, route] {
                          QQuickItem* page = pageShown(route);
                          // A modal or covering page is the loader of its route's page; a
                          // pushed page is that page itself.
                          const QVariant loaded = page != nullptr ? page->property("item") : QVariant();
                          // For a loader, "item" exists but is null until its page is there, which
                          // means waiting. For a pushed page without that property the variant is
                          // invalid and the page itself is used. A page without a "busy" property
                          // reads as not busy.
                          const auto* item = loaded.isValid() ? loaded.value<QQuickItem*>() : page;
                          if (item == nullptr || item->property("busy").toBool()) {
                              return false;
                          }
                          return settled() &&
                                 shoot(
                                     QStringLiteral("%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(route));
                      }});
}

void SmokeTour::addOpenStep(const ScreenRegistration& screen, bool fromRail) {
    // Queues one step that works through `openWith` item by item, with `clicked` counting those
    // already taken: 0 means still at the opening page, the full size means only the screen itself
    // is awaited. The callers check that `openWith` is not empty, which back() below relies on.
    const QString route = QString::fromStdString(screen.route);
    const QString from = QString::fromStdString(screen.openedFrom);
    QStringList openWith;
    for (const auto& name : screen.openWith) {
        openWith << QString::fromStdString(name);
    }
    auto announced = std::make_shared<bool>(false);
    auto clicked = std::make_shared<int>(0);
    auto lastClick = std::make_shared<qint64>(-1);
    steps_.push_back(
        {QStringLiteral("%1 from %2").arg(route, from),
         [this, route, from, fromRail, openWith, announced, clicked, lastClick] {
             if (!*announced) {
                 // The smoke test starts what a way needs from this line on
                 // (a game's telemetry for the recording page's laps).
                 qCInfo(lcShell).noquote() << "[Smoke] opening" << route << "from" << from;
                 *announced = true;
             }
             // Asked at every poll before anything is clicked: a page already open ends the step,
             // even with items left.
             if (pageShown(route) != nullptr) {
                 return true;
             }
             // The page it is opened from, before the first item only: the
             // items on the way may leave it (another destination of the
             // rail, a page over the shell).
             if (*clicked == 0 && fromRail) {
                 QQuickItem* menu = findVisible(QStringLiteral("homeMenu"));
                 if (menu == nullptr) {
                     return false;
                 }
                 if (menu->property("selectedDestination")
                         .toMap()
                         .value(QStringLiteral("route"))
                         .toString() != from) {
                     if (QQuickItem* entry = findVisible(QStringLiteral("railDestination_") + from)) {
                         clickAgainAfterAWhile(entry, *lastClick);
                     }
                     return false;
                 }
             } else if (*clicked == 0 && pageShown(from) == nullptr) {
                 return false;
             }
             // The items on the way, in turn; the last one again after a
             // while when the screen does not come.
             if (*clicked < openWith.size()) {
                 // One item at most per poll. It must be shown and have had its settling time, and
                 // click() may still decline while a list scrolls; in that case `clicked` stays
                 // and the same item is tried again.
                 QQuickItem* item = findVisible(openWith[*clicked]);
                 if (item != nullptr && settled() && click(item)) {
                     ++*clicked;
                     // Gives the next item a wait of its own. Left set, settled() would answer
                     // true at once from the wait just ended, and the next click could land in the
                     // middle of a transition.
                     settling_ = false;
                     *lastClick = stepClock_.elapsed();
                 }
                 return false;
             }
             // Counted from the last regular click, so the first repeat comes 1500 ms after it at
             // the earliest.
             if (QQuickItem* last = findVisible(openWith.back())) {
                 clickAgainAfterAWhile(last, *lastClick);
             }
             return false;
         },
         [route, from, openWith, clicked] {
             // Called only when the step runs out of time, to say how far it got: with items a and
             // b and one click made, "clicked a, waiting for b".
             if (*clicked == 0) {
                 return QStringLiteral("waiting for %1 or %2").arg(from, openWith.value(0));
             }
             return *clicked < openWith.size()
                        ? QStringLiteral("clicked %1, waiting for %2")
                              .arg(openWith.mid(0, *clicked).join(QStringLiteral(", ")), openWith[*clicked])
                        : QStringLiteral("clicked every item, waiting for %1").arg(route);
         }});
}

void SmokeTour::addUserNameSteps(const QString& name) {
    auto typed = std::make_shared<bool>(false);
    auto lastEnter = std::make_shared<qint64>(-1);
    steps_.push_back({QStringLiteral("username"), [this, name, typed, lastEnter] {
                          // An account that already has a name goes straight to the shell, and
                          // nothing is typed.
                          if (findVisible(QStringLiteral("homeMenu")) != nullptr) {
                              return true;
                          }
                          QQuickItem* field = findVisible(QStringLiteral("userNameField"));
                          if (field == nullptr) {
                              return false;
                          }
                          if (!*typed) {
                              // Into the field the screen focused, as a user types.
                              window_.requestActivate();
                              typeText(name);
                              *typed = true;
                              *lastEnter = stepClock_.elapsed();
                              return false;
                          }
                          // Timed from the typing at first, so the first Enter comes about half a
                          // second after the name. Later ones follow at the same pace until the
                          // shell shows.
                          if (stepClock_.elapsed() - *lastEnter >= kEnterPeriodMs) {
                              pressKey(Qt::Key_Return);
                              *lastEnter = stepClock_.elapsed();
                          }
                          return false;
                      }});
    steps_.push_back({QStringLiteral("home shell"),
                      [this] { return findVisible(QStringLiteral("homeMenu")) != nullptr && settled(); }});
}

bool SmokeTour::addSignOutSteps(const ScreenRegistry& registry) {
    const ScreenRegistration* account = registry.find("ManageAccount");
    // Without a registered way to the account page no step is queued, and the caller learns it
    // from the result.
    if (account == nullptr || account->openWith.empty()) {
        return false;
    }
    const ScreenRegistration* opener = registry.find(account->openedFrom);
    addOpenStep(*account, opener != nullptr && opener->entry == ScreenEntry::rail);
    auto clicked = std::make_shared<bool>(false);
    steps_.push_back({QStringLiteral("sign out"), [this, clicked] {
                          // The sign-in button showing is the proof of being signed out. `clicked`
                          // turns true only when the click was really delivered, so a row that
                          // first has to be scrolled into view is tried again.
                          if (findVisible(QStringLiteral("signInGoogle")) != nullptr) {
                              return true;
                          }
                          if (!*clicked) {
                              QQuickItem* row = findVisible(QStringLiteral("manageAccountSignOutRow"));
                              *clicked = row != nullptr && settled() && click(row);
                          }
                          return false;
                      }});
    return true;
}

void SmokeTour::addSignInAgainSteps(const QString& name) {
    auto lastClick = std::make_shared<qint64>(-1);
    steps_.push_back({QStringLiteral("signed in again"), [this, lastClick] {
                          if (findVisible(QStringLiteral("homeMenu")) != nullptr ||
                              findVisible(QStringLiteral("userNameField")) != nullptr) {
                              return true;
                          }
                          // Unlike the first sign-in step, this one goes on clicking until the
                          // shell or the username screen shows.
                          if (QQuickItem* button = findVisible(QStringLiteral("signInGoogle"))) {
                              clickAgainAfterAWhile(button, *lastClick);
                          }
                          return false;
                      }});
    addUserNameSteps(name);
}

void SmokeTour::addAccountSteps(const ScreenRegistry& registry) {
    const ScreenRegistration* insights = registry.find(kInsightsRoute);
    if (insights == nullptr || insights->openWith.empty() || registry.find("ManageAccount") == nullptr) {
        // A missing registration becomes a step that throws, so it ends as an ordinary failed tour
        // with a report and an exit code, not as an exception out of the constructor.
        steps_.push_back({QStringLiteral("the accounts' screens"), []() -> bool {
                              throw std::runtime_error(
                                  "the lap insights or the account page is not registered");
                          }});
        return;
    }
    const ScreenRegistration* opener = registry.find(insights->openedFrom);
    const bool fromRail = opener != nullptr && opener->entry == ScreenEntry::rail;
    const QString route = QString::fromLatin1(kInsightsRoute);
    // The first account records a lap and opens it, then signs out.
    addOpenSteps(*insights, 0, fromRail);
    addEscapeStep({route});
    // The reports mark the states to compare: the first account with its lap seen, nobody signed
    // in, and later the second account.
    addReportStep(QStringLiteral("signed-in-1"));
    addSignOutSteps(registry);
    addReportStep(QStringLiteral("signed-out"));
    auto announced = std::make_shared<bool>(false);
    steps_.push_back({QStringLiteral("the next account's turn"), [this, announced] {
                          const QString go = folder_.filePath(QString::fromLatin1(kContinueFile));
                          if (!*announced) {
                              qCInfo(lcShell).noquote()
                                  << "[Smoke] signed out; the tour goes on once" << go << "exists";
                              *announced = true;
                          }
                          // The step's time bound applies here too, so the file has to appear
                          // within it or the tour fails.
                          return QFileInfo::exists(go);
                      }});
    // The second account: signed in afresh, its own lap.
    addSignInAgainSteps(options_.secondUserName);
    // The same screen as before, under index 1: the shots are 00-NewLapInsights and
    // 01-NewLapInsights, and neither overwrites the other.
    addOpenSteps(*insights, 1, fromRail);
    addEscapeStep({route});
    addReportStep(QStringLiteral("signed-in-2"));
}

void SmokeTour::addEmptyRecordingSteps() {
    // Starts a recording and stops it again, then shoots the notice that follows. The steps hang
    // together by what is on screen: each ends when the item the next one needs is there.
    const QString route = QString::fromLatin1(kRecordingRoute);
    auto lastClick = std::make_shared<qint64>(-1);
    steps_.push_back(
        {QStringLiteral("destination %1").arg(route), [this, route, lastClick] {
             QQuickItem* menu = findVisible(QStringLiteral("homeMenu"));
             QQuickItem* entry = findVisible(QStringLiteral("railDestination_") + route);
             if (menu == nullptr || entry == nullptr) {
                 return false;
             }
             if (menu->property("selectedDestination").toMap().value(QStringLiteral("route")).toString() !=
                 route) {
                 clickAgainAfterAWhile(entry, *lastClick);
                 return false;
             }
             return findVisible(QStringLiteral("homeStartRecordingButton")) != nullptr && settled();
         }});
    // The rail's record button, pressed again after a while until what it
    // leads to shows: the stop button, then the notice.
    for (const auto& [press, until] :
         {std::pair{QStringLiteral("homeStartRecordingButton"), QStringLiteral("homeStopRecordingButton")},
          std::pair{QStringLiteral("homeStopRecordingButton"), QStringLiteral("recordingNotice")}}) {
        // Each press has its own mark, so the stop button is clicked as soon as it shows instead
        // of waiting out the start button's interval.
        auto pressed = std::make_shared<qint64>(-1);
        steps_.push_back({QStringLiteral("%1 pressed").arg(press), [this, press, until, pressed] {
                              if (findVisible(until) != nullptr) {
                                  return true;
                              }
                              if (QQuickItem* button = findVisible(press)) {
                                  clickAgainAfterAWhile(button, *pressed);
                              }
                              return false;
                          }});
    }
    steps_.push_back({QStringLiteral("shot: nothingRecorded"), [this] {
                          return findVisible(QStringLiteral("recordingNotice")) != nullptr && settled() &&
                                 shoot(QStringLiteral("00-nothingRecorded"));
                      }});
    routes_ << QStringLiteral("nothingRecorded");
}

void SmokeTour::addReportStep(const QString& name) {
    steps_.push_back(
        {QStringLiteral("report %1").arg(name), [this, name] {
             // The probe is optional; without one the report holds just the two entries below.
             // These are inserted after it and replace entries of the same name.
             QJsonObject report = options_.probe ? options_.probe() : QJsonObject();
             report.insert(QStringLiteral("signInScreen"),
                           findVisible(QStringLiteral("signInGoogle")) != nullptr);
             report.insert(QStringLiteral("homeShell"), findVisible(QStringLiteral("homeMenu")) != nullptr);
             // QSaveFile puts the file under its final name only at commit(), so a reader waiting
             // for it does not see half a report.
             QSaveFile file(folder_.filePath(name + QStringLiteral(".json")));
             if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(report).toJson()) < 0 ||
                 !file.commit()) {
                 throw std::runtime_error("the report " + name.toStdString() + " could not be written");
             }
             return true;
         }});
}

void SmokeTour::addShiftLightsStep() {
    const QString route = QString::fromLatin1(kShiftLightsRoute);
    auto lastClick = std::make_shared<qint64>(-1);
    steps_.push_back(
        {QStringLiteral("%1 from the dashboard's shift-light button").arg(route), [this, route, lastClick] {
             QQuickItem* page = pageShown(route);
             if (page != nullptr) {
                 // Its page loaded, not only the modal's frame.
                 return page->property("item").value<QQuickItem*>() != nullptr && settled();
             }
             if (QQuickItem* button = findVisible(QStringLiteral("shiftLightsButton"))) {
                 clickAgainAfterAWhile(button, *lastClick);
             }
             return false;
         }});
    // Stops at the dashboard, which the caller's own Escape step closes afterwards.
    addEscapeStep({route}, QString::fromLatin1(kDashboardRoute));
}

void SmokeTour::addEscapeStep(const QStringList& routes, const QString& downTo) {
    auto lastEscape = std::make_shared<qint64>(-1);
    steps_.push_back({QStringLiteral("%1 closed by Escape").arg(routes.join(QStringLiteral(", "))),
                      [this, routes, downTo, lastEscape] {
                          // Done only when none of `routes` shows any more, so one step can close
                          // a whole chain, one page per Escape.
                          const bool shown = std::any_of(routes.begin(), routes.end(),
                                                         [this](const QString& r) { return pageShown(r); });
                          if (!shown) {
                              // With a page to stop at, Escape is not pressed once the others are
                              // gone, even if that page is not visible yet: a further press could
                              // close it too.
                              if (!downTo.isEmpty()) {
                                  return pageShown(downTo) != nullptr;
                              }
                              // Down to the shell: the pages a way left open on its way
                              // (a lap's insights under its comparison) close too.
                              if (findVisible(QStringLiteral("homeMenu")) == nullptr) {
                                  return false;
                              }
                              if (!anyPageShown()) {
                                  return true;
                              }
                          }
                          // The first press is immediate, the next ones 700 ms apart. Pressing at
                          // every 50 ms poll would hit a page still closing and then the one below
                          // it.
                          if (*lastEscape < 0 || stepClock_.elapsed() - *lastEscape >= kEscapePeriodMs) {
                              pressKey(Qt::Key_Escape);
                              *lastEscape = stepClock_.elapsed();
                          }
                          return false;
                      }});
}

bool SmokeTour::anyPageShown() const {
    // Pages pushed beside the rail are not counted, so one that is left open does not keep Escape
    // going.
    return findPrefixed(window_.contentItem(), QStringLiteral("modalPage_")) != nullptr ||
           findPrefixed(window_.contentItem(), QStringLiteral("overShellPage_")) != nullptr;
}

QQuickItem* SmokeTour::pageShown(const QString& route) const {
    // A route is known by its name alone, and the way it is presented decides the prefix, so the
    // three are tried in turn.
    for (const QString& host :
         {QStringLiteral("modalPage_"), QStringLiteral("overShellPage_"), QStringLiteral("pushedPage_")}) {
        if (QQuickItem* page = findVisible(host + route)) {
            return page;
        }
    }
    return nullptr;
}

void SmokeTour::tick() {
    // One poll of one step per turn: a finished step is followed by the next at the following
    // turn. A step must therefore return quickly and leave its waiting to the next poll.
    if (finished_) {
        return;
    }
    if (current_ >= steps_.size()) {
        finish(true);
        return;
    }
    Step& step = steps_[current_];
    bool done = false;
    try {
        done = step.poll();
    } catch (const std::exception& failed) {
        // A step throws when waiting would not help, such as a file that cannot be written; the
        // tour ends at once, without using up the time bound.
        finish(false, step.name + QStringLiteral(": ") + QString::fromUtf8(failed.what()));
        return;
    }
    if (done) {
        qCInfo(lcShell).noquote() << "[Smoke]" << step.name << "done after" << stepClock_.elapsed() << "ms";
        done_ << step.name;
        ++current_;
        // Both resets belong to the change of step: the bound and the click marks are measured on
        // this clock, and the next step must not inherit a wait already over.
        stepClock_.restart();
        settling_ = false;
        return;
    }
    // Checked after the poll, so a step that succeeds late still counts. The text gives whole
    // seconds: a bound of 90000 ms reads as 90 s.
    if (stepClock_.elapsed() > options_.stepBound.count()) {
        QString failure =
            step.name + QStringLiteral(" did not finish within %1 s").arg(options_.stepBound.count() / 1000);
        if (step.waiting) {
            failure += QStringLiteral(" (") + step.waiting() + QLatin1Char(')');
        }
        finish(false, failure);
    }
}

void SmokeTour::finish(bool completed, const QString& failure) {
    // Set before anything else, so that a tick arriving later does nothing and the tour ends once.
    finished_ = true;
    ticker_.stop();
    QJsonArray shots;
    for (const Shot& shot : shots_) {
        shots.append(QJsonObject{{QStringLiteral("name"), shot.name},
                                 {QStringLiteral("file"), shot.file},
                                 {QStringLiteral("texts"), QJsonArray::fromStringList(shot.texts)}});
    }
    const QJsonObject report{{QStringLiteral("completed"), completed},
                             {QStringLiteral("failure"), failure},
                             {QStringLiteral("steps"), QJsonArray::fromStringList(done_)},
                             {QStringLiteral("routes"), QJsonArray::fromStringList(routes_)},
                             {QStringLiteral("overShell"), QJsonArray::fromStringList(overShell_)},
                             {QStringLiteral("modals"), QJsonArray::fromStringList(modals_)},
                             {QStringLiteral("placeholders"), QJsonArray::fromStringList(placeholders_)},
                             {QStringLiteral("openedFrom"), openedFrom_},
                             {QStringLiteral("screenshots"), shots},
                             {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings())}};
    // Written before the window closes or the exit is requested, as either may end the process. A
    // failed tour is reported too, with the steps done so far.
    QSaveFile file(folder_.filePath(QStringLiteral("tour.json")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(report).toJson());
        file.commit();
    }
    if (completed && options_.signInOnly) {
        qCInfo(lcShell) << "[Smoke] signed in; the window stays open";
    } else if (completed) {
        qCInfo(lcShell) << "[Smoke] the tour completed; the window closes";
        window_.close();
    } else {
        qCCritical(lcShell).noquote() << "[Smoke] the tour failed:" << failure;
        // The code 2 lets the caller tell a failed tour from a normal end without reading the
        // report.
        QCoreApplication::exit(2);
    }
}

QQuickItem* SmokeTour::findVisible(const QString& objectName) const {
    return findNamed(window_.contentItem(), objectName);
}

bool SmokeTour::click(QQuickItem* item) {
    // Returns true only when a press and a release were sent. While a list moves, or after a
    // scroll toward the item, it returns false and the caller tries again at a later poll. The
    // ancestors are checked first, because a click at a point that is cut off would land on
    // something else.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        // A press on a list still moving only stops it, as a user's would:
        // wait until it rests.
        if (at->property("moving").toBool()) {
            return false;
        }
        if (!at->clip()) {
            continue;
        }
        // A clipping ancestor that cuts the item off is scrolled toward it.
        const QRectF area = sceneRect(at);
        const QRectF itemArea = sceneRect(item);
        // An item higher than its clipping area can never lie wholly inside it, so its centre is
        // enough: a 600 high item in a 400 high list would otherwise be scrolled for ever.
        if (area.contains(itemArea) || (itemArea.height() > area.height() && area.contains(centre))) {
            continue;
        }
        const QPointF over = area.center();
        // 120 is one notch of a wheel. An item below the middle needs a negative delta, which
        // moves the content up. One notch is sent per call, and the place is judged afresh next
        // time.
        const int toward = centre.y() > area.center().y() ? -120 : 120;
        QWheelEvent wheel(over, window_.mapToGlobal(over), QPoint(), QPoint(0, toward), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        send(wheel);
        return false;
    }
    const QPointF global = window_.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    send(press);
    // The buttons argument is the state after the event, hence none held here, while the press
    // names the left button in both places.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    send(release);
    return true;
}

void SmokeTour::clickAgainAfterAWhile(QQuickItem* item, qint64& lastClickMs) {
    // The mark is a time on the step clock, which restarts with each step, so it must not be
    // carried from one step to another. After a click at 200 ms the next is due at 1700 ms.
    if (lastClickMs >= 0 && stepClock_.elapsed() - lastClickMs < kClickAgainMs) {
        return;
    }
    // A call that only scrolled leaves the mark alone, so the click itself follows as soon as the
    // item can take it.
    if (click(item)) {
        lastClickMs = stepClock_.elapsed();
    }
}

void SmokeTour::typeText(const QString& text) {
    for (const QChar c : text) {
        // For 'c' the upper case 'C' lies 2 after 'A', which gives Qt::Key_C; the text 'c' goes
        // along and is what a field inserts. Characters other than letters and digits are sent
        // with the underscore's key.
        const int key = c.isLetter()  ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                        : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                                      : Qt::Key_Underscore;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        send(press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        send(release);
    }
}

void SmokeTour::pressKey(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    send(press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    send(release);
}

void SmokeTour::send(QInputEvent& event) {
    // Qt Quick measures wheel and flick speeds by the events' times: each
    // event carries a real, rising one, as the platform's do.
    event.setTimestamp(static_cast<quint64>(inputClock_.elapsed()) + 1000);
    // Delivered before the call returns, so the events may live on the caller's stack and the
    // handlers have run by the next line.
    QCoreApplication::sendEvent(&window_, &event);
}

bool SmokeTour::settled() {
    // The first call starts the wait and returns false; later ones return true once the time is
    // over. It measures time alone and does not look at the scene, so callers ask it after their
    // own conditions. tick() and the opening step clear `settling_` to begin a new wait.
    if (!settling_) {
        settling_ = true;
        settleClock_.start();
        return false;
    }
    return settleClock_.elapsed() >= options_.settle.count();
}

bool SmokeTour::shoot(const QString& name) {
    const QImage image = window_.grabWindow();
    const QString file = folder_.filePath(name + QStringLiteral(".png"));
    // Throws instead of returning false, since false would mean trying again. The result is
    // therefore true whenever it returns, which lets it stand last in a step's condition.
    if (image.isNull() || !image.save(file, "PNG")) {
        throw std::runtime_error("the screenshot " + file.toStdString() + " could not be written");
    }
    Shot shot{name, file, {}};
    // Read in the same turn of the event loop as the picture, so the texts in the report belong to
    // what the screenshot shows.
    collectTexts(window_.contentItem(), shot.texts);
    shots_.push_back(std::move(shot));
    qCInfo(lcShell).noquote() << "[Smoke] wrote" << file;
    return true;
}

} // namespace halvex::app

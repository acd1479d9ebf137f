/*
 * Turns key events into the keyDown and keyUp handlers of the registered hotkeys, by two paths
 * that share one map keyed by identifier. In-app hotkeys are matched in eventFilter() against Qt's
 * key events; system-wide ones carry a number, and the platform's presses and releases come back
 * to edge() with it. The filters on the application follow the map, so each change of the map is
 * followed by updateFilters(). Handlers run through run(), which reports what they throw instead
 * of letting it into Qt's event loop.
 */
#include "app/input/qt_hotkey_service.h"

#include "app/input/qt_keys.h"
#include "app/logging.h"
#include "input/input_binding_list.h"
#include "model/required.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSocketNotifier>

namespace halvex::app {

namespace {

// An empty list passes: a hotkey may have no modifier at all.
bool canHold(const std::vector<model::ModifierKey>& modifiers) {
    return std::ranges::none_of(modifiers, [](model::ModifierKey m) {
        return m == model::ModifierKey::capsLock || m == model::ModifierKey::fn;
    });
}

} // namespace

QtHotkeyService::QtHotkeyService(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.reporter, "QtHotkeyService", "the crash reporter");
}

// The map is emptied first so that updateFilters() finds no hotkey left and takes the filters off
// the application. The notifier goes before global_, whose descriptor it watches.
QtHotkeyService::~QtHotkeyService() {
    registered_.clear();
    updateFilters();
    notifier_.reset();
    global_.reset(); // lets go of every grab
}

// Registering an identifier again replaces its hotkey, and a press then held ends without a keyUp.
// The old entry goes first, so it is gone even when the new one is refused. The new entry is
// stored last: if add() throws, the map holds nothing for it and the caller gets the exception.
void QtHotkeyService::registerHotkey(const Hotkey& hotkey, Handler keyDown, Handler keyUp) {
    unregisterHotkey(hotkey.id);
    if (!canHold(hotkey.modifiers)) {
        throw std::invalid_argument("capsLock and fn cannot be part of a hotkey");
    }
    Registered entry{.hotkey = hotkey, .keyDown = std::move(keyDown), .keyUp = std::move(keyUp)};
    if (hotkey.scope == HotkeyScope::systemWide) {
        platform::GlobalHotkeys* global = systemWide();
        if (!global->available()) {
            if (!unavailableLogged_) {
                unavailableLogged_ = true;
                qCInfo(lcInput).noquote()
                    << "[Input] system-wide hotkeys are off:" << QString::fromStdString(global->describe());
            }
            return;
        }
        // Numbers start at 1, which leaves 0 to mean an in-app hotkey when unregisterHotkey()
        // tests it. Each registration takes a new number, so a late press or release of a replaced
        // hotkey does not reach its successor.
        entry.number = ++nextNumber_;
        global->add(entry.number, {hotkey.key, hotkey.modifiers});
        scheduleRead(); // what the grab's round trip left queued
    }
    registered_.insert_or_assign(hotkey.id, std::move(entry));
    updateFilters();
}

void QtHotkeyService::unregisterHotkey(const std::string& id) {
    const auto it = registered_.find(id);
    if (it == registered_.end()) {
        return;
    }
    // Copied out because the erase destroys the entry it is read from.
    const std::uint32_t number = it->second.number;
    registered_.erase(it);
    if (number != 0 && global_) {
        global_->remove(number);
    }
    updateFilters();
}

void QtHotkeyService::syncSystemWide() {
    if (!global_) {
        return;
    }
    try {
        global_->sync();
    } catch (...) {
        report("sync");
    }
}

// Opens the platform's hotkeys on first use and keeps them until the destructor. If opening gives
// nothing, global_ stays null and the next system-wide registration tries again.
platform::GlobalHotkeys* QtHotkeyService::systemWide() {
    if (!global_) {
        auto onEdge = [this](std::uint32_t number, platform::HotkeyEdge e) { edge(number, e); };
        global_ = deps_.openSystemWide ? deps_.openSystemWide(onEdge) : platform::openGlobalHotkeys(onEdge);
        if (!global_) {
            throw std::runtime_error("no system-wide hotkeys");
        }
        if (const auto descriptor = global_->eventDescriptor()) {
            notifier_ = std::make_unique<QSocketNotifier>(*descriptor, QSocketNotifier::Read);
            connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readSystemWide(); });
        }
    }
    return global_.get();
}

// A release counts only after a press of the same entry, so keyUp does not run for a hotkey
// registered while its key was already down.
void QtHotkeyService::edge(std::uint32_t number, platform::HotkeyEdge e) {
    for (auto& [id, entry] : registered_) {
        if (entry.number != number) {
            continue;
        }
        if (e == platform::HotkeyEdge::pressed) {
            entry.held = true;
            const Handler down = entry.keyDown; // it may unregister its own hotkey
            run(down, "keyDown");
        } else if (entry.held) {
            entry.held = false;
            const Handler up = entry.keyUp;
            run(up, "keyUp");
        }
        // The handler may have registered or unregistered hotkeys, so the walk over the map must
        // not go on after it.
        return;
    }
}

void QtHotkeyService::readSystemWide() {
    if (!global_) {
        return;
    }
    try {
        global_->dispatch();
    } catch (...) {
        // The display has gone: nothing more will come from it.
        if (notifier_) {
            // A broken connection can stay readable, and an enabled notifier would then fire again
            // and again.
            notifier_->setEnabled(false);
        }
        if (!readFailureReported_) {
            readFailureReported_ = true;
            report("read");
        }
    }
}

// Several registrations in a row share one queued read. The flag is cleared before reading, so a
// handler that registers a hotkey during the read can queue another. Qt drops the queued call if
// this object is destroyed first.
void QtHotkeyService::scheduleRead() {
    if (readScheduled_) {
        return;
    }
    readScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            readScheduled_ = false;
            readSystemWide();
        },
        Qt::QueuedConnection);
}

void QtHotkeyService::updateFilters() {
    bool inApp = false;
    bool systemWide = false;
    for (const auto& [id, entry] : registered_) {
        (entry.hotkey.scope == HotkeyScope::inApp ? inApp : systemWide) = true;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // Acts only when the need changes: going from two in-app hotkeys to one touches nothing, going
    // from one to none removes the filter.
    if (inApp != appFilterInstalled_) {
        appFilterInstalled_ = inApp;
        if (inApp) {
            application->installEventFilter(this);
        } else {
            application->removeEventFilter(this);
        }
    }
#ifdef _WIN32
    // WM_HOTKEY comes as a message of the thread.
    if (systemWide != nativeFilterInstalled_) {
        nativeFilterInstalled_ = systemWide;
        if (systemWide) {
            application->installNativeEventFilter(this);
        } else {
            application->removeNativeEventFilter(this);
        }
    }
#else
    (void)systemWide;
#endif
}

bool QtHotkeyService::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Each key event once, as the system hands it to one of our windows
    // (the items it is passed on to afterwards are not looked at).
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous() ||
        watched == nullptr || !watched->isWindowType()) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only the release half of a repeat is dropped. Its press goes on, so keyDown can run many
    // times during one hold.
    if (type == QEvent::KeyRelease && key->isAutoRepeat()) {
        return false; // a repeat's release: the key is still down
    }
    const auto held = modifiersOf(key->modifiers());
    // Handlers are copied here and run after the loop, because one that registers or unregisters a
    // hotkey would change the map while it is being walked.
    std::vector<std::pair<std::string, Handler>> due;
    for (auto& [id, entry] : registered_) {
        if (entry.hotkey.scope != HotkeyScope::inApp || !qtKeyIs(key->key(), entry.hotkey.key)) {
            continue;
        }
        if (type == QEvent::KeyPress) {
            if (input::modifiersEqual(held, entry.hotkey.modifiers)) {
                entry.held = true;
                due.emplace_back(id, entry.keyDown);
            }
        } else if (entry.held) {
            // By the key alone: its modifiers may have been let go first.
            entry.held = false;
            due.emplace_back(id, entry.keyUp);
        }
    }
    for (const auto& [id, handler] : due) {
        run(handler, type == QEvent::KeyPress ? "keyDown" : "keyUp");
    }
    return false; // the focused item still gets the key
}

bool QtHotkeyService::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!global_ || (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")) {
        return false;
    }
    try {
        // The result goes back to Qt, where true ends the handling of the message; after a
        // failure, false lets it carry on.
        return global_->nativeMessage(message);
    } catch (...) {
        report("message");
        return false;
    }
}

void QtHotkeyService::run(const Handler& handler, const char* step) {
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (...) {
        report(step);
    }
}

// Must be called from inside a catch block, since it takes the exception being handled.
void QtHotkeyService::report(const char* step) {
    deps_.reporter->captureException(std::current_exception(),
                                     model::CrashContext{"hotkeys", {{"step", step}}});
}

} // namespace halvex::app

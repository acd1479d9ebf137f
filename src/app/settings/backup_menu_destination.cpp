/*
 * Gives each page its own backup presenter and ends them all together. The presenters borrow the
 * port and properties_ from this object, so close(), which the destructor also runs, must stop
 * them while those members still exist.
 */
#include "app/settings/backup_menu_destination.h"

#include "app/settings/backup_menu_presenter.h"
#include "model/required.h"

#include <utility>

namespace halvex::app {

BackupMenuDestination::BackupMenuDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , properties_(model::required(deps_.settings, "BackupMenuDestination", "settings")) {
    // The settings are checked earlier, in the initializer list, because properties_ is built from
    // them there.
    model::required(deps_.port.get(), "BackupMenuDestination", "its port");
    model::required(deps_.clock.get(), "BackupMenuDestination", "the clock");
}

BackupMenuDestination::~BackupMenuDestination() {
    close();
}

QObject* BackupMenuDestination::newBackupMenu(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    SnackbarHost* snackbars = deps_.snackbars;
    auto presenter = std::make_unique<BackupMenuPresenter>(BackupMenuPresenter::Dependencies{
        .port = deps_.port.get(),
        .settings = &properties_,
        .clock = deps_.clock,
        .texts = deps_.texts,
        .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>(
                                               [snackbars](Snackbar s) { snackbars->show(std::move(s)); })
                                         : std::function<void(Snackbar)>(),
    });
    auto* made = presenter.get();
    // The keeper takes ownership, so the callback holds a plain pointer and must run before the
    // presenter is destroyed.
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

void BackupMenuDestination::close() {
    // Set first, so a page asking for a presenter while the others are closing already gets null.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app

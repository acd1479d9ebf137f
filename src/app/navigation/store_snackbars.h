#pragma once

// What the session store services show (library::StoreScreens), on the
// window's snackbars: the undo offer of a deletion at the bottom for the undo
// window, whose "Undo changes" closes it and takes the deletion back; the
// no-space message at the top in error colours; and the close of the topmost
// dialog an edit came from.

#include "app/navigation/snackbar_host.h"
#include "library/store_neighbours.h"
#include "library/undo_manager.h"

#include <chrono>
#include <functional>
#include <string>

namespace halvex::app {

class SnackbarStoreScreens final : public library::StoreScreens {
public:
    static constexpr std::chrono::seconds kNoStorageSpaceTime{6};

    // `undo` takes a deletion back by its undo key (the services' undo
    // manager); both must outlive the screens.
    SnackbarStoreScreens(SnackbarHost& host, std::function<void(const std::string& undoKey)> undo)
        : host_(host)
        , undo_(std::move(undo)) {}

    void closeTopmostRoute() override { host_.closeTopmostModal(); }
    void showUndoSnackbar(const std::string& messageKey, const std::string& undoKey,
                          const std::map<std::string, std::string>& messageParams) override;
    void showNoStorageSpace() override;

private:
    SnackbarHost& host_;
    std::function<void(const std::string&)> undo_;
};

} // namespace halvex::app

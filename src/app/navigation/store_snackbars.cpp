/*
 * Turns the undo offer and the no-space message into requests to the shared host, whose queue
 * decides when each shows.
 */
#include "app/navigation/store_snackbars.h"

#include "model/text_lookup.h"

namespace halvex::app {

void SnackbarStoreScreens::showUndoSnackbar(const std::string& messageKey, const std::string& undoKey,
                                            const std::map<std::string, std::string>& messageParams) {
    // The action copies the undo function and the key instead of capturing this, so it holds what
    // it needs while the offer waits or shows.
    host_.show({.titleKey = messageKey,
                .titleParams = messageParams,
                .actionKey = std::string(model::textKey("undoChanges")),
                .action =
                    [undo = undo_, undoKey] {
                        // Without an undo function the button only closes the offer.
                        if (undo) {
                            undo(undoKey);
                        }
                    },
                .duration = library::UndoManager::kWindow,
                .timeFromRequest = true,
                .placement = Snackbar::Placement::bottom,
                .maxWidth = 420});
}

void SnackbarStoreScreens::showNoStorageSpace() {
    host_.show({.titleKey = std::string(model::textKey("snackbarNoStorageSpace")),
                .duration = kNoStorageSpaceTime,
                .placement = Snackbar::Placement::top,
                .maxWidth = 500,
                .tone = Snackbar::Tone::error,
                .icon = "storage"});
}

} // namespace halvex::app

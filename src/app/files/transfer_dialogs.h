#pragma once

// What the transfer files (library/session_transfers.h) ask of the window,
// over the program's pickers, share sheet and snackbars: the folder dialog
// under the translated title the key names, one picked file (with its read
// stream on the phone-style UI), the share sheet, and each outcome as a
// snackbar of the text keys it names.

#include "app/files/file_pickers.h"
#include "app/navigation/snackbar_host.h"
#include "library/session_transfers.h"
#include "model/text_lookup.h"

namespace halvex::app {

class TransferDialogs final : public library::TransferScreens {
public:
    struct Dependencies {
        FolderPicker* folders = nullptr;   // required
        FilePicker* files = nullptr;       // required
        ShareSheet* share = nullptr;       // required
        SnackbarHost* snackbars = nullptr; // required
        model::TextLookup texts{};         // none: the keys show
    };

    // Throws std::invalid_argument without a required dependency.
    explicit TransferDialogs(Dependencies dependencies);

    void pickFolder(const std::string& titleKey,
                    std::function<void(std::optional<std::filesystem::path>)> picked) override;
    void pickFile(bool withReadStream,
                  std::function<void(std::optional<library::PickedBackupFile>)> picked) override;
    void shareFile(const std::filesystem::path& file, const std::string& mimeType,
                   std::function<void()> done) override;
    void showMessage(const library::TransferMessage& message) override;

private:
    Dependencies deps_;
};

} // namespace halvex::app

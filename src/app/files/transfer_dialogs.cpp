/*
 * Adapts the transfer code's requests to the program's pickers, share sheet and snackbars. Each
 * method converts its arguments and forwards the call, and where the callback types differ it
 * wraps the caller's callback to convert the answer on the way back. Nothing is kept between calls
 * besides the dependencies.
 */
#include "app/files/transfer_dialogs.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

TransferDialogs::TransferDialogs(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    if (deps_.folders == nullptr || deps_.files == nullptr || deps_.share == nullptr ||
        deps_.snackbars == nullptr) {
        throw std::invalid_argument(
            "the transfer screens need both pickers, the share sheet and the snackbars");
    }
}

void TransferDialogs::pickFolder(const std::string& titleKey,
                                 std::function<void(std::optional<std::filesystem::path>)> picked) {
    // Without a lookup the raw key becomes the dialog title.
    const std::string title = deps_.texts ? deps_.texts(titleKey, {}) : titleKey;
    deps_.folders->pickFolder(QString::fromStdString(title), std::move(picked));
}

void TransferDialogs::pickFile(bool withReadStream,
                               std::function<void(std::optional<library::PickedBackupFile>)> picked) {
    deps_.files->pickFile({}, withReadStream, [picked = std::move(picked)](std::optional<PickedFile> file) {
        if (!file) {
            picked(std::nullopt);
            return;
        }
        // Name, path, size and stream pass on as the picker gave them; the path and the stream may
        // be empty.
        picked(library::PickedBackupFile{file->name, file->path, file->size, file->stream});
    });
}

void TransferDialogs::shareFile(const std::filesystem::path& file, const std::string& mimeType,
                                std::function<void()> done) {
    // The share result is dropped: done tells the caller that the sheet has answered, not that the
    // file was taken.
    deps_.share->shareFile(file, QString::fromStdString(mimeType),
                           [done = std::move(done)](bool) { done(); });
}

void TransferDialogs::showMessage(const library::TransferMessage& message) {
    using Tone = library::TransferMessage::Tone;
    // A tone other than error or success shows as plain.
    deps_.snackbars->show({.titleKey = message.titleKey,
                           .messageKey = message.messageKey,
                           .messageParams = message.params,
                           .tone = message.tone == Tone::error     ? Snackbar::Tone::error
                                   : message.tone == Tone::success ? Snackbar::Tone::success
                                                                   : Snackbar::Tone::plain});
}

} // namespace halvex::app

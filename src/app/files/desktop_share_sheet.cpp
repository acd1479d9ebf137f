/*
 * Answers true once the file manager was started on the file's folder, whether or not the user
 * takes the file.
 */
#include "app/files/desktop_share_sheet.h"

#include "app/files/folder_opener.h"

namespace halvex::app {

void DesktopShareSheet::shareFile(const std::filesystem::path& file, const QString&,
                                  std::function<void(bool shared)> done) {
    const bool opened = openFolderInFileManager(file.parent_path());
    if (done) {
        done(opened);
    }
}

} // namespace halvex::app

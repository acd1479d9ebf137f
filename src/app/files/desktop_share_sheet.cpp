#include "app/files/desktop_share_sheet.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace halvex::app {

void DesktopShareSheet::shareFile(const std::filesystem::path& file, const QString&,
                                  std::function<void(bool shared)> done) {
    const bool opened =
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.parent_path().string())));
    if (done) {
        done(opened);
    }
}

} // namespace halvex::app

/*
 * Gives the track loader a reader that maps a relative asset path onto the Qt resource tree and
 * returns the file's bytes.
 */
#include "app/analysis/track_assets.h"

#include <string_view>

#include <QFile>
#include <QString>

namespace halvex::app {

catalog::TrackAssetReader resourceTrackAssets() {
    return [](const std::string& path) -> std::optional<std::string> {
        constexpr std::string_view kPrefix = "assets/";
        // "assets/../x" passes the prefix test, so the search for two dots is what refuses it.
        if (!path.starts_with(kPrefix) || path.find("..") != std::string::npos) {
            return std::nullopt;
        }
        QFile file(QStringLiteral(":/halvex/") + QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
}

} // namespace halvex::app

/*
 * Turns QML's plain numbers into calls to the rules of the live views, adding the site's address
 * to the help path.
 */
#include "app/live_views/live_views.h"

#include "app/live_views/status_view_rules.h"
#include "app/services/build_settings.h"

namespace halvex::app {

LiveViews::LiveViews(QObject* parent)
    : QObject(parent) {}

QUrl LiveViews::helpPageUrl(int game) const {
    const auto id = game >= 0 && game <= static_cast<int>(model::GameId::lmu)
                        ? static_cast<model::GameId>(game)
                        : model::GameId::forzaMotorsport;
    QString base = QString::fromUtf8(build::kWebsiteUrl);
    // QUrl::resolved replaces whatever follows the last slash, so a base path without a final
    // slash would lose its last part.
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    const auto path = waitingForDataHelpPath(id);
    return QUrl(base).resolved(QUrl(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))));
}

double LiveViews::slidingAppBarOffset(double value) const {
    // The app:: qualifier reaches the free function; the bare name would call this method again
    // without end.
    return app::slidingAppBarOffset(value);
}

} // namespace halvex::app

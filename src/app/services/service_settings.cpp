#include "app/services/service_settings.h"

#include "app/services/build_settings.h"

namespace halvex::app {

ServiceSettings ServiceSettings::fromBuild() {
    return {
        QUrl(QString::fromUtf8(build::kBackendUrl)),
        QString::fromUtf8(build::kBackendPublishableKey),
        QUrl(QString::fromUtf8(build::kFeatureFlagUrl)),
        QString::fromUtf8(build::kFeatureFlagEnvironmentKey),
        QUrl(QString::fromUtf8(build::kContentEndpoint)),
        QUrl(QString::fromUtf8(build::kUpdateHost)),
        QUrl(QString::fromUtf8(build::kWebsiteUrl)),
        QUrl(QString::fromUtf8(build::kCommunityInviteUrl)),
        QString::fromUtf8(build::kCarListRecordId),
    };
}

} // namespace halvex::app

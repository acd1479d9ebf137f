/*
 * Builds the service addresses and keys from the build's constants and, when the environment asks
 * for it, moves the addresses to a local server. The check and the move happen on a copy, so a
 * refused address leaves the build's settings whole.
 */
#include "app/services/service_settings.h"

#include "app/logging.h"
#include "app/services/build_settings.h"

#include <QHostAddress>

namespace halvex::app {

ServiceSettings ServiceSettings::fromBuild() {
    // The values fill the struct by position, so their order must follow the declaration of its
    // fields.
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

std::optional<ServiceSettings> ServiceSettings::rebasedOnto(const QUrl& base) const {
    const QString scheme = base.scheme().toLower();
    const QString host = base.host();
    // No name is looked up: besides "localhost" only a numeric loopback address passes, since any
    // other host text gives a null QHostAddress.
    const bool loopback =
        host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
    if (!base.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        !loopback || !base.userInfo().isEmpty() ||
        (!base.path().isEmpty() && base.path() != QLatin1String("/")) || base.hasQuery() ||
        base.hasFragment()) {
        return std::nullopt;
    }
    // Path and query stay. "/graphql" moved to port 8080 is still "/graphql" there; a base without
    // a port gives -1, which clears the old port.
    const auto move = [&base](QUrl url) {
        url.setScheme(base.scheme());
        url.setHost(base.host());
        url.setPort(base.port());
        return url;
    };
    ServiceSettings moved = *this;
    for (QUrl* url : {&moved.backendUrl, &moved.featureFlagUrl, &moved.contentEndpoint, &moved.updateHost,
                      &moved.websiteUrl, &moved.communityInviteUrl}) {
        *url = move(*url);
    }
    return moved;
}

ServiceSettings ServiceSettings::forThisRun() {
    ServiceSettings settings = fromBuild();
    const QString override = qEnvironmentVariable("HALVEX_STANDIN_URL");
    if (override.isEmpty()) {
        return settings;
    }
    // Strict parsing makes a malformed address invalid instead of repairing it, and rebasedOnto()
    // then refuses it.
    if (auto moved = settings.rebasedOnto(QUrl(override, QUrl::StrictMode))) {
        qCInfo(lcShell).noquote() << "[Shell] the hosted services are at" << override << "for this run";
        return *moved;
    }
    qCWarning(lcShell).noquote() << "[Shell] HALVEX_STANDIN_URL is not an http or https address on this"
                                 << "machine; the build's service addresses stay";
    return settings;
}

} // namespace halvex::app

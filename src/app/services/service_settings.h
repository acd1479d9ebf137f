#pragma once

// Where the hosted services are and the keys the program presents to them.
// The values are build settings (CMake cache variables HALVEX_BACKEND_URL,
// HALVEX_BACKEND_PUBLISHABLE_KEY, HALVEX_FEATURE_FLAG_URL,
// HALVEX_FEATURE_FLAG_ENVIRONMENT_KEY, HALVEX_CONTENT_ENDPOINT,
// HALVEX_UPDATE_HOST, HALVEX_WEBSITE_URL, HALVEX_COMMUNITY_INVITE_URL,
// HALVEX_CAR_LIST_RECORD_ID); a
// development build points them at the local stand-in (tools/standin). The
// keys are the services' public client keys, not secrets. Tests build their
// own settings pointing at a stand-in on an ephemeral port.
//
// For one run the environment variable HALVEX_STANDIN_URL moves every
// address onto a stand-in elsewhere on this machine (the program's smoke
// test starts one on a free port): only an http or https address on the
// loopback interface is taken, each address keeping its own path.

#include <optional>

#include <QString>
#include <QUrl>

namespace halvex::app {

struct ServiceSettings {
    QUrl backendUrl;        // base address of the backend, no path
    QString publishableKey; // sent as `apikey` on every backend request
    QUrl featureFlagUrl;    // base of the feature-flag API; the flag list is "flags/" under it
    QString featureFlagEnvironmentKey;
    QUrl contentEndpoint; // the content service's GraphQL endpoint
    QUrl updateHost;      // folder of the update manifests
    QUrl websiteUrl;      // the product's web site
    QUrl communityInviteUrl;
    QString carListRecordId; // the content record holding the car list; empty: none

    static ServiceSettings fromBuild();
    // The build's settings, moved by HALVEX_STANDIN_URL when it is set and
    // taken; a refused value is logged and the build's addresses stay.
    static ServiceSettings forThisRun();

    // These settings with every address on `base`'s scheme, host and port;
    // none unless `base` is an http or https address of the loopback
    // interface with no path beyond "/".
    std::optional<ServiceSettings> rebasedOnto(const QUrl& base) const;
};

} // namespace halvex::app

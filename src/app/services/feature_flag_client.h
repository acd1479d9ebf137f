#pragma once

// The feature-flag service's client: the environment's flag list, fetched
// with the environment key in `X-Environment-Key`. Flags live in memory only,
// and the client reports no flag usage back.

#include "app/services/outcome.h"
#include "cloud/feature_flags.h"

#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace halvex::app {

class FeatureFlagClient : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        QUrl apiUrl; // the API's base; the list is "flags/" under it
        QString environmentKey;
        QNetworkAccessManager* network = nullptr; // required
        std::vector<std::string> seeds;           // flags known before the first fetch, disabled
    };

    explicit FeatureFlagClient(Dependencies dependencies, QObject* parent = nullptr);
    ~FeatureFlagClient() override;

    const std::vector<cloud::FeatureFlag>& flags() const { return flags_; }

    // Status 200: the service's flags, stored and answered. Any other status:
    // an empty list. No answer at all: a cloud::FeatureFlagApiError.
    void fetchFlags(Callback<std::vector<cloud::FeatureFlag>> done);

    // The service's receive and send time-out.
    static constexpr int kTransferTimeoutMs = 20000;

private:
    QUrl apiUrl_;
    QString environmentKey_;
    QNetworkAccessManager* network_;
    std::vector<cloud::FeatureFlag> flags_;
    QList<QPointer<QNetworkReply>> replies_;
};

} // namespace halvex::app

#pragma once

// The start-up work after sign-in that does not hold the user up: three
// seconds after the start, the content service's modal promotions, banner
// promotions and Forza Motorsport car list (each through its own cache box,
// answered from the cache for 24 h); and, once the database is open, the
// restore of the selected shift profile and the services that need the
// database (hooks the composition fills).
//
// A load that fails, errs or takes longer than 5 s is reported and changes
// nothing; a car list replaces the built-in table only when every car in it
// checks out (catalog/forza_car_catalog.h), so a bad or empty list leaves the
// built-in cars. When the three loads have not all ended within 30 s, a
// warning is reported and the late ones may still land. close() cancels every
// timer; nothing arrives afterwards.

#include "app/live/live_clock.h"
#include "catalog/forza_car_catalog.h"
#include "cloud/graphql_request.h"
#include "model/crash_reporter.h"
#include "shell/modal_promo_rules.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

namespace halvex::app {

// One GraphQL query through the cache box of that name ("modalPromos",
// "bannerPromos", "carsData"); answers later, on the event loop.
class ContentQueries {
public:
    virtual ~ContentQueries() = default;
    virtual void query(std::string_view box, cloud::GraphQLRequest request,
                       std::function<void(cloud::GraphQLResult)> done) = 0;
};

class BackgroundStartTasks : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<LiveClock> clock;
        std::shared_ptr<model::CrashReporter> reporter; // required
        ContentQueries* content = nullptr;              // required
        catalog::ForzaCarCatalog* cars = nullptr;       // required: the process's Forza Motorsport table
        // The content record holding the car list; empty: the built-in table
        // stays and the list is not asked for.
        std::string carListRecordId;
        // Runs `then` once the database is open.
        std::function<void(std::function<void()> then)> whenDatabaseReady;
        // Restores the selected shift profile (the database is open).
        std::function<void()> restoreShiftProfile;
        // Starts the services that need the database (leaderboards).
        std::function<void()> startDatabaseServices;
    };

    static constexpr std::chrono::milliseconds kExternalDataDelay{3000};
    static constexpr std::chrono::milliseconds kLoadTimeout{5000};
    static constexpr std::chrono::milliseconds kAllLoadsTimeout{30000};

    explicit BackgroundStartTasks(Dependencies dependencies, QObject* parent = nullptr);
    ~BackgroundStartTasks() override;

    // Starts (again: re-arms) the tasks.
    void start();
    void close();

    const std::vector<shell::ModalPromo>& modalPromos() const { return modalPromos_; }
    const std::vector<shell::BannerPromo>& bannerPromos() const { return bannerPromos_; }

    // The three queries as the content service is asked.
    static cloud::GraphQLRequest modalPromosQuery();
    static cloud::GraphQLRequest bannerPromosQuery();
    static cloud::GraphQLRequest carsQuery(const std::string& recordId);

signals:
    void modalPromosChanged();
    void bannerPromosChanged();
    // The car table was replaced: divisions and selections follow it.
    void carsReplaced();

private:
    struct Load;
    void loadExternalData();
    void runLoad(std::string_view box, cloud::GraphQLRequest request,
                 std::function<void(const nlohmann::json& data)> store);
    void loadEnded();

    Dependencies deps_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<OneShotTimer> externalDataTimer_;
    std::unique_ptr<OneShotTimer> allLoadsTimer_;
    std::vector<std::unique_ptr<OneShotTimer>> loadTimers_;
    int loadsRunning_ = 0;
    std::vector<shell::ModalPromo> modalPromos_;
    std::vector<shell::BannerPromo> bannerPromos_;
};

} // namespace halvex::app

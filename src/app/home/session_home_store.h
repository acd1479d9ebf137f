#pragma once

// The home shell's store over the signed-in user's session store services.
// The services exist only once the database has opened (and not after the
// close), so every answer first asks for them and answers empty without.
// whenReady holds its callbacks until the composition says the open has
// ended (opened or failed) and runs them then, on the UI thread; after
// close() nothing runs any more. The home page's read runs as one of the
// services' background reads (library/background_reads.h): the queries off
// the UI thread, the answer back on it; the filters and the user it needs
// are taken on the UI thread when it is asked for.

#include "app/home/home_ports.h"
#include "library/session_store_services.h"

#include <functional>
#include <memory>
#include <vector>

namespace halvex::app {

class SessionHomeStore final : public HomeStore {
public:
    // Null until the database has opened and after it has closed.
    using Services = std::function<library::SessionStoreServices*()>;

    explicit SessionHomeStore(Services services);

    // The open of the database has ended: the waiting callbacks run.
    void openEnded();
    // Nothing waiting runs any more.
    void close();

    void whenReady(std::function<void()> then) override;
    std::size_t sessionCount() override;
    void readHome(const shell::WeekWindows& windows, std::function<void(HomeRead read)> done) override;
    void setLapType(const model::FMLap& lap, model::LapType type) override;
    std::optional<model::FMSession> reload(const model::FMSession& session) override;
    bool isPitStopFuel(const model::FMSession& session, const model::FMLap& lap,
                       const model::FMLap& next) override;

private:
    // The services when they can answer now.
    library::SessionStoreServices* usable();

    Services services_;
    std::vector<std::function<void()>> waiting_;
    bool ended_ = false;
    bool closed_ = false;
    // Gone with close() or the store: a read's answer arriving later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app

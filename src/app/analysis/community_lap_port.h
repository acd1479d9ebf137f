#pragma once

// What the lap insights menu reaches of community sharing: the upload of a
// lap with its progress and status, the community laps page of a lap's game
// and track (which opens the comparison with a downloaded lap), and whether
// the service is there at all. The community laps screen implements it and
// is found by its route when asked; NullCommunityLapPort stands in while it
// is not registered, under which the menu offers neither. On the UI thread.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace halvex::app {

// How an upload ended. The three refusals the service knows carry their
// texts ("cloudShareImportedOwnerOnly", "cloudShareDuplicateLap",
// "cloudShareSerializeError"); any other failure is `other`, whose detail
// (`error`) is for the crash-report service only, never for the screen.
struct CommunityUploadOutcome {
    enum class Result { uploaded, importedOwnerOnly, duplicateLap, serializeError, other };
    Result result = Result::uploaded;
    std::exception_ptr error{};
};

class CommunityLapPort {
public:
    virtual ~CommunityLapPort() = default;

    virtual bool available() const = 0;
    // Uploads the lap of `session`. `progress` hears the service's progress
    // (0..1) and its status text's key as they change; `done` hears the
    // outcome once.
    virtual void uploadLap(const model::FMLap& lap, const model::FMSession& session,
                           std::function<void(double progress, const std::string& statusKey)> progress,
                           std::function<void(CommunityUploadOutcome)> done) = 0;
    // The community's shared laps of that game and track.
    virtual void openCommunityLaps(const model::FMLap& lap, model::GameId game,
                                   std::int64_t trackOrdinal) = 0;
};

class NullCommunityLapPort final : public CommunityLapPort {
public:
    bool available() const override { return false; }
    void uploadLap(const model::FMLap&, const model::FMSession&,
                   std::function<void(double, const std::string&)>,
                   std::function<void(CommunityUploadOutcome)> done) override {
        if (done) {
            done({.result = CommunityUploadOutcome::Result::other, .error = {}});
        }
    }
    void openCommunityLaps(const model::FMLap&, model::GameId, std::int64_t) override {}
};

} // namespace halvex::app

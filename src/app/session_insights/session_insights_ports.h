#pragma once

// What the session insights presenter reaches of the session store: the
// session and its laps read with their packets, one lap at a time, on the
// analysis job's own thread over a read connection of its own; and, on the
// UI thread, a lap as stored now and the lap-type write
// (library::SessionEdits::setLapType). StoreSessionInsights is the
// program's.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/object_id.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::app {

// Used by the job's thread only, and released there.
class SessionInsightsReader {
public:
    virtual ~SessionInsightsReader() = default;

    // The session with its list of laps; none when it is gone.
    virtual std::optional<model::FMSession> session(const model::ObjectId& id) = 0;
    // The lap with its packets; none when it is gone. Both throw when the
    // store cannot be read (library::ReleasedHandleError once the store has
    // closed or a restore began).
    virtual std::optional<model::FMLap> lapWithPackets(const model::ObjectId& id) = 0;
};

class SessionInsightsStore {
public:
    virtual ~SessionInsightsStore() = default;

    // What the job calls on its own thread to open its reader: it must
    // capture only what that thread may use. Empty when the store cannot be
    // read now.
    using OpenReader = std::function<std::unique_ptr<SessionInsightsReader>()>;
    virtual OpenReader readerOpener() = 0;

    // UI thread: the lap as stored now, without its packets; none when gone.
    virtual std::optional<model::FMLap> storedLap(const model::ObjectId& id) = 0;
    // UI thread: sets the lap's type at once (and its session's best sectors).
    virtual void setLapType(const model::FMLap& lap, model::LapType type) = 0;
};

} // namespace halvex::app

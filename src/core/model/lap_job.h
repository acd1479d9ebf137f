#pragma once

// One job for the lap writer: a finished lap with its session, on its way
// from the main thread to the writer's own database connection. Plain values
// only; the lap's packets travel as one contiguous byte buffer with the size
// of each packet, moved and never copied per packet.
//
// A job without a lap only brings the session's start and finish positions
// (the end of a recording whose last lap is not stored); it travels behind
// the session's lap jobs, so it finds the session they created. A job with
// `onlyWhenStored` changes a session the database already has and nothing
// else (the answer to the session-type question).

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::model {

struct LapJob {
    std::filesystem::path databasePath;
    // The session as the recorder holds it; the writer creates it from this
    // when the database does not have it yet, else takes only its game and
    // positions.
    FMSession session = FMSession::empty();
    // The lap to add, with an empty packet list; none for a positions-only job.
    std::optional<FMLap> lap;
    bool isFirstLap = false;
    // The recording's best sectors to store on the session; none on the
    // first lap.
    std::optional<std::vector<double>> bestSectors;
    // The session type to store on the session (the recording's may change
    // after its first lap was written); none keeps the stored one.
    std::optional<SessionType> sessionType;
    // The session's car fields (ordinal, class, drivetrain, performance
    // index) replace the stored session's: lap saving completed them.
    bool updateCar = false;
    // A session the database lacks is left alone instead of created.
    bool onlyWhenStored = false;
    // The lap's packets end to end, and each packet's size in bytes, in order.
    std::vector<std::uint8_t> packetBytes;
    std::vector<std::uint32_t> packetSizes;
};

// Why a job was not written, as the user is told it.
enum class SaveFailure {
    none,
    noDatabase, // no database open, or its file cannot be opened
    locked,     // another connection or program holds the database
    readOnly,   // the file or its folder cannot be written
    diskFull,
    damaged, // the file is not a whole database any more
    other,
};

// What the writer answers for one job.
struct LapJobResult {
    // Empty when the job committed; else the error's text.
    std::optional<std::string> error;
    // After a commit: how many laps the session holds in the database.
    std::size_t storedLapsOfSession = 0;
    // Why it failed; none after a commit.
    SaveFailure failure = SaveFailure::none;
    // The job was not written but kept whole in a recovery file, which the
    // next open of the database stores: nothing of it is lost.
    bool kept = false;
};

// Where lap jobs go. Main thread only; `done` is called on the main thread,
// exactly once per job, after the job committed or failed.
class LapJobSender {
public:
    virtual ~LapJobSender() = default;
    virtual void send(LapJob job, std::function<void(const LapJobResult&)> done) = 0;
};

} // namespace halvex::model

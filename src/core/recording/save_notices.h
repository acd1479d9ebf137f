#pragma once

// What the user is told of a save, as a notice of two text keys: the title
// names the cause (no database, in use, read-only, disk full, damaged, an
// error), the message what became of the laps (lost, kept for the next
// open, waiting, the session not confirmed, recovered). Plain rules, so the
// screens and the tests share one table. A session saved whole is told by
// the sessions library, with the way to its laps.

#include "model/lap_job.h"
#include "recording/recording_ports.h"

#include <string_view>

namespace halvex::recording {

struct SaveNotice {
    std::string_view title;
    std::string_view message; // may be empty
    bool operator==(const SaveNotice&) const = default;
};

// The title key of a failure ("recordingSaveLocked", ...).
std::string_view saveFailureTitle(model::SaveFailure failure);

// A lap not stored now: kept in a recovery file, or lost.
SaveNotice lapNotSavedNotice(model::SaveFailure failure, bool kept);
// The end of a recording the database did not confirm.
SaveNotice sessionNotConfirmedNotice(model::SaveFailure failure);
// Laps wait in the writer's queue for the database (locked, disk full).
SaveNotice lapsWaitingNotice(model::SaveFailure failure);
// Laps kept by an earlier run were stored at this open.
SaveNotice keptLapsStoredNotice();
// The database was refused at its open (damaged, read-only, locked, ...):
// nothing is written into it; laps are kept for a later open.
SaveNotice databaseRefusedNotice(model::SaveFailure failure);
// A recording ended without a lap to store, with why. The messages hold the
// placeholders "@heardFrom" and "@takenFrom" (another sender), "@game"
// (another game).
SaveNotice nothingRecordedNotice(NothingRecordedReason reason);

} // namespace halvex::recording

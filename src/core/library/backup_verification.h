#pragma once

// Whether a file may stand in for the user's database: the one check of every
// path that puts a backup's records in place (the restore, the empty-database
// restore at start) and of every backup written (before it replaces the one
// it updates).
//
// The file is opened read-only with `trusted_schema` off (store::Access::
// readOnly), so nothing in it runs while it is looked at. It checks out when
// it is a whole SQLite file (integrity check) of this schema version, holding
// every table of a full backup (the four record types and the session-lap
// link table: a transfer file of one session lacks the shift profiles and the
// forwarding targets) with their columns, and nothing this schema does not
// create: no view, no table or index of another name, no trigger and no
// virtual table but the name indexes' exactly as this program writes them.
// SQLite's own tables (sqlite_*) may be there.
//
// A transfer file is checked the same way for the tables it is read from:
// the sessions, the laps and their link table. A backup's other tables may be
// there; they are not read.

#include "model/crash_reporter.h"
#include "store/database.h"

#include <filesystem>
#include <memory>
#include <string>

namespace halvex::library {

// The tables a file must hold.
enum class RequiredTables {
    fullBackup, // the four record types and the session-lap link table
    transfer,   // sessions, laps and the session-lap link table
};

struct BackupVerdict {
    bool usable = false;
    std::string reason; // why not, in English, for the diagnostic line and the user
};

// Opens the file read-only and checks it as described above; the handle
// reports to `reporter`. Never throws.
BackupVerdict verifyBackup(const std::filesystem::path& file, std::shared_ptr<model::CrashReporter> reporter);

// The same on a read-only handle already open, so that a caller copies from
// the very connection (and read transaction) that was checked. Never throws.
BackupVerdict verifyOpenBackup(const store::Database& backup,
                               RequiredTables required = RequiredTables::fullBackup);

// Opens `file` read-only and checks it: the open handle when it checks out,
// for the caller to read the records from; null otherwise, with the reason
// in `verdict`. Never throws.
std::unique_ptr<store::Database> openVerifiedBackup(const std::filesystem::path& file,
                                                    std::shared_ptr<model::CrashReporter> reporter,
                                                    BackupVerdict& verdict);

} // namespace halvex::library

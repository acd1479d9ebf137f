#pragma once

// Reads of the open database off the user-interface thread, for what would
// hold the UI up (a session's laps, say): `read` runs on the store's reader
// worker, in the order asked, over a read-only connection of its own to the
// open file. The connection is opened for the read and closed after it, so
// the handle's connection stays the UI thread's and no file replaced later is
// held open. The file is in WAL mode: the read sees the last committed state
// and waits for no writer.
//
// `then` runs afterwards on the UI thread, also when the connection could not
// be opened or the read threw (the error reported; a damaged record by the
// connection that found it, once), so the caller always hears back; but not
// once the handle has closed or another handle has been opened by the time
// it arrives.
//
// What `read` captures must be its own (values, or state handed to `then`
// through a shared pointer): it runs on another thread than the caller.

#include "library/store_handle.h"
#include "library/store_startup.h"
#include "store/database.h"

#include <functional>

namespace halvex::library {

class BackgroundReads {
public:
    using Read = std::function<void(const store::Database& database)>;

    // `background` runs a task on the reader worker; `toUiThread` runs one
    // later on the UI thread, from any thread. Without `background` a read
    // runs at once on the calling thread; without `toUiThread` so does the
    // read, `then` right after it. The handle must outlive the reads.
    BackgroundReads(StoreHandle& handle, BackgroundRunner background, BackgroundRunner toUiThread);

    // False, and nothing runs, when the database cannot be used now.
    bool read(Read read, std::function<void()> then);

private:
    StoreHandle& handle_;
    BackgroundRunner background_;
    BackgroundRunner toUiThread_;
};

} // namespace halvex::library

#pragma once

// What the session store services ask of their neighbours in the data
// controller: the running recording, the screens (snackbar, closing the
// topmost dialog), the backups and the selected shift profile. Each is a small
// interface with a null implementation that does nothing and answers "none",
// which is what the services use until the real neighbour is wired in.

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"
#include "model/value_types.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvex::library {

// The recorder's side of the data controller.
class RecordingView {
public:
    virtual ~RecordingView() = default;
    // The live session: the recording under way, or the unsaved placeholder.
    virtual std::optional<model::FMSession> currentSession() const = 0;
    virtual bool recordingActive() const = 0;
    // The laps saved so far in the running recording, in order.
    virtual std::vector<model::FMLap> recordedLaps() const = 0;
    // Copies of the packets of the lap last handed to the lap writer, and
    // that lap's number (none when there is no such lap).
    virtual model::PacketList lastSavedLapPackets() const = 0;
    virtual std::optional<std::int64_t> lastSavedLapNumber() const = 0;
};

class NullRecordingView final : public RecordingView {
public:
    std::optional<model::FMSession> currentSession() const override { return std::nullopt; }
    bool recordingActive() const override { return false; }
    std::vector<model::FMLap> recordedLaps() const override { return {}; }
    model::PacketList lastSavedLapPackets() const override { return {}; }
    std::optional<std::int64_t> lastSavedLapNumber() const override { return std::nullopt; }
};

// What the services show.
class StoreScreens {
public:
    virtual ~StoreScreens() = default;
    // Closes the topmost route (the dialog the edit came from).
    virtual void closeTopmostRoute() = 0;
    // The undo snackbar: the translation of `messageKey` with each "@name"
    // replaced by its parameter, visible for the undo window, with a button
    // that calls UndoManager::undo(undoKey).
    virtual void showUndoSnackbar(const std::string& messageKey, const std::string& undoKey,
                                  const std::map<std::string, std::string>& messageParams) = 0;
    // "snackbarNoStorageSpace" at the top of the window, in error colours.
    virtual void showNoStorageSpace() = 0;
};

class NullStoreScreens final : public StoreScreens {
public:
    void closeTopmostRoute() override {}
    void showUndoSnackbar(const std::string&, const std::string&,
                          const std::map<std::string, std::string>&) override {}
    void showNoStorageSpace() override {}
};

// The backup side.
class BackupServices {
public:
    virtual ~BackupServices() = default;
    // Arms the automatic backup after a change.
    virtual void scheduleAutoBackup() = 0;
    // Every failed write passes its error here; a full disk shows the
    // low-storage message.
    virtual void reportLowStorageIfNeeded(std::exception_ptr error) = 0;
    // The backup files, newest first; empty on any error.
    virtual std::vector<model::Backup> listBackups() = 0;
};

class NullBackupServices final : public BackupServices {
public:
    void scheduleAutoBackup() override {}
    void reportLowStorageIfNeeded(std::exception_ptr) override {}
    std::vector<model::Backup> listBackups() override { return {}; }
};

// The selected shift profile: the controller's holder and the setting
// "selectedShiftProfile" together.
class ShiftProfileSelection {
public:
    virtual ~ShiftProfileSelection() = default;
    virtual std::optional<model::ShiftProfile> active() const = 0;
    // Sets the holder and stores the profile's id in hexadecimal, or "" for none.
    virtual void select(const std::optional<model::ShiftProfile>& profile) = 0;
    // Sets the holder alone; the setting stays as it is. A restore lets go of
    // the profile and then holds the one the setting names in the restored
    // database.
    virtual void hold(const std::optional<model::ShiftProfile>& profile) = 0;
};

class NullShiftProfileSelection final : public ShiftProfileSelection {
public:
    std::optional<model::ShiftProfile> active() const override { return std::nullopt; }
    void select(const std::optional<model::ShiftProfile>&) override {}
    void hold(const std::optional<model::ShiftProfile>&) override {}
};

} // namespace halvex::library

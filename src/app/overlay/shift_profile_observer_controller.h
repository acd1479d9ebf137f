#pragma once

// The overlay process's view of the main window's shift-profile choice and
// reference lap. Every 250 ms (on the overlay's clock) it reads the settings
// "selectedShiftProfile" and "referenceLap" as the main window's box file
// holds them (SharedPreferences::valueOnDisk), else this process's own
// stored values, and follows the stored profiles through a connection of its
// own to the main window's database.
//
// The database: the stable file the main window made
// (DatabasePathResolver::existingStableDatabasePath: nothing is migrated,
// cleaned up or created), opened read-only for the shift-profile table alone,
// and only once a user id has come through the hand-off; without one the
// list stays empty. Until it has opened, each tick tries again. On each tick
// PRAGMA data_version tells whether another connection committed; then the
// rows are read again and compared with the held ones by id and
// last-modified time: a modified current profile is taken afresh, an
// inserted one that the stored selection names becomes current, a deleted
// current one is cleared (and "" is stored). The selection is resolved again
// as soon as the connection has opened.
//
// A selection is used only when it is exactly 24 hexadecimal digits, as a
// bound parameter; anything else is reported once and means no profile. A
// value of the wrong type counts as absent. Nothing read here is logged, the
// user id least of all. UI thread only.

#include "app/live/live_clock.h"
#include "app/overlay/shift_profile_observer.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "store/database.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace halvex::app {

class StoredShiftProfileObserver final : public ShiftProfileObserverController {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{250};

    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required: this process's store
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // required
        // The main window's database file, when it has made it; throws when
        // its folder cannot be known. Required.
        std::function<std::optional<std::filesystem::path>()> databasePath{};
        // The signed-in user's id as the hand-off gave it; none until then.
        // Required.
        std::function<std::optional<std::string>()> userId{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit StoredShiftProfileObserver(Dependencies dependencies);
    ~StoredShiftProfileObserver() override;

    // The start: the first selection and reference lap, the database when it
    // can be opened, then the poll.
    void onInit();
    // Stops the poll and closes the database connection.
    void onClose();

    const std::optional<model::ShiftProfile>& currentProfile() const { return current_; }
    model::ReferenceLapType currentReferenceLap() const { return referenceLap_; }
    // In the database's order; empty without a connection.
    const std::vector<model::ShiftProfile>& shiftProfiles() const { return profiles_; }
    bool databaseOpen() const { return database_ != nullptr; }

    // The first listed profile whose id in hexadecimal is `id`.
    std::optional<model::ShiftProfile> getProfileById(const std::string& id) const;
    // A choice made in this process: stored through its settings store ("" for
    // none), made current and announced.
    void setCurrentProfile(const std::optional<model::ShiftProfile>& profile);

    // One poll step, as the timer runs it.
    void checkPreferencesChanges();

    // Every change of the list; may be empty.
    std::function<void()> shiftProfilesChanged;

    // The seam the overlay's controller uses.
    std::optional<model::ShiftProfile> selectedShiftProfile() const override { return current_; }
    model::ReferenceLapType referenceLapType() const override { return referenceLap_; }
    void close() override { onClose(); }

private:
    void armTimer();
    void tryOpenDatabase();
    // The selection: the box file's text, else this process's stored one.
    std::optional<std::string> selectionSetting();
    std::optional<model::ReferenceLapType> referenceLapSetting();
    void updateCurrentProfileFromPreferences();
    void updateCurrentReferenceLapFromPreferences();
    void loadProfileFromDatabase(const std::string& id);
    void followDatabaseChanges();
    // A valid object id, or none (reported once per text).
    std::optional<model::ObjectId> selectionId(const std::string& text);
    void notifyProfileChanged();
    void notifyProfilesChanged();
    void report(const char* what, std::exception_ptr error);

    Dependencies deps_;
    std::unique_ptr<OneShotTimer> timer_;
    std::unique_ptr<store::Database> database_;
    std::optional<std::int64_t> dataVersion_;
    std::optional<std::string> lastSelectedProfileId_;
    std::optional<model::ReferenceLapType> lastReferenceLap_;
    std::vector<model::ShiftProfile> profiles_;
    std::optional<model::ShiftProfile> current_;
    model::ReferenceLapType referenceLap_ = model::ReferenceLapType::bestLap;
    std::set<std::string> reportedSelections_;
    bool openFailureReported_ = false;
    bool closed_ = false;
};

} // namespace halvex::app

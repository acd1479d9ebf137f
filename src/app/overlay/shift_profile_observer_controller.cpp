/*
 * Keeps the stored profiles, the current one and the reference lap in memory and calls the owner's
 * handlers when they change. onInit reads the settings, tries the database and arms a one-shot
 * timer; each tick then retries the database if needed, takes in its commits, and only then
 * compares both settings with the values last seen. A selection is looked up in profiles_ first
 * and by query second. Once closed_ is set, no tick is armed and the database is not opened again.
 * Failures are caught and reported per step, so that polling goes on.
 */
#include "app/overlay/shift_profile_observer_controller.h"

#include "model/enums.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace halvex::app {

namespace {

constexpr std::string_view kSelectedKey = model::setting_keys::selectedShiftProfile;
constexpr std::string_view kReferenceLapKey = model::setting_keys::referenceLap;

bool isObjectIdText(const std::string& text) {
    return text.size() == 2 * model::ObjectId::kSize && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

StoredShiftProfileObserver::StoredShiftProfileObserver(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    if (deps_.settings == nullptr || !deps_.reporter || !deps_.clock || !deps_.databasePath ||
        !deps_.userId) {
        throw std::invalid_argument("the shift-profile observer needs the settings, a reporter, the clock, "
                                    "the database path and the user");
    }
    timer_ = deps_.clock->createTimer();
}

StoredShiftProfileObserver::~StoredShiftProfileObserver() {
    onClose();
}

void StoredShiftProfileObserver::report(const char* what, std::exception_ptr error) {
    deps_.reporter->captureMessage(std::string(what) + model::describeError(error), model::CrashLevel::error);
}

void StoredShiftProfileObserver::onInit() {
    if (closed_) {
        return;
    }
    try {
        // No connection exists yet, so a well-formed selection changes nothing here;
        // tryOpenDatabase resolves it again once the rows are loaded.
        updateCurrentProfileFromPreferences();
        updateCurrentReferenceLapFromPreferences();
    } catch (...) {
        report("[ShiftProfileObserver] the first read of the settings: ", std::current_exception());
    }
    tryOpenDatabase();
    armTimer();
}

void StoredShiftProfileObserver::onClose() {
    if (closed_) {
        return;
    }
    // Set before the timer stops: a handler may close the observer in the middle of a tick, and
    // the armTimer that follows must then find closed_ and start nothing. It also makes the
    // destructor's call after an explicit close do nothing.
    closed_ = true;
    try {
        if (timer_) {
            timer_->stop();
        }
        database_.reset();
    } catch (...) {
        report("[ShiftProfileObserver] closing: ", std::current_exception());
    }
}

void StoredShiftProfileObserver::armTimer() {
    if (!closed_) {
        // The timer fires once, and each tick starts the next after its own step has ended, so a
        // slow step delays the next one instead of overlapping it.
        timer_->start(kPollPeriod, [this] {
            checkPreferencesChanges();
            armTimer();
        });
    }
}

void StoredShiftProfileObserver::tryOpenDatabase() {
    if (database_ || closed_) {
        return;
    }
    const auto user = deps_.userId();
    if (!user || user->empty()) {
        return;
    }
    try {
        const auto path = deps_.databasePath();
        if (!path) {
            return; // the main window has not made it yet
        }
        database_ = std::make_unique<store::Database>(
            *path, deps_.reporter,
            store::OpenOptions{.recordTypes = {store::RecordType::shiftProfile},
                               .access = store::Access::readOnly});
        // The version is read before the rows. A commit that lands between the two reads makes the
        // next tick see another version and read again; in the reverse order its rows would be
        // missed until a further commit.
        dataVersion_ = database_->dataVersion();
        profiles_ = database_->shiftProfiles();
        notifyProfilesChanged();
        // The selection read before the connection found nothing.
        updateCurrentProfileFromPreferences();
    } catch (...) {
        // Back to no connection, so that the next tick tries again. That can be four attempts a
        // second, hence the flag that lets only the first failure be reported.
        database_.reset();
        if (!openFailureReported_) {
            openFailureReported_ = true;
            report("[ShiftProfileObserver] the database could not be opened: ", std::current_exception());
        }
    }
}

std::optional<std::string> StoredShiftProfileObserver::selectionSetting() {
    if (const auto onDisk = deps_.settings->valueOnDisk(kSelectedKey)) {
        // An empty string in the box file is an answer too: it means no selection and keeps this
        // process's own value from being used. Only a missing or non-string value falls through.
        if (onDisk->is_string()) {
            return onDisk->get<std::string>();
        }
    }
    return deps_.settings->selectedShiftProfile();
}

std::optional<model::ReferenceLapType> StoredShiftProfileObserver::referenceLapSetting() {
    if (const auto onDisk = deps_.settings->valueOnDisk(kReferenceLapKey)) {
        if (onDisk->is_string()) {
            // A name that matches no value counts as the best lap.
            return model::enumFromName<model::ReferenceLapType>(onDisk->get<std::string>())
                .value_or(model::ReferenceLapType::bestLap);
        }
    }
    return deps_.settings->referenceLap();
}

std::optional<model::ObjectId> StoredShiftProfileObserver::selectionId(const std::string& text) {
    if (isObjectIdText(text)) {
        if (auto id = model::ObjectId::fromHex(text)) {
            return id;
        }
    }
    if (reportedSelections_.insert(text).second) {
        deps_.reporter->captureMessage("[ShiftProfileObserver] the selected shift profile is no object id",
                                       model::CrashLevel::warning);
    }
    return std::nullopt;
}

void StoredShiftProfileObserver::checkPreferencesChanges() {
    if (closed_) {
        return;
    }
    try {
        tryOpenDatabase();
        followDatabaseChanges();
        auto selection = selectionSetting();
        if (selection != lastSelectedProfileId_) {
            lastSelectedProfileId_ = std::move(selection);
            updateCurrentProfileFromPreferences();
        }
        const auto reference = referenceLapSetting();
        if (reference != lastReferenceLap_) {
            lastReferenceLap_ = reference;
            updateCurrentReferenceLapFromPreferences();
        }
    } catch (...) {
        report("[ShiftProfileObserver] a poll step: ", std::current_exception());
    }
}

void StoredShiftProfileObserver::updateCurrentProfileFromPreferences() {
    try {
        const auto selection = selectionSetting();
        if (!selection || selection->empty()) {
            if (current_) {
                current_.reset();
                notifyProfileChanged();
            }
            return;
        }
        if (auto listed = getProfileById(*selection)) {
            // Only ids are compared, so resolving the same selection again tells no one. New
            // contents under the same id come in through followDatabaseChanges.
            if (!current_ || current_->id != listed->id) {
                current_ = std::move(listed);
                notifyProfileChanged();
            }
            return;
        }
        loadProfileFromDatabase(*selection);
    } catch (...) {
        report("[ShiftProfileObserver] the selected profile: ", std::current_exception());
    }
}

void StoredShiftProfileObserver::loadProfileFromDatabase(const std::string& text) {
    const auto id = selectionId(text);
    if (!id) {
        if (current_) {
            current_.reset();
            notifyProfileChanged();
        }
        return;
    }
    // Without a connection, a deleted profile cannot be told from one not read yet, so the current
    // one stays.
    if (!database_) {
        return;
    }
    auto found = database_->shiftProfile(*id);
    if (!found) {
        // The stored selection is blanked only when a current profile is dropped. With none
        // current it stays, so that followDatabaseChanges can still pick the row up if it is
        // committed later.
        if (current_) {
            current_.reset();
            notifyProfileChanged();
            deps_.settings->setSelectedShiftProfile(std::string());
        }
        return;
    }
    if (!current_ || current_->id != found->id) {
        current_ = *found;
        notifyProfileChanged();
        if (!getProfileById(text)) {
            profiles_.push_back(*found);
        }
    }
}

void StoredShiftProfileObserver::updateCurrentReferenceLapFromPreferences() {
    try {
        // An absent setting and a stored best lap give the same value, so going from one to the
        // other calls no handler.
        const auto reference = referenceLapSetting().value_or(model::ReferenceLapType::bestLap);
        if (reference != referenceLap_) {
            referenceLap_ = reference;
            if (referenceLapTypeChanged) {
                referenceLapTypeChanged();
            }
        }
    } catch (...) {
        report("[ShiftProfileObserver] the reference lap: ", std::current_exception());
    }
}

void StoredShiftProfileObserver::followDatabaseChanges() {
    if (!database_) {
        return;
    }
    try {
        const auto version = database_->dataVersion();
        if (dataVersion_ == version) {
            return;
        }
        dataVersion_ = version;
        auto fresh = database_->shiftProfiles();
        // Points into profiles_, so it may be used only until the list is replaced below; inserted
        // holds copies for use after that.
        std::map<std::string, const model::ShiftProfile*> held;
        for (const auto& profile : profiles_) {
            held.emplace(profile.id.toHex(), &profile);
        }
        std::vector<model::ShiftProfile> inserted;
        std::optional<model::ShiftProfile> modifiedCurrent;
        for (const auto& profile : fresh) {
            const auto it = held.find(profile.id.toHex());
            if (it == held.end()) {
                inserted.push_back(profile);
            } else if (it->second->lastModified != profile.lastModified || !(*it->second == profile)) {
                // The whole row is compared as well as its time, so an edit that keeps
                // lastModified still counts. Edits of other profiles reach the owner with the new
                // list.
                if (current_ && current_->id == profile.id) {
                    modifiedCurrent = profile;
                }
            }
        }
        // Needs the old list, hence before the move. With {A, B} held and {A, C} fresh, C is
        // inserted and B makes this true.
        const bool deleted = std::any_of(profiles_.begin(), profiles_.end(), [&](const auto& old) {
            return std::none_of(fresh.begin(), fresh.end(), [&](const auto& p) { return p.id == old.id; });
        });
        profiles_ = std::move(fresh);
        if (modifiedCurrent) {
            current_ = std::move(modifiedCurrent);
            notifyProfileChanged();
        }
        // Covers a selection stored before its row was committed: the setting has not changed
        // since, so checkPreferencesChanges would not resolve it again.
        if (!inserted.empty()) {
            const auto selection = selectionSetting();
            if (selection && !selection->empty()) {
                for (const auto& profile : inserted) {
                    if (profile.id.toHex() == *selection) {
                        current_ = profile;
                        notifyProfileChanged();
                        break;
                    }
                }
            }
        }
        // Must come after the insertions: if current B was deleted while the selected C was
        // inserted, C is current and listed by now, so neither it nor the stored selection is
        // cleared.
        if (deleted && current_ && !getProfileById(current_->id.toHex())) {
            current_.reset();
            notifyProfileChanged();
            deps_.settings->setSelectedShiftProfile(std::string());
        }
        notifyProfilesChanged();
    } catch (...) {
        report("[ShiftProfileObserver] the stored profiles' changes: ", std::current_exception());
    }
}

std::optional<model::ShiftProfile> StoredShiftProfileObserver::getProfileById(const std::string& id) const {
    const auto it = std::find_if(profiles_.begin(), profiles_.end(),
                                 [&](const auto& profile) { return profile.id.toHex() == id; });
    return it != profiles_.end() ? std::optional(*it) : std::nullopt;
}

void StoredShiftProfileObserver::setCurrentProfile(const std::optional<model::ShiftProfile>& profile) {
    try {
        const std::string id = profile ? profile->id.toHex() : std::string();
        // Stored first: if that throws, current_ keeps its value and no handler runs. Remembering
        // the id below spares the next tick from resolving this choice again when it reads the
        // same text back.
        deps_.settings->setSelectedShiftProfile(id);
        current_ = profile;
        lastSelectedProfileId_ = profile ? std::optional(id) : std::nullopt;
        notifyProfileChanged();
    } catch (...) {
        report("[ShiftProfileObserver] storing the selection: ", std::current_exception());
    }
}

void StoredShiftProfileObserver::notifyProfileChanged() {
    if (selectedShiftProfileChanged) {
        selectedShiftProfileChanged();
    }
}

void StoredShiftProfileObserver::notifyProfilesChanged() {
    if (shiftProfilesChanged) {
        shiftProfilesChanged();
    }
}

} // namespace halvex::app

/*
 * Keeps the active shift profile in memory in step with the id saved in the settings. select()
 * saves and holds, restore() goes from the saved id to a profile, and both end in hold(), where
 * active_ is assigned and the signal sent.
 */
#include "app/controllers/shift_profile_holder.h"

#include "live/shift_lights.h"

#include <stdexcept>

namespace halvex::app {

// A reference must be bound in the initializer list, so the null check throws from there.
ShiftProfileHolder::ShiftProfileHolder(model::SharedPreferences* settings, QObject* parent)
    : QObject(parent)
    , settings_(settings != nullptr
                    ? *settings
                    : throw std::invalid_argument("the shift-profile holder needs the settings")) {}

void ShiftProfileHolder::select(const std::optional<model::ShiftProfile>& profile) {
    // "" and not an absent value: the other process reads "" as Automatic
    // chosen, not as a setting never made.
    settings_.setSelectedShiftProfile(profile ? profile->id.toHex() : std::string());
    // Held after the setting is written, so a slot on activeChanged already reads the new id.
    hold(profile);
}

void ShiftProfileHolder::hold(const std::optional<model::ShiftProfile>& profile) {
    if (profile == active_) {
        return;
    }
    active_ = profile;
    emit activeChanged();
}

void ShiftProfileHolder::restore(
    const std::function<std::optional<model::ShiftProfile>(const model::ObjectId&)>& find) {
    std::optional<model::ShiftProfile> stored;
    // An absent, empty or malformed id skips `find` and leaves none, which also drops a profile
    // held earlier.
    const auto selected = settings_.selectedShiftProfile();
    if (selected && !selected->empty()) {
        if (const auto id = model::ObjectId::fromHex(*selected)) {
            stored = find(*id);
        }
    }
    hold(stored);
}

std::optional<model::ShiftProfile> ShiftProfileHolder::profileFor(std::int64_t carOrdinal,
                                                                  model::GameId game) const {
    return live::getOptimalShiftProfile(active_, carOrdinal, game);
}

} // namespace halvex::app

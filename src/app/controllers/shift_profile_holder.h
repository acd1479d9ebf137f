#pragma once

// The main window's selected shift profile: the data controller's active
// profile and the setting "selectedShiftProfile" (its id in hexadecimal, ""
// for "Automatic") together. The store's services select and hold through
// it (a deletion's fall-back to "Automatic" and its undo, a restore); the
// shift-lights screens select through it; the live dashboard asks it which
// profile applies to the car being driven. Once the user's database has
// opened, restore() holds the profile the setting names. Main thread only.

#include "library/store_neighbours.h"
#include "model/enums.h"
#include "model/shared_preferences.h"

#include <cstdint>
#include <functional>
#include <optional>

#include <QObject>

namespace halvex::app {

class ShiftProfileHolder final : public QObject, public library::ShiftProfileSelection {
    Q_OBJECT

public:
    // Throws std::invalid_argument without a settings store.
    explicit ShiftProfileHolder(model::SharedPreferences* settings, QObject* parent = nullptr);

    std::optional<model::ShiftProfile> active() const override { return active_; }
    void select(const std::optional<model::ShiftProfile>& profile) override;
    void hold(const std::optional<model::ShiftProfile>& profile) override;

    // Holds the stored profile the setting names (none for "", for an id
    // that is no id, or for a profile that is not stored); `find` reads the
    // database.
    void restore(const std::function<std::optional<model::ShiftProfile>(const model::ObjectId&)>& find);

    // The active profile when it applies to that car of that game
    // (live::getOptimalShiftProfile); none means the automatic rules.
    std::optional<model::ShiftProfile> profileFor(std::int64_t carOrdinal, model::GameId game) const;

signals:
    // The active profile changed, or was stored again with other values.
    void activeChanged();

private:
    model::SharedPreferences& settings_;
    std::optional<model::ShiftProfile> active_;
};

} // namespace halvex::app

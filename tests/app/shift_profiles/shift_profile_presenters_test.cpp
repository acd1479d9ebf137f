// The shift-lights settings and the profile editor over a port that keeps
// its profiles in memory and records what was stored and selected.

#include "app/navigation/snackbar_host.h"
#include "app/shift_profiles/edit_shift_profile_presenter.h"
#include "app/shift_profiles/shift_lights_presenter.h"
#include "manual_clock.h"

#include <algorithm>
#include <cmath>

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Builds a profile with a fresh id, so two with the same name still differ. The redline and the
// shift point are fractions of the maximum: 0.9 of 8000 is 7200 RPM. The owner differs from the
// port's userId(), which lets a test see whether a save replaced it.
model::ShiftProfile profileNamed(std::string name, double maxRpm = 8000) {
    model::ShiftProfile profile(model::ObjectId::generate(), "rider-1", {}, std::move(name));
    profile.maxRPM = maxRpm;
    profile.redline = 0.9;
    profile.optimalShift = 0.85;
    return profile;
}

// Stands in for the profile storage. Tests set its public fields directly, which emits nothing; a
// presenter hears of such a change once changed() is emitted.
class MemoryPort final : public ShiftProfilesPort {
public:
    std::optional<std::vector<model::ShiftProfile>> profiles() override {
        // No value means the first read is not done yet, which is different from an empty list of
        // profiles.
        if (!ready) {
            return std::nullopt;
        }
        // Sorts a copy, so stored keeps its own order. Profiles pending deletion are still in the
        // result, and the presenter has to leave them out by asking pendingDeletion().
        auto sorted = stored;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
        return sorted;
    }
    bool pendingDeletion(const model::ShiftProfile& profile) const override {
        return std::find(pending.begin(), pending.end(), profile.id) != pending.end();
    }
    void deleteUndoable(const model::ShiftProfile& profile) override {
        // The profile stays in stored; marking its id is all that deletes it here. The mark comes
        // before select(), because select() emits changed() and a listener reading the list at
        // that moment must already find the profile pending. Deleting the selected profile
        // therefore emits twice.
        pending.push_back(profile.id);
        if (selected && selected->id == profile.id) {
            select(std::nullopt);
        }
        emit changed();
    }
    std::optional<model::ShiftProfile> store(const model::ShiftProfile& profile, bool created) override {
        // Recorded before the failure check, so a failed write still counts as an attempt.
        saves.push_back({profile, created});
        if (failWrites) {
            return std::nullopt;
        }
        // Removing the same id first makes this an insert or a replace, so storing a profile again
        // does not leave two with one id.
        std::erase_if(stored, [&](const auto& p) { return p.id == profile.id; });
        stored.push_back(profile);
        emit changed();
        return profile;
    }
    std::optional<model::ShiftProfile> active() const override { return selected; }
    void select(const std::optional<model::ShiftProfile>& profile) override {
        selected = profile;
        // Clearing the selection is recorded as an empty string, so the list shows both choices
        // and returns to automatic.
        selections.push_back(profile ? profile->id.toHex() : std::string());
        emit changed();
    }
    std::string userId() const override { return "rider-2"; }

    bool ready = true;
    bool failWrites = false;
    std::vector<model::ShiftProfile> stored;
    std::vector<model::ObjectId> pending;
    std::optional<model::ShiftProfile> selected;
    std::vector<std::string> selections;
    std::vector<std::pair<model::ShiftProfile, bool>> saves;
};

QStringList rowNames(const ShiftLightsPresenter& presenter) {
    QStringList names;
    for (const auto& row : presenter.rows()) {
        names << row.toMap().value(QStringLiteral("name")).toString();
    }
    return names;
}

// Gives the name of the first row marked active, or an empty string when none is, which is what
// the tests expect while automatic is in use.
QString checkedRow(const ShiftLightsPresenter& presenter) {
    for (const auto& row : presenter.rows()) {
        if (row.toMap().value(QStringLiteral("active")).toBool()) {
            return row.toMap().value(QStringLiteral("name")).toString();
        }
    }
    return {};
}

QString hex(const model::ShiftProfile& profile) {
    return QString::fromStdString(profile.id.toHex());
}

// --- The editor --------------------------------------------------------------

class EditShiftProfileTest : public ::testing::Test {
protected:
    // Without an argument the editor starts a new profile; with one it edits that profile. The
    // presenter gets plain pointers to the fixture's port and snackbars, so it must not outlive
    // the test.
    std::unique_ptr<EditShiftProfilePresenter> editor(std::optional<model::ShiftProfile> profile = {}) {
        return std::make_unique<EditShiftProfilePresenter>(EditShiftProfilePresenter::Dependencies{
            .port = &port, .profile = std::move(profile), .snackbars = &snackbars});
    }

    MemoryPort port;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    // The text lookup returns the key itself, so no translations are needed.
    SnackbarHost snackbars{clock, [](std::string_view key, std::initializer_list<model::TextParam>) {
                               return std::string(key);
                           }};
};

TEST_F(EditShiftProfileTest, CreatingAndSavingAtOnceStoresTheDefaultsAndSelectsThem) {
    auto presenter = editor();
    QSignalSpy closed(presenter.get(), &EditShiftProfilePresenter::closeRequested);
    EXPECT_EQ(presenter->name(), "New Profile");
    EXPECT_TRUE(presenter->vehicleGeneral());
    EXPECT_EQ(presenter->optimalShiftPercent(), 85);
    EXPECT_EQ(presenter->redlinePercent(), 90);
    // 90 percent of the default maximum of 4000.
    EXPECT_EQ(presenter->redlineRpmText(), "3600 RPM");
    EXPECT_EQ(presenter->maxRpmText(), "4000 RPM");

    ASSERT_TRUE(presenter->save());
    ASSERT_EQ(port.saves.size(), 1u);
    const auto& [saved, created] = port.saves.front();
    EXPECT_TRUE(created);
    EXPECT_EQ(saved.name, "New Profile");
    EXPECT_EQ(saved.carOrdinal, 0);
    EXPECT_DOUBLE_EQ(saved.maxRPM, 4000);
    EXPECT_DOUBLE_EQ(saved.redline, 0.9);
    EXPECT_DOUBLE_EQ(saved.optimalShift, 0.85);
    // Gears are numbered from 1 to 10, and 0 means that no shift point is set.
    for (int gear = 1; gear <= 10; ++gear) {
        EXPECT_EQ(saved.optimalGear(gear), 0.0) << gear;
    }
    EXPECT_EQ(saved.ownerId, "rider-2");
    // Saving also selects the profile, exactly once, under the id that was stored.
    EXPECT_EQ(port.selections, std::vector<std::string>{saved.id.toHex()});
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(EditShiftProfileTest, EditingKeepsTheIdTakesTheSignedInOwnerAndSelectsItOverAnother) {
    const auto other = profileNamed("Other");
    // Set directly, so selections stays empty and no signal is sent; the save has to replace this
    // choice.
    port.selected = other;
    auto stored = profileNamed("Mine");
    stored.ownerId = "rider-1";
    auto presenter = editor(stored);
    EXPECT_FALSE(presenter->newProfile());
    presenter->setName("Mine, wet");
    ASSERT_TRUE(presenter->save());
    const auto& [saved, created] = port.saves.front();
    // The port's stored list is empty here, so the flag comes from the editor having been opened
    // with a profile and not from a lookup by id.
    EXPECT_FALSE(created);
    EXPECT_EQ(saved.id, stored.id);
    EXPECT_EQ(saved.ownerId, "rider-2");
    EXPECT_EQ(saved.name, "Mine, wet");
    ASSERT_TRUE(port.selected.has_value());
    EXPECT_EQ(port.selected->id, stored.id);
}

TEST_F(EditShiftProfileTest, TheValueDialogAppliesEveryTextThroughItsClamp) {
    auto presenter = editor();
    presenter->openDialog("maxRpm");
    EXPECT_TRUE(presenter->dialogOpen());
    EXPECT_EQ(presenter->dialogTitleKey(), "editShiftProfileCarMaxRpm");
    EXPECT_EQ(presenter->dialogText(), "4000");
    std::vector<double> applied;
    // Simulates typing 7500 one character at a time. The empty text and 7, 75 and 750 all lie
    // below the lower bound and give 3000; 7500 is within range and is taken as it is. The upper
    // bound is 18000.
    for (const char* text : {"", "7", "75", "750", "7500"}) {
        presenter->dialogEdited(QString::fromLatin1(text));
        applied.push_back(presenter->maxRpm());
    }
    EXPECT_EQ(applied, (std::vector<double>{3000, 3000, 3000, 3000, 7500}));
    presenter->dialogEdited("25000");
    EXPECT_DOUBLE_EQ(presenter->maxRpm(), 18000);
    // The field keeps what was typed; only the value is clamped.
    EXPECT_EQ(presenter->dialogText(), "25000");
    presenter->closeDialog();
    EXPECT_FALSE(presenter->dialogOpen());
}

TEST_F(EditShiftProfileTest, TheRedlineAndGearDialogsAreBoundByTheMaximumRpm) {
    auto presenter = editor();
    presenter->setMaxRpm(8000);
    presenter->openDialog("redline");
    EXPECT_EQ(presenter->dialogText(), "7200");
    // The dialog takes RPM but the value is kept as a fraction: 7200 / 8000 is 0.9. 9000 / 8000
    // would be 1.125 and is held at 1.0.
    presenter->dialogEdited("7200");
    EXPECT_DOUBLE_EQ(presenter->values().redline, 0.9);
    presenter->dialogEdited("9000");
    EXPECT_DOUBLE_EQ(presenter->values().redline, 1.0);
    presenter->openDialog("optimalShift");
    presenter->dialogEdited("6000");
    EXPECT_DOUBLE_EQ(presenter->values().optimalShift, 0.75);

    presenter->openDialog("gear", 4);
    EXPECT_EQ(presenter->dialogTitleKey(), "editShiftProfileGearNumber");
    EXPECT_EQ(presenter->dialogGear(), 4);
    presenter->dialogEdited("9500");
    // Gears are kept in RPM, not as fractions, so 9500 is cut to the maximum of 8000. Gear 4 is at
    // index 3, because gear numbers start at 1 and the list at 0.
    EXPECT_DOUBLE_EQ(presenter->values().gears[3], 8000);
    const auto gear4 = presenter->gears().at(3).toMap();
    EXPECT_EQ(gear4.value("text").toString(), "8000 RPM");
    // Dragged to 0: not configured, stored as 0.
    presenter->setGear(4, 0);
    EXPECT_EQ(presenter->gears().at(3).toMap().value("text").toString(), "");
}

TEST_F(EditShiftProfileTest, LoweringTheMaximumKeepsTheFractionsAndTheGearsInRpm) {
    auto presenter = editor();
    presenter->setMaxRpm(8000);
    presenter->setGear(2, 6500);
    presenter->setMaxRpm(6000);
    EXPECT_DOUBLE_EQ(presenter->values().redline, 0.9);
    // The fraction stays at 0.9, so the RPM shown follows the new maximum: 0.9 of 6000 is 5400.
    EXPECT_EQ(presenter->redlineRpmText(), "5400 RPM");
    // Lowering the maximum does not cut gears that are already set: 6500 stays although it is now
    // above 6000.
    EXPECT_DOUBLE_EQ(presenter->values().gears[1], 6500);
    presenter->setRedlinePosition(95.5);
    EXPECT_DOUBLE_EQ(presenter->values().redline, 0.955);
    // The value keeps its half percent, 0.955, while the number shown is rounded up from 95.5.
    EXPECT_EQ(presenter->redlinePercent(), 96);
}

TEST_F(EditShiftProfileTest, AnEmptyNameBlocksTheSaveAndShowsItsMessage) {
    auto presenter = editor();
    EXPECT_EQ(presenter->nameError(), "");
    presenter->setName("");
    EXPECT_EQ(presenter->nameError(), "editShiftProfileNameValidator");
    EXPECT_FALSE(presenter->save());
    EXPECT_TRUE(port.saves.empty());
    // A single space passes, since the check is for an empty text and does not trim.
    presenter->setName(" ");
    EXPECT_EQ(presenter->nameError(), "");
    EXPECT_TRUE(presenter->save());
}

TEST_F(EditShiftProfileTest, AStoredMaximumOfZeroOpensInRangeAndItsDialogsStoreNoNan) {
    auto stored = profileNamed("Synced", 0);
    auto presenter = editor(stored);
    // A maximum of 0 is raised to the lower bound of 3000 on opening, and the save writes that
    // value back.
    EXPECT_DOUBLE_EQ(presenter->maxRpm(), 3000);
    presenter->openDialog("redline");
    presenter->dialogEdited("2700");
    ASSERT_TRUE(presenter->save());
    const auto& saved = port.saves.front().first;
    // Dividing by a maximum of 0 would give infinity or NaN, so the fraction that reaches the port
    // is checked to be finite.
    EXPECT_TRUE(std::isfinite(saved.redline));
    EXPECT_DOUBLE_EQ(saved.redline, 1.0);
    EXPECT_DOUBLE_EQ(saved.maxRPM, 3000);
}

TEST_F(EditShiftProfileTest, TheVehicleRowNamesThePickedVehicleAndF1TeamZeroIsARealTeam) {
    auto f1 = profileNamed("F1");
    // This ordinal must resolve to a real name: not empty, not General and not one that starts
    // with Unknown. Ordinal 0 is the general case, for which the name is empty.
    f1.carOrdinal = 3'000'000;
    auto presenter = editor(f1);
    EXPECT_FALSE(presenter->vehicleGeneral());
    EXPECT_FALSE(presenter->vehicleName().isEmpty());
    EXPECT_NE(presenter->vehicleName(), QStringLiteral("General"));
    EXPECT_FALSE(presenter->vehicleName().startsWith(QStringLiteral("Unknown")));
    presenter->setVehicle(0);
    EXPECT_TRUE(presenter->vehicleGeneral());
    EXPECT_EQ(presenter->vehicleName(), "");
}

TEST_F(EditShiftProfileTest, AFailedWriteKeepsTheEditorOpenWithAnErrorAndSelectsNothing) {
    port.failWrites = true;
    auto presenter = editor();
    QSignalSpy closed(presenter.get(), &EditShiftProfilePresenter::closeRequested);
    EXPECT_FALSE(presenter->save());
    EXPECT_EQ(closed.count(), 0);
    // Selecting has to wait for a successful store; otherwise the active profile would be one that
    // was not written.
    EXPECT_TRUE(port.selections.empty());
    EXPECT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.tone(), "error");
}

// --- The shift-lights settings ----------------------------------------------

class ShiftLightsTest : public ::testing::Test {
protected:
    std::unique_ptr<ShiftLightsPresenter> body() {
        return std::make_unique<ShiftLightsPresenter>(ShiftLightsPresenter::Dependencies{
            .port = &port, .chooseForEditor = [this](std::optional<model::ShiftProfile> p) {
                editorChoice = std::move(p);
            }});
    }

    MemoryPort port;
    // The outer optional tells whether the presenter made a choice at all, the inner one what it
    // was: empty for a new profile, otherwise the profile to edit.
    std::optional<std::optional<model::ShiftProfile>> editorChoice;
};

TEST_F(ShiftLightsTest, WaitsForTheFirstReadThenListsByNameWithAutomaticChecked) {
    port.ready = false;
    port.stored = {profileNamed("Zonda"), profileNamed("Audi"), profileNamed("Mazda")};
    auto presenter = body();
    EXPECT_TRUE(presenter->loading());
    port.ready = true;
    // Setting ready alone tells the presenter nothing; this signal makes it read the list again
    // and leave the loading state.
    emit port.changed();
    EXPECT_FALSE(presenter->loading());
    EXPECT_EQ(rowNames(*presenter), (QStringList{"Audi", "Mazda", "Zonda"}));
    EXPECT_TRUE(presenter->automaticActive());
    EXPECT_EQ(checkedRow(*presenter), "");
}

TEST_F(ShiftLightsTest, ChoosingStoresTheIdAndAutomaticStoresTheEmptyText) {
    const auto audi = profileNamed("Audi");
    port.stored = {audi};
    auto presenter = body();
    presenter->choose(hex(audi));
    EXPECT_EQ(presenter->activeName(), "Audi");
    EXPECT_EQ(checkedRow(*presenter), "Audi");
    presenter->chooseAutomatic();
    EXPECT_TRUE(presenter->automaticActive());
    EXPECT_EQ(port.selections, (std::vector<std::string>{audi.id.toHex(), ""}));
    // Text that is no valid id is ignored: the count stays at the two selections made above and
    // does not fall back to automatic.
    presenter->choose("not an id");
    EXPECT_EQ(port.selections.size(), 2u);
}

TEST_F(ShiftLightsTest, AProfilePendingDeletionIsNeitherARowNorAnEntryAndTheCheckFallsBack) {
    const auto audi = profileNamed("Audi");
    const auto bmw = profileNamed("BMW");
    port.stored = {audi, bmw};
    port.selected = bmw;
    auto presenter = body();
    EXPECT_EQ(checkedRow(*presenter), "BMW");
    // The port clears its selection because BMW was the active one, and that is what brings
    // automatic back. BMW remains in port.stored, so its row disappears through the pending check.
    presenter->remove(hex(bmw));
    EXPECT_EQ(rowNames(*presenter), (QStringList{"Audi"}));
    EXPECT_TRUE(presenter->automaticActive());
    // Deleting one that is not active leaves the selection alone.
    port.select(audi);
    // Both profiles are now pending, so no rows are left although port.stored still holds two.
    presenter->remove(hex(audi));
    EXPECT_TRUE(rowNames(*presenter).isEmpty());
}

TEST_F(ShiftLightsTest, AddAndEditChooseWhatTheEditorOpensWith) {
    const auto audi = profileNamed("Audi");
    port.stored = {audi};
    auto presenter = body();
    QSignalSpy requested(presenter.get(), &ShiftLightsPresenter::editorRequested);
    presenter->add();
    ASSERT_TRUE(editorChoice.has_value());
    EXPECT_FALSE(editorChoice->has_value());
    presenter->edit(hex(audi));
    // The outer optional was already set by add(), so the inner one has to be checked before its
    // id is read.
    ASSERT_TRUE(editorChoice->has_value());
    EXPECT_EQ((*editorChoice)->id, audi.id);
    // One request from add() and one from edit().
    EXPECT_EQ(requested.count(), 2);
}

} // namespace
} // namespace halvex::app

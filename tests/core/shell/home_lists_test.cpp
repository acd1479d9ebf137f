/*
 * Checks the lists behind the settings hub and the car picker: which entries appear in each UI
 * mode, in which order, and which rows a game and a search text give. The car rows carry one
 * number that holds both the game and the car, so the tests send each code through the catalog's
 * decoder and encoder and expect it back. The search test compares the picker's answer with a
 * count made separately from the unfiltered list.
 */
#include "catalog/shift_profile_vehicle_codec.h"
#include "shell/car_picker_rows.h"
#include "shell/settings_hub_entries.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using model::GameId;

// Reduces entries to their title keys, so one comparison covers both membership and order; the
// other fields of an entry are not compared.
std::vector<std::string> titles(const std::vector<SettingsHubEntryInfo>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) {
        out.emplace_back(e.titleKey);
    }
    return out;
}

// With the flag true, input binding and both overlay entries leave the settings card and the
// changelog leaves the contact card. The remaining entries keep their relative order.
TEST(SettingsHubEntries, PerUiMode) {
    EXPECT_EQ(titles(settingsCardEntries(false)),
              (std::vector<std::string>{"settingsMenuConnection", "settingsMenuPreferences",
                                        "settingsMenuInputBinding", "settingsMenuOverlayCustomModeTitle",
                                        "settingsMenuOverlayPreferences", "shiftLightsSettingsTitle",
                                        "settingsMenuSyncBetweenDevices", "settingsMenuBackupRestore",
                                        "settingsMenuManageAccount"}));
    EXPECT_EQ(titles(contactCardEntries(false)),
              (std::vector<std::string>{"settingsMenuChangelog", "settingsMenuSuggest",
                                        "settingsMenuReportBug", "settingsMenuDiscordTitle"}));
    EXPECT_EQ(titles(settingsCardEntries(true)),
              (std::vector<std::string>{"settingsMenuConnection", "settingsMenuPreferences",
                                        "shiftLightsSettingsTitle", "settingsMenuSyncBetweenDevices",
                                        "settingsMenuBackupRestore", "settingsMenuManageAccount"}));
    EXPECT_EQ(titles(contactCardEntries(true)),
              (std::vector<std::string>{"settingsMenuSuggest", "settingsMenuReportBug",
                                        "settingsMenuDiscordTitle"}));
}

// For lmu the chip shows the connection state as a translation key. For f125 and forzaMotorsport
// it shows the number passed in, which must be marked as not translated or the UI would look up
// "20777" as a key.
TEST(SettingsHubEntries, ConnectionChipAndFooter) {
    EXPECT_EQ(connectionChip(GameId::lmu, true, 0).text, "connectionSettingsConnected");
    EXPECT_EQ(connectionChip(GameId::lmu, false, 0).text, "connectionSettingsDisconnected");
    EXPECT_TRUE(connectionChip(GameId::lmu, false, 0).translated);
    EXPECT_EQ(connectionChip(GameId::f125, true, 20777).text, "20777");
    EXPECT_FALSE(connectionChip(GameId::forzaMotorsport, false, 5300).translated);
    // The build number appears only if the flag is true and the build text is not empty; otherwise
    // the version stands alone, with no empty brackets.
    EXPECT_EQ(settingsFooterText("2.3.0", "412", false), "Version 2.3.0");
    EXPECT_EQ(settingsFooterText("2.3.0", "", true), "Version 2.3.0");
    EXPECT_EQ(settingsFooterText("2.3.0", "412", true), "Version 2.3.0 (build 412)");
}

TEST(CarPicker, GamesAndTheGameOfACode) {
    EXPECT_EQ(carPickerGames(false),
              (std::vector<GameId>{GameId::forzaMotorsport, GameId::projectMotorRacing}));
    // The flag only adds lmu at the end, so the positions of the other games do not shift.
    EXPECT_EQ(carPickerGames(true),
              (std::vector<GameId>{GameId::forzaMotorsport, GameId::projectMotorRacing, GameId::lmu}));
    // The code alone tells the game: 0 belongs to forzaMotorsport, 1,000,005 to projectMotorRacing
    // and 2,000,001 to lmu.
    EXPECT_EQ(carPickerGameOf(0), GameId::forzaMotorsport);
    EXPECT_EQ(carPickerGameOf(1'000'005), GameId::projectMotorRacing);
    EXPECT_EQ(carPickerGameOf(2'000'001), GameId::lmu);
}

// The first row is the general profile with code 0, and the rows after it are cars. The order
// matters to callers that treat the front row as special.
TEST(CarPicker, RowsCarryCodesThatDecodeBack) {
    for (const auto game : {GameId::forzaMotorsport, GameId::projectMotorRacing, GameId::lmu}) {
        const auto rows = carPickerRows(game, "");
        // Requires at least one car besides the general row; otherwise the loop below would pass
        // without checking anything.
        ASSERT_GT(rows.size(), 1u);
        EXPECT_TRUE(rows.front().general);
        EXPECT_EQ(rows.front().code, 0);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].label);
            EXPECT_FALSE(rows[i].general);
            EXPECT_NE(rows[i].code, 0); // no car silently picks the general profile
            // Decoding must give back the game the rows were asked for, and encoding the decoded
            // ordinal must give the same code. For example 1,000,005 decodes to ordinal 4 of
            // projectMotorRacing, which encodes to 1,000,005 again.
            const auto decoded = catalog::decodeShiftProfileCarOrdinal(rows[i].code);
            EXPECT_EQ(decoded.gameId, game);
            EXPECT_EQ(catalog::encodeShiftProfileCarOrdinal(game, decoded.carOrdinal), rows[i].code);
        }
    }
    // Project Motor Racing's ordinal 4 is stored as 1,000,005.
    const auto pmr = carPickerRows(GameId::projectMotorRacing, "");
    // Looks for the code among all rows rather than at a fixed position, so a change in the order
    // of the cars does not break the test.
    bool found = false;
    for (const auto& row : pmr) {
        found = found || row.code == 1'000'005;
    }
    EXPECT_TRUE(found);
    // One is added to the ordinal: 1,000,000 + 0 + 1. Ordinal 0 therefore still gets a code above
    // the bare million.
    EXPECT_EQ(catalog::encodeShiftProfileCarOrdinal(GameId::projectMotorRacing, 0), 1'000'001);
}

TEST(CarPicker, SearchIsTrimmedAndCaseBlind) {
    const auto all = carPickerRows(GameId::forzaMotorsport, "");
    // The blanks around the text and its upper case must both be ignored, so this has to match the
    // same cars as "gt3".
    const auto found = carPickerRows(GameId::forzaMotorsport, "  GT3 ");
    ASSERT_GT(found.size(), 1u);
    EXPECT_LT(found.size(), all.size());
    // The general row stays in front whatever the search text is, so the user can always go back
    // to it.
    EXPECT_TRUE(found.front().general);
    // Counts the matches independently of the picker's own filter. It starts at index 1 because
    // the general row is not a car.
    std::size_t expected = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::string lower = all[i].label;
        for (auto& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        expected += lower.find("gt3") != std::string::npos ? 1 : 0;
    }
    // Takes the general row off before comparing, since the count above left it out.
    EXPECT_EQ(found.size() - 1, expected);
    // A search without a match leaves just the general row, not an empty list.
    EXPECT_EQ(carPickerRows(GameId::forzaMotorsport, "no such car at all").size(), 1u);
}

} // namespace
} // namespace halvex::shell

/*
 * Checks the texts, colours, sizes and flags that SessionLabels gives for cars, tracks, classes
 * and session types, and the country table behind the flags. Much of it concerns fallbacks: an
 * unknown ordinal, class, country or session type must still give a defined answer. The Labels
 * fixture attaches a recording crash reporter, so a test can also tell whether a fallback was
 * reported. Tests that need texts install their own lookup first.
 */
#include "app/widgets/country_codes.h"
#include "app/widgets/session_labels.h"
#include "catalog/display_tables.h"
#include "catalog/lmu_tracks_table.h"
#include "catalog/pmr_track_registry.h"
#include "support/recording_crash_reporter.h"

#include <map>
#include <set>
#include <string>

#include <QFile>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::GameId;
using model::SessionType;

// SessionLabels takes games and session types as plain ints, so the tests convert their enum
// values here and in session().
int game(GameId id) {
    return static_cast<int>(id);
}

int session(SessionType type) {
    return static_cast<int>(type);
}

// Each test gets a new fixture and so an empty reporter, which lets the tests compare exact report
// counts.
class Labels : public ::testing::Test {
protected:
    Labels()
        : labels(nullptr) {
        labels.setCrashReporter(reporter);
    }

    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    SessionLabels labels;
};

struct CarCase {
    const char* what;
    GameId game;
    qint64 ordinal;
    const char* reported;
    const char* expected;
};

// The known Forza car ignores the reported name "700", and so does the unknown one, which shows
// its ordinal. The PMR and LMU rows use the reported name once trimmed, and fall back to the
// ordinal when nothing is left of it. The value 42 is cast on purpose to reach the path for an
// index that matches no game.
TEST_F(Labels, CarNamesWithTheirFallbacks) {
    const CarCase cases[] = {
        {"Forza Motorsport car", GameId::forzaMotorsport, 3112, "700",
         "2017 Ferrari #25 Corse Clienti 488 Challenge"},
        {"unknown Forza ordinal", GameId::forzaMotorsport, 987654321, "700", "Unknown #987654321"},
        {"F1 team", GameId::f125, 1, "", "Ferrari"},
        {"unknown F1 team", GameId::f125, 250, "", "Unknown #250"},
        {"PMR shows the reported name trimmed", GameId::projectMotorRacing, 12, "  Porsche 911 GT3 R ",
         "Porsche 911 GT3 R"},
        {"PMR with a blank name", GameId::projectMotorRacing, 12, "   ", "Unknown #12"},
        {"LMU ordinal missing from the registry", GameId::lmu, 987654, " GT3 Car ", "GT3 Car"},
        {"LMU without any name", GameId::lmu, 987654, "", "Unknown #987654"},
        {"game index outside the enumeration reads as Forza Motorsport", static_cast<GameId>(42), 3112, "",
         "2017 Ferrari #25 Corse Clienti 488 Challenge"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(labels.carName(c.ordinal, c.reported, game(c.game)).toStdString(), c.expected) << c.what;
    }
}

TEST_F(Labels, BadgeShowsTheIndexForForzaMotorsportOnly) {
    EXPECT_TRUE(labels.showsPerformanceIndex(game(GameId::forzaMotorsport)));
    for (auto other : {GameId::forzaHorizon5, GameId::f125, GameId::projectMotorRacing, GameId::lmu}) {
        EXPECT_FALSE(labels.showsPerformanceIndex(game(other)));
    }
}

// rgba() packs alpha first, so the leading FF in each expected value means opaque. The two labels
// without an exact match must share one fallback colour.
TEST_F(Labels, ClassColoursWithClassEAsFallback) {
    EXPECT_EQ(labels.classColor("GT3").rgba(), 0xFF0090FFu);
    EXPECT_EQ(labels.classColor("gt3").rgba(), 0xFFC7368Eu) << "labels match exactly";
    EXPECT_EQ(labels.classColor("Hypercar?").rgba(), 0xFFC7368Eu);
}

// At scale 0.7 the expected values are 0.7 times 22, 15, 20, 2 and 8. They are compared with a
// tolerance because 0.7 has no exact binary form.
TEST_F(Labels, SizesScaleTogether) {
    const auto m = labels.carLabelMetrics(0.7);
    EXPECT_NEAR(m.badgeHeight, 15.4, 1e-9);
    EXPECT_NEAR(m.classFontSize, 10.5, 1e-9);
    EXPECT_NEAR(m.nameFontSize, 14, 1e-9);
    EXPECT_NEAR(m.badgeBorder, 1.4, 1e-9);
    EXPECT_NEAR(m.gap, 5.6, 1e-9);
}

// The limit of 600 belongs to the large side: 600 gives 0.9 and 599 gives 1.0. The exported flag
// overrides the size, so the loop tries sides below, at and above the limit.
TEST_F(Labels, BadgeLineHeightIsTightOnLargeScreensUnlessExported) {
    EXPECT_DOUBLE_EQ(labels.badgeLineHeight(false, 1080), 0.9);
    EXPECT_DOUBLE_EQ(labels.badgeLineHeight(false, 600), 0.9);
    EXPECT_DOUBLE_EQ(labels.badgeLineHeight(false, 599), 1.0);
    for (double side : {400.0, 600.0, 2160.0}) {
        EXPECT_DOUBLE_EQ(labels.badgeLineHeight(true, side), 1.0) << side;
    }
}

TEST_F(Labels, TrackNamesAndCountries) {
    // Only track540 has a text here; other keys come back unchanged, so a name that wrongly went
    // through the lookup would show up as its key.
    labels.setTextLookup([](std::string_view key, std::initializer_list<model::TextParam>) {
        return key == "track540" ? std::string("Mount Panorama Circuit") : std::string(key);
    });
    EXPECT_EQ(labels.trackName(540, game(GameId::forzaMotorsport)).toStdString(), "Mount Panorama Circuit");
    EXPECT_EQ(labels.trackCountryCode(540, game(GameId::forzaMotorsport)).toStdString(), "AUS");
    EXPECT_EQ(labels.trackName(4, game(GameId::f125)).toStdString(), "Circuit de Barcelona-Catalunya");
    EXPECT_EQ(labels.trackName(77777, game(GameId::forzaMotorsport)).toStdString(), "Unknown #77777");
    // An unknown track still gets a country, USA, although its name shows only the ordinal.
    EXPECT_EQ(labels.trackCountryCode(77777, game(GameId::forzaMotorsport)).toStdString(), "USA");
    EXPECT_EQ(labels.trackName(77777, game(GameId::lmu)).toStdString(), "Unknown #77777");
}

TEST_F(Labels, FlagsByAlpha3OrAlpha2InAnyCase) {
    // Covers both code lengths, both cases and surrounding blanks, which must all lead to the
    // lower-case two-letter file name.
    const std::map<QString, QString> cases{
        {"GBR", "gb"}, {"gb", "gb"}, {"jpn", "jp"}, {" DEU ", "de"}, {"USA", "us"},
    };
    for (const auto& [code, file] : cases) {
        EXPECT_EQ(labels.flagSource(code).toString(), "qrc:/halvex/qml/Halvex/Widgets/flags/" + file + ".svg")
            << code.toStdString();
    }
    // An unknown code or one of the wrong length must give an empty URL rather than a path built
    // from the bad text.
    for (const QString code : {"XYZ", "", "U", "USAA"}) {
        EXPECT_TRUE(labels.flagSource(code).isEmpty()) << code.toStdString();
    }
}

// Collects the codes of the four track catalogues in a set, so each code is checked once however
// many tracks share it.
TEST(CountryCodes, EveryCatalogueTrackCountryHasAShippedFlag) {
    SessionLabels labels(nullptr);
    std::set<std::string> codes;
    for (const auto& track : catalog::forzaTracks()) {
        codes.emplace(track.countryCode);
    }
    for (const auto& track : catalog::f1Tracks()) {
        codes.emplace(track.countryCode);
    }
    for (const auto& track : catalog::lmuTrackRows()) {
        codes.emplace(track.countryCode);
    }
    // The PMR registry is probed by ordinal from 0 to 999; ordinals without a track give null and
    // are skipped.
    for (std::int64_t ordinal = 0; ordinal < 1000; ++ordinal) {
        if (const auto* track = catalog::PmrTrackOrdinalRegistry::resolveByOrdinal(ordinal)) {
            codes.emplace(track->countryCode);
        }
    }
    // Without this the loop below would pass on an empty or nearly empty catalogue.
    ASSERT_GT(codes.size(), 10u);
    for (const auto& code : codes) {
        EXPECT_FALSE(labels.flagSource(QString::fromStdString(code)).isEmpty()) << code;
    }
}

TEST(CountryCodes, EachCodeNamesOneCountry) {
    // Two- and three-letter codes can share one set because their lengths keep them apart.
    // insert().second is false for a code already seen, which exposes a duplicate.
    std::set<std::string_view> seen;
    for (const auto& country : countryCodes()) {
        EXPECT_TRUE(seen.insert(country.alpha2).second) << country.alpha2;
        EXPECT_TRUE(seen.insert(country.alpha3).second) << country.alpha3;
    }
    EXPECT_EQ(countryCodes().size(), 249u);
    // Stops the test before the next line dereferences an empty match.
    ASSERT_TRUE(matchCountry("nor"));
    EXPECT_EQ(matchCountry("nor")->alpha2, "NO");
}

TEST_F(Labels, SessionTypeChipTable) {
    const std::map<std::string, std::string> english{
        {"selectSessionTypeRace", "Race"},
        {"selectSessionTypeSprint", "Sprint"},
        {"selectSessionTypePractice", "Practice"},
        {"selectSessionTypeQualy", "Qualifying"},
        {"selectSessionTypeTimeTrial", "Time Trial"},
        {"selectSessionTypeAiRace", "AI Race"},
    };
    // The lookup holds `english` by reference, so labels must not be asked for texts once this
    // test body has ended. A missing key returns itself, which would then fail the chip
    // comparison.
    labels.setTextLookup([&english](std::string_view key, std::initializer_list<model::TextParam>) {
        const auto it = english.find(std::string(key));
        return it != english.end() ? it->second : std::string(key);
    });
    struct Row {
        SessionType type;
        const char* key;
        const char* chip;
        unsigned int color;
    };
    const Row rows[] = {
        {SessionType::race, "selectSessionTypeRace", "RACE", 0xFF52B788},
        {SessionType::sprint, "selectSessionTypeSprint", "SPRINT", 0xFFFB5607},
        {SessionType::practice, "selectSessionTypePractice", "PRACTICE", 0xFF0096C7},
        {SessionType::qualy, "selectSessionTypeQualy", "QUALIFYING", 0xFF8338EC},
        {SessionType::timeTrial, "selectSessionTypeTimeTrial", "TIME TRIAL", 0xFFD00000},
        {SessionType::aiRace, "selectSessionTypeAiRace", "AI RACE", 0xFF008B8B},
    };
    // Follows each type through its key, its English text and the upper-case chip: qualy gives
    // selectSessionTypeQualy, then "Qualifying", then "QUALIFYING".
    for (const auto& row : rows) {
        EXPECT_EQ(sessionTypeKey(row.type), row.key);
        EXPECT_EQ(labels.sessionTypeChipText(session(row.type)).toStdString(), row.chip);
        EXPECT_EQ(labels.sessionTypeColor(session(row.type)).rgba(), row.color) << row.key;
    }
    // No reports means that none of the six types went through the reported fallback.
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(Labels, UnknownSessionTypeIsReportedWithAnEmptyNameAndTheFallbackColour) {
    EXPECT_TRUE(labels.sessionTypeName(9).isEmpty());
    EXPECT_EQ(labels.sessionTypeColor(-1).rgba(), 0xFF2E2A2Au);
    // One report for each call above: the name of 9 and the colour of -1.
    EXPECT_EQ(reporter->exceptions().size(), 2u);
}

// An exception from the lookup must not reach the caller: the name comes back empty and the
// exception's message goes to the reporter. The size is asserted first because the next line reads
// element 0.
TEST_F(Labels, FailingTextLookupIsReportedAndGivesAnEmptyName) {
    labels.setTextLookup([](std::string_view, std::initializer_list<model::TextParam>) -> std::string {
        throw std::runtime_error("table not loaded");
    });
    EXPECT_TRUE(labels.sessionTypeName(session(SessionType::race)).isEmpty());
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "table not loaded");
}

} // namespace
} // namespace halvex::app

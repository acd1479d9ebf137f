/*
 * Checks the static table that gives each channel its name, unit and storage type, and the set
 * type that holds channels. The table tests walk all the rows, so a new channel is covered without
 * a change here, while units are spot-checked against literal values. The clock test goes further
 * and builds a one-row lap series to see which column each channel lands in.
 */
#include "series/channel_table.h"
#include "series/lap_series.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::series {
namespace {

TEST(ChannelTable, EveryRowHasItsOwnNameAndFindsItsChannel) {
    const auto specs = channelSpecs();
    ASSERT_EQ(specs.size(), kChannelCount);
    std::set<std::string> names;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const auto& spec = specs[i];
        SCOPED_TRACE(std::string(spec.name));
        // A channel's index is its row position, so the order of the rows must follow the channel
        // ids.
        EXPECT_EQ(channelIndex(spec.id), i);
        EXPECT_TRUE(names.insert(std::string(spec.name)).second);
        EXPECT_FALSE(spec.labelKey.empty());
        EXPECT_EQ(findChannel(spec.name), spec.id);
        // Comparing addresses shows that the lookup returns the table row itself, not a copy with
        // equal fields.
        EXPECT_EQ(&channelSpec(spec.id), &spec);
    }
    EXPECT_EQ(findChannel("noSuchChannel"), std::nullopt);
}

TEST(ChannelTable, UnitsAreTheSameForEveryGame) {
    const struct {
        Channel channel;
        Unit unit;
        const char* symbol;
    } cases[] = {
        {Channel::speed, Unit::metrePerSecond, "m/s"},
        {Channel::distance, Unit::metre, "m"},
        {Channel::tyreTempFL, Unit::celsius, "°C"},
        {Channel::brakeTempRR, Unit::celsius, "°C"},
        {Channel::throttle, Unit::fraction, "1"},
        {Channel::tyreWearRL, Unit::fraction, "1"},
        {Channel::power, Unit::watt, "W"},
        {Channel::torque, Unit::newtonMetre, "N·m"},
        {Channel::accelerationLateral, Unit::metrePerSecondSquared, "m/s²"},
        {Channel::tyrePressureFL, Unit::pascal, "Pa"},
        {Channel::lapTime, Unit::second, "s"},
        {Channel::boost, Unit::pascal, "Pa"},
        {Channel::yaw, Unit::radian, "rad"},
        {Channel::wheelSpeedFL, Unit::radianPerSecond, "rad/s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(channelSpec(c.channel).unit, c.unit) << channelSpec(c.channel).name;
        EXPECT_EQ(unitSymbol(c.unit), c.symbol);
    }
}

// The raw clocks are the only columns of doubles.
TEST(ChannelTable, ClocksAreColumnsOfDoubles) {
    // One row is enough: every channel gets the same value in it, so each column should hold
    // exactly one element or none.
    LapSeries::Builder builder(model::GameId::f125, ChannelSet::all());
    builder.addRow(SampleSource::f1, 1.0, 2.0);
    for (const auto& spec : channelSpecs()) {
        builder.set(spec.id, 1234567.125);
    }
    const auto series = std::move(builder).finish();
    std::set<Channel> clocks;
    for (const auto& spec : channelSpecs()) {
        SCOPED_TRACE(std::string(spec.name));
        // The flag decides which branch checks the row, so the loop alone would accept a wrongly
        // flagged channel. Collecting the clocks and comparing them with a fixed set afterwards
        // catches that.
        if (spec.isClock()) {
            clocks.insert(spec.id);
            ASSERT_EQ(series->clockColumn(spec.id).size(), 1u);
            EXPECT_TRUE(series->column(spec.id).empty());
            EXPECT_EQ(series->value(spec.id, 0), 1234567.125); // kept whole
        } else {
            ASSERT_EQ(series->column(spec.id).size(), 1u);
            EXPECT_EQ(series->value(spec.id, 0), static_cast<double>(1234567.125f));
        }
    }
    EXPECT_EQ(clocks, (std::set<Channel>{Channel::lapTime, Channel::sessionTime, Channel::timestamp}));
}

TEST(ChannelTable, ASetOfChannels) {
    ChannelSet set{Channel::speed, Channel::gear};
    EXPECT_TRUE(set.contains(Channel::speed));
    EXPECT_FALSE(set.contains(Channel::brake));
    // Both calls chain on the same set: {speed, gear} becomes {speed, gear, brake}, then {gear,
    // brake}.
    set.add(Channel::brake).remove(Channel::speed);
    EXPECT_EQ(set, (ChannelSet{Channel::gear, Channel::brake}));
    EXPECT_EQ(ChannelSet::all().size(), kChannelCount);
    EXPECT_TRUE(ChannelSet{}.empty());
}

} // namespace
} // namespace halvex::series

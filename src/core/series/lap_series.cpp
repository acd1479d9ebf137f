/*
 * Builds a lap's columns row by row and reads single values back. The builder's constructor
 * chooses the columns to fill, addRow then lengthens both axes and every kept column by one entry,
 * and set overwrites that newest entry. This keeps all columns the same length, so one row index
 * fits them all.
 */
#include "series/lap_series.h"

#include <utility>

namespace halvex::series {

namespace {

constexpr float kNoFloat = std::numeric_limits<float>::quiet_NaN();
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

double LapSeries::value(Channel channel, std::size_t row) const {
    const std::size_t i = channelIndex(channel);
    // A channel fills either its float or its clock column, so the size test also finds the right
    // one; a skipped channel has both empty and falls through to NaN.
    if (row < floats_[i].size()) {
        return floats_[i][row];
    }
    if (row < clocks_[i].size()) {
        return clocks_[i][row];
    }
    return kNoValue;
}

// Uses new because the LapSeries constructor is private and std::make_shared could not reach it.
LapSeries::Builder::Builder(model::GameId game, ChannelSet channels, std::size_t expectedRows)
    : series_(new LapSeries(game, channels)) {
    series_->time_.reserve(expectedRows);
    series_->distance_.reserve(expectedRows);
    series_->sources_.reserve(expectedRows);
    series_->packets_.reserve(expectedRows);
    for (const auto& spec : channelSpecs()) {
        if (!channels.contains(spec.id)) {
            continue;
        }
        const auto index = static_cast<std::uint8_t>(channelIndex(spec.id));
        if (spec.isClock()) {
            clockColumns_.push_back(index);
            series_->clocks_[index].reserve(expectedRows);
        } else {
            floatColumns_.push_back(index);
            series_->floats_[index].reserve(expectedRows);
        }
    }
}

void LapSeries::Builder::addRow(SampleSource source, double time, double distance) {
    series_->time_.push_back(time);
    series_->distance_.push_back(distance);
    series_->sources_.push_back(source);
    // The size is read before the push, so without atPacket the third row gets packet 2. A set
    // packet number stays in force for later rows until atPacket changes it.
    series_->packets_.push_back(packet_.value_or(static_cast<std::uint32_t>(series_->packets_.size())));
    for (const std::uint8_t i : floatColumns_) {
        series_->floats_[i].push_back(kNoFloat);
    }
    for (const std::uint8_t i : clockColumns_) {
        series_->clocks_[i].push_back(kNoValue);
    }
}

void LapSeries::Builder::countLmuCompounds(std::string frontName, std::string rearName,
                                           std::int64_t frontIndex, std::int64_t rearIndex) {
    auto& records = series_->lmuCompounds_;
    if (!records.empty()) {
        // Only the newest record is compared, so compounds going A, B, A give three records.
        auto& last = records.back();
        if (last.frontName == frontName && last.rearName == rearName && last.frontIndex == frontIndex &&
            last.rearIndex == rearIndex) {
            ++last.rows;
            return;
        }
    }
    // Expects addRow to have run for this row: after five rows the stamp is 4, the number of rows
    // before it. The zero case keeps the unsigned subtraction from wrapping.
    const std::size_t row = rows() == 0 ? 0 : rows() - 1;
    records.push_back(LmuCompoundRecord{.at = {.row = row, .time = lastTime(), .distance = lastDistance()},
                                        .frontName = std::move(frontName),
                                        .rearName = std::move(rearName),
                                        .frontIndex = frontIndex,
                                        .rearIndex = rearIndex,
                                        .rows = 1});
}

// Moving the pointer out leaves the builder's own one null, so no other builder method may be
// called afterwards.
std::shared_ptr<const LapSeries> LapSeries::Builder::finish() && {
    return std::move(series_);
}

} // namespace halvex::series

/*
 * Builds the picker's rows in two passes over the same laps. The constructor classifies them
 * without packets, then starts a job for the first packets; when that succeeds, each packet goes
 * into its lap and classify runs again. Row i of picker_ and rows_ stands for laps_[i], and a tap
 * relies on that order. Closing cancels the job and makes later taps return false.
 */
#include "app/comparison/laps_to_compare_presenter.h"

#include "model/required.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace halvex::app {

namespace {

QColor colour(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

QColor deltaColour(analysis::LapDeltaTone tone) {
    switch (tone) {
    case analysis::LapDeltaTone::slower:
        return colour(LapsToComparePresenter::kRed);
    case analysis::LapDeltaTone::littleFaster:
        return colour(LapsToComparePresenter::kAmber);
    case analysis::LapDeltaTone::faster:
        return colour(LapsToComparePresenter::kGreen);
    case analysis::LapDeltaTone::same:
        break;
    }
    // Reached by a lap with the same time; with no default case, a tone outside the enum would
    // also end up grey.
    return colour(LapsToComparePresenter::kGrey);
}

} // namespace

LapsToComparePresenter::LapsToComparePresenter(Dependencies dependencies, std::vector<model::FMLap> laps,
                                               model::FMLap currentLap, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , laps_(std::move(laps))
    , currentLap_(std::move(currentLap))
    , job_(model::required(deps_.runner, "LapsToComparePresenter", "the analysis runner")) {
    model::required(deps_.reporter.get(), "LapsToComparePresenter", "the crash reporter");
    // The rows are listed without packets: a copy of what the picker was
    // given, the first packets read below.
    for (auto& lap : laps_) {
        lap.data = {};
    }
    classify();
    readFirstPackets();
}

LapsToComparePresenter::~LapsToComparePresenter() {
    close();
}

void LapsToComparePresenter::classify() {
    // Replaces the earlier result as a whole, so it can run again once laps_ holds packets.
    picker_ = analysis::lapPickerRows(laps_, currentLap_, deps_.refuel);
    rows_.clear();
    for (const auto& row : picker_.rows) {
        rows_.append(QVariantMap{
            {QStringLiteral("lapNumber"), static_cast<qint64>(row.lapNumber)},
            {QStringLiteral("time"), QString::fromStdString(row.time)},
            {QStringLiteral("timeColor"), colour(row.excluded ? kAmber : kWhite)},
            {QStringLiteral("delta"), QString::fromStdString(row.delta)},
            {QStringLiteral("deltaColor"), deltaColour(row.deltaTone)},
            {QStringLiteral("best"), row.best},
            {QStringLiteral("current"), row.current},
            {QStringLiteral("tappable"), row.tappable},
        });
    }
    emit rowsChanged();
}

void LapsToComparePresenter::readFirstPackets() {
    if (!deps_.firstPackets || laps_.empty()) {
        return;
    }
    std::vector<model::ObjectId> ids;
    ids.reserve(laps_.size());
    for (const auto& lap : laps_) {
        ids.push_back(lap.id);
    }
    using Packets = std::vector<std::optional<std::vector<std::uint8_t>>>;
    // The ids are moved into the job and the read function is copied, so the runner's thread
    // touches no member; the two callbacks below work on the presenter itself.
    job_.start<Packets>(
        [read = deps_.firstPackets,
         ids = std::move(ids)](const AnalysisJob::Context& context) -> std::optional<Packets> {
            if (context.stopRequested()) {
                return std::nullopt;
            }
            return read(ids);
        },
        [this](Packets packets) {
            // Matched by position and bounded by the shorter list; a lap whose entry is empty
            // keeps no packets.
            for (std::size_t i = 0; i < laps_.size() && i < packets.size(); ++i) {
                if (packets[i]) {
                    laps_[i].data.append(*packets[i]);
                }
            }
            classify();
            emit marksRead();
        },
        [this](std::exception_ptr error) {
            deps_.reporter->captureException(std::move(error));
            // The rows are unchanged, but marksPending shares this signal and has to be read
            // again.
            emit rowsChanged();
            emit marksRead();
        });
    emit rowsChanged();
}

bool LapsToComparePresenter::tap(int row) {
    // The negative check comes before the cast, which would turn -1 into a huge index.
    if (closed_ || row < 0 || static_cast<std::size_t>(row) >= picker_.rows.size() ||
        !picker_.rows[static_cast<std::size_t>(row)].tappable) {
        return false;
    }
    model::FMLap lap2 = laps_[static_cast<std::size_t>(row)];
    lap2.data = {}; // the comparison reads it whole
    // Both laps and the opener are copied to locals before closeRequested, because a slot may
    // close or destroy this presenter; nothing after the signal reads a member.
    const model::FMLap lap1 = currentLap_;
    const auto open = deps_.openComparison;
    emit closeRequested();
    if (open) {
        open(lap1, lap2);
    }
    return true;
}

void LapsToComparePresenter::dismiss() {
    if (!closed_) {
        emit closeRequested();
    }
}

void LapsToComparePresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    job_.cancel();
}

} // namespace halvex::app

#pragma once

// The comparison's lap picker ("lapsToCompare"): the laps of one session in
// their order, for the user to pick the lap to compare the current lap with
// (analysis/lap_picker.h: the marks, the best clean lap, each row's
// difference to the row above, the lock on the current lap).
//
// The rows show at once, marked by the laps' types and tyre wear. The refuel
// test needs each lap's first packet: one job on the analysis runner reads
// them (the first entry of each lap's packets alone, never the whole list)
// and the marks follow when it ends; a failed read leaves the first marks
// and goes to the crash reporter. A tap on a row that can be tapped asks the
// page to close and opens the comparison with the current lap as lap 1.
// UI thread only.

#include "analysis/lap_picker.h"
#include "app/analysis/analysis_runner.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/object_id.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QVariantList>

namespace halvex::app {

class LapsToComparePresenter : public QObject {
    Q_OBJECT
    // {lapNumber, time, timeColor, delta, deltaColor, best, current,
    // tappable}, one per lap in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The first packets are still being read: the pit marks may change.
    Q_PROPERTY(bool marksPending READ marksPending NOTIFY rowsChanged)

public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    static constexpr std::uint32_t kGrey = 0xFFC4C4C4;
    static constexpr std::uint32_t kGreen = 0xFF00FF15;
    static constexpr std::uint32_t kAmber = 0xFFF5A40D;
    static constexpr std::uint32_t kRed = 0xFFF9172B;

    // Runs on the runner's thread: the first packet of each lap (none for a
    // lap without packets or gone). Throws when the store cannot be read.
    using FirstPackets = std::function<std::vector<std::optional<std::vector<std::uint8_t>>>(
        const std::vector<model::ObjectId>& laps)>;

    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // None: the first packets are never read (the marks stay the first).
        FirstPackets firstPackets{};
        // The fuel test of two first packets; none: none.
        analysis::PickerRefuelTest refuel{};
        // Opens the comparison of lap 1 with lap 2; none: nothing opens.
        std::function<void(const model::FMLap& lap1, const model::FMLap& lap2)> openComparison{};
    };

    LapsToComparePresenter(Dependencies dependencies, std::vector<model::FMLap> laps, model::FMLap currentLap,
                           QObject* parent = nullptr);
    ~LapsToComparePresenter() override;

    QVariantList rows() const { return rows_; }
    bool marksPending() const { return job_.running(); }
    const analysis::LapPickerRows& picker() const { return picker_; }

    // A row's tap: false when the row cannot be tapped (the current lap, a
    // lap of another game, no such row).
    Q_INVOKABLE bool tap(int row);
    // The close button.
    Q_INVOKABLE void dismiss();
    // The page goes: the read stops, nothing opens.
    void close();

signals:
    void rowsChanged();
    void closeRequested();
    // The first packets' read ended (its marks shown, or failed).
    void marksRead();

private:
    void classify();
    void readFirstPackets();

    Dependencies deps_;
    std::vector<model::FMLap> laps_;
    model::FMLap currentLap_;
    AnalysisJob job_;
    analysis::LapPickerRows picker_;
    QVariantList rows_;
    bool closed_ = false;
};

} // namespace halvex::app

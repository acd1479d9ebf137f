#pragma once

// The lap picker as the home shell hosts it (route "lapsToCompare", a modal
// screen): a screen that hands it laps (the lap insights menu, the sessions
// list in its compare mode) offers them first, then asks the shell for the
// route; the picker's page makes its presenter over the laps offered last
// (newPicker), and keeps it until the page goes. The presenter's tap opens
// the comparison through the comparison's screen object, found by its route
// when asked. Main thread only.

#include "analysis/lap_picker.h"
#include "app/analysis/analysis_runner.h"
#include "app/analysis/lap_picker_opener.h"
#include "app/comparison/laps_to_compare_presenter.h"
#include "app/screens/page_objects.h"
#include "model/crash_reporter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

namespace halvex::app {

class LapsToCompareDestination : public QObject, public LapPickerOpener {
    Q_OBJECT

public:
    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // The first-packet read of the store open when a picker is made;
        // none: never read.
        std::function<LapsToComparePresenter::FirstPackets()> firstPackets{};
        analysis::PickerRefuelTest refuel{};
        // Opens the comparison; none: nothing opens.
        std::function<void(const model::FMLap& lap1, const model::FMLap& lap2)> openComparison{};
    };

    explicit LapsToCompareDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~LapsToCompareDestination() override;

    void offerLaps(std::vector<model::FMLap> laps, model::FMLap currentLap) override;

    // The presenter of the laps offered last, kept until `owner` goes; the
    // rows are empty when nothing was offered.
    Q_INVOKABLE QObject* newPicker(QObject* owner);

    void close();

private:
    struct Offer {
        std::vector<model::FMLap> laps;
        model::FMLap currentLap;
    };

    Dependencies deps_;
    std::optional<Offer> offer_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app

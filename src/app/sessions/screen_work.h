#pragma once

// The long work a library screen started, as the screen shows it: a
// transfer file built or imported (library/session_transfers.h) and a
// workbook written (csv_export_service.h) report their share done here, and
// the screen shows it while the work runs (`working`, `progress` in whole
// percents, so that the page redraws at most a hundred times). stop() ends
// what the screen started when it goes: the transfers' build or import
// before it commits, the workbook before it is in place; neither shows
// anything afterwards. UI thread only.

#include "app/sessions/csv_export_service.h"
#include "library/session_transfers.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace halvex::app {

class ScreenWork {
public:
    // `changed` is told when `working` or `progress` changed.
    explicit ScreenWork(std::function<void()> changed);
    ~ScreenWork();
    ScreenWork(const ScreenWork&) = delete;
    ScreenWork& operator=(const ScreenWork&) = delete;

    // What a transfer this screen starts is given: the screen's stop and
    // where its progress goes.
    library::TransferCall transferCall();
    // The workbooks `service` writes for this screen.
    void follow(CsvExportService& service);

    bool working() const { return transfer_.has_value() || workbook_.has_value(); }
    // The share done, 0 to 1, of the transfer under way, else of the
    // workbook; 0 when nothing runs.
    double progress() const;

    void stop();

private:
    void set(std::optional<int>& slot, std::optional<double> share);

    std::function<void()> changed_;
    std::stop_source stop_;
    CsvExportService* service_ = nullptr;
    std::optional<int> transfer_; // percent
    std::optional<int> workbook_; // percent
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace halvex::app

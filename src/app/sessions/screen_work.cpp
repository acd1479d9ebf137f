/*
 * Keeps two optional whole percents, one fed by the progress callback handed to a transfer and one
 * by the observer set on the followed service, and calls the change callback when a stored percent
 * differs. Both callbacks hold a weak reference to a token that stop() drops first, so a late
 * report changes nothing. Stopping is final: a second stop() returns at once.
 */
#include "app/sessions/screen_work.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::app {

ScreenWork::ScreenWork(std::function<void()> changed)
    : changed_(std::move(changed)) {}

ScreenWork::~ScreenWork() {
    changed_ = nullptr; // its screen is going
    stop();
}

library::TransferCall ScreenWork::transferCall() {
    return {.stop = stop_.get_token(),
            .progress = [this, alive = std::weak_ptr<int>(alive_)](std::optional<double> share) {
                if (alive.lock()) {
                    set(transfer_, share);
                }
            }};
}

void ScreenWork::follow(CsvExportService& service) {
    service_ = &service;
    service.setProgressObserver([this, alive = std::weak_ptr<int>(alive_)](std::optional<double> share) {
        if (alive.lock()) {
            set(workbook_, share);
        }
    });
}

double ScreenWork::progress() const {
    const auto& shown = transfer_ ? transfer_ : workbook_;
    return shown ? *shown / 100.0 : 0.0;
}

void ScreenWork::set(std::optional<int>& slot, std::optional<double> share) {
    std::optional<int> percent;
    if (share) {
        percent = static_cast<int>(std::clamp(std::lround(*share * 100.0), 0L, 100L));
    }
    // Comparing after rounding drops reports that land on the same percent: 0.421 and 0.424 both
    // give 42.
    if (slot == percent) {
        return;
    }
    slot = percent;
    if (changed_) {
        changed_();
    }
}

void ScreenWork::stop() {
    if (!alive_) {
        return;
    }
    // Nothing of the work shows after this.
    alive_.reset();
    stop_.request_stop();
    if (service_ != nullptr) {
        service_->setProgressObserver({});
        service_->cancel();
        service_ = nullptr;
    }
    // Read before the two resets, since working() is false after them.
    const bool was = working();
    transfer_.reset();
    workbook_.reset();
    if (was && changed_) {
        changed_();
    }
}

} // namespace halvex::app

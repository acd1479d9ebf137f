#pragma once

// The backup before an update, over the user's backups: the automatic backup
// written at once, whatever the setting, and checked before it took the
// place of the last one (library/backups.h). Verified only then; without an
// open database (no backups) never, so the update card offers nothing.

#include "app/home/home_ports.h"
#include "library/backups.h"

#include <functional>
#include <utility>

namespace halvex::app {

class StoreUpdateBackup final : public UpdateBackupPort {
public:
    explicit StoreUpdateBackup(std::function<library::Backups*()> backups)
        : backups_(std::move(backups)) {}

    void forceVerifiedBackup(std::function<void(bool verified)> done) override {
        library::Backups* backups = backups_ ? backups_() : nullptr;
        if (backups == nullptr) {
            if (done) {
                done(false);
            }
            return;
        }
        backups->forceAutoBackup([done = std::move(done)](bool written) {
            if (done) {
                done(written);
            }
        });
    }

private:
    std::function<library::Backups*()> backups_;
};

} // namespace halvex::app

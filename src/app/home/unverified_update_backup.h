#pragma once

// The backup before an update while the program has no backup writer: it
// never reports a verified backup, so the update card never offers an
// update it could not protect the user's data for.

#include "app/home/home_ports.h"

namespace halvex::app {

class UnverifiedUpdateBackup final : public UpdateBackupPort {
public:
    void forceVerifiedBackup(std::function<void(bool verified)> done) override {
        if (done) {
            done(false);
        }
    }
};

} // namespace halvex::app

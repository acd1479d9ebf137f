#include "app/platform/update_installer.h"

#include <stdexcept>

namespace halvex::platform {
namespace {

class UnavailableInstaller final : public UpdateInstaller {
public:
    bool canInstall() const override { return false; }
    void applyAndRestart(const std::filesystem::path&) override {
        throw std::runtime_error("installing updates is not available on this platform");
    }
};

} // namespace

std::unique_ptr<UpdateInstaller> systemUpdateInstaller() {
    return std::make_unique<UnavailableInstaller>();
}

} // namespace halvex::platform

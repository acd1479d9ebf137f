#pragma once

// The share sheet of a desktop without one: the file's folder opens in the
// file manager, so the user takes the file from there.

#include "app/files/file_pickers.h"

namespace halvex::app {

class DesktopShareSheet final : public ShareSheet {
public:
    void shareFile(const std::filesystem::path& file, const QString& mimeType,
                   std::function<void(bool shared)> done) override;
};

} // namespace halvex::app

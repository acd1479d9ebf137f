#pragma once

// The standard folders the database location depends on. The program fills
// them from the platform's standard paths; tests point them at temporary folders.

#include <filesystem>
#include <optional>
#include <utility>

namespace halvex::store {

class FolderProvider {
public:
    virtual ~FolderProvider() = default;

    // Nothing when the platform cannot tell the folder.
    virtual std::optional<std::filesystem::path> applicationSupport() const = 0;
    virtual std::optional<std::filesystem::path> documents() const = 0;
    virtual std::optional<std::filesystem::path> executableFolder() const = 0;
    virtual std::optional<std::filesystem::path> workingFolder() const = 0;
};

struct FixedFolders final : FolderProvider {
    std::optional<std::filesystem::path> applicationSupportFolder;
    std::optional<std::filesystem::path> documentsFolder;
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> working;

    std::optional<std::filesystem::path> applicationSupport() const override {
        return applicationSupportFolder;
    }
    std::optional<std::filesystem::path> documents() const override { return documentsFolder; }
    std::optional<std::filesystem::path> executableFolder() const override { return executable; }
    std::optional<std::filesystem::path> workingFolder() const override { return working; }
};

} // namespace halvex::store

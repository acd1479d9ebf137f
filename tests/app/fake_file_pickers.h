#pragma once

// Pickers and a share sheet that answer what the test says: each records
// what it was asked, and answers at once with the prepared choice, or later
// when the test calls answer() (holdAnswers).

#include "app/files/file_pickers.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace halvex::app::testing {

class FakeFilePicker final : public FilePicker {
public:
    void pickFile(const QString& title, bool withReadStream,
                  std::function<void(std::optional<PickedFile>)> picked) override {
        titles.push_back(title);
        streamsAsked.push_back(withReadStream);
        picked(choice);
    }
    std::optional<PickedFile> choice; // none: the user cancels
    std::vector<QString> titles;
    std::vector<bool> streamsAsked;
};

class FakeFolderPicker final : public FolderPicker {
public:
    void pickFolder(const QString& title,
                    std::function<void(std::optional<std::filesystem::path>)> picked) override {
        titles.push_back(title);
        picked(choice);
    }
    std::optional<std::filesystem::path> choice; // none: the user cancels
    std::vector<QString> titles;
};

class FakeSaveFilePicker final : public SaveFilePicker {
public:
    void pickSaveFile(const SaveFileRequest& request,
                      std::function<void(std::optional<std::filesystem::path>)> picked) override {
        requests.push_back(request);
        picked(choice);
    }
    std::optional<std::filesystem::path> choice; // none: the user cancels
    std::vector<SaveFileRequest> requests;
};

class FakeShareSheet final : public ShareSheet {
public:
    void shareFile(const std::filesystem::path& file, const QString& mimeType,
                   std::function<void(bool)> done) override {
        shared.emplace_back(file, mimeType);
        done(takes);
    }
    bool takes = true;
    std::vector<std::pair<std::filesystem::path, QString>> shared;
};

} // namespace halvex::app::testing

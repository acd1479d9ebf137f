#pragma once

// How a feature asks the user for a file to open, a folder or where to save
// a new file, and hands a file to the system's share sheet: four small
// interfaces, each answering later on the UI thread, once. The program's are
// QtQuick.Dialogs' FileDialog (in its open and save modes) and FolderDialog
// (qml_file_dialogs.h) and the desktop's file manager (desktop_share_sheet.h);
// tests give fakes (tests/app/fake_file_pickers.h).
//
// Where a file leaves the program, the desktop asks for a folder and writes
// there; the phone-style UI writes to the temporary folder and shares it.

#include "model/byte_stream.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

namespace halvex::app {

struct PickedFile {
    std::string name;           // the file's name as the picker tells it
    std::filesystem::path path; // empty when the picker gives none
    std::uint64_t size = 0;     // as the picker tells it; 0: not told
    // A read stream of its bytes, when asked for; null: none.
    std::shared_ptr<model::ByteStream> stream{};
};

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // One file of any type; none when the user cancels.
    virtual void pickFile(const QString& title, bool withReadStream,
                          std::function<void(std::optional<PickedFile>)> picked) = 0;
};

class FolderPicker {
public:
    virtual ~FolderPicker() = default;
    // One folder, under the dialog title `title`; none when the user cancels.
    virtual void pickFolder(const QString& title,
                            std::function<void(std::optional<std::filesystem::path>)> picked) = 0;
};

// Where one new file goes: the dialog titled `title` proposes the name
// `proposedName` and lists only the files ending in ".<extension>" ("png");
// the path the user chose, or none when the user cancels. Choosing a file
// that exists is confirmed in the dialog, so the path may be written over.
struct SaveFileRequest {
    QString title;
    QString proposedName;
    QString extension;
};

class SaveFilePicker {
public:
    virtual ~SaveFilePicker() = default;
    virtual void pickSaveFile(const SaveFileRequest& request,
                              std::function<void(std::optional<std::filesystem::path>)> picked) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Offers the file to the system's sharing; `done(false)` when nothing
    // took it.
    virtual void shareFile(const std::filesystem::path& file, const QString& mimeType,
                           std::function<void(bool shared)> done) = 0;
};

// A local file's bytes as a read stream, opened at the first read (on the
// thread that reads).
std::shared_ptr<model::ByteStream> fileReadStream(std::filesystem::path file);

} // namespace halvex::app

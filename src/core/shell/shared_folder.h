#pragma once

// The folder through which the main window and the overlay process of one
// user exchange files: the overlay's request file "overlay_updates.json" and
// the input-capture lock file.
//
// Another local user must not be able to plant a request or a link there, so
// the folder is this user's own: created with rights for the owner only,
// refused when it is a link, not a folder or owned by someone else, and any
// group or other rights found on it are removed. Files are written under a
// temporary name and renamed into place, so a reader sees the old file or the
// new one complete, and a link in the folder is never followed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace halvex::shell {

class SharedFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SharedFolder {
public:
    // Creates the folder when it is missing (its parents as well) and checks
    // it as above. Throws SharedFolderError.
    static SharedFolder open(const std::filesystem::path& folder);
    // The same for a folder that must belong to the user `owner` (a POSIX
    // user id); `open` uses the effective user of this process.
    static SharedFolder openOwnedBy(const std::filesystem::path& folder, std::uint32_t owner);

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the folder (the lock file's, for instance).
    std::filesystem::path file(std::string_view name) const;

    // Checks the folder again and makes it again when it has gone. Throws
    // SharedFolderError.
    void ensure() const;

    // Replaces the file `name` (a plain file name) with `bytes`. The folder is
    // checked again first and made again when it has gone. A link standing
    // at `name` is replaced, not followed. Throws SharedFolderError.
    void write(std::string_view name, std::string_view bytes) const;

    // The contents of the file `name`; none when it or the folder does not
    // exist. Throws SharedFolderError when the folder fails its check, or the
    // file is a link, not a regular file, not the user's own, or larger than
    // `maxBytes`.
    std::optional<std::string> read(std::string_view name, std::size_t maxBytes) const;

    // Removes the file `name`; a link standing there is removed itself, never
    // what it points to. Nothing when it or the folder does not exist. Throws
    // SharedFolderError when the folder fails its check or the entry cannot
    // be removed (a folder under the name, for one).
    void remove(std::string_view name) const;

private:
    SharedFolder(std::filesystem::path path, std::uint32_t owner)
        : path_(std::move(path))
        , owner_(owner) {}

    std::filesystem::path path_;
    std::uint32_t owner_;
};

} // namespace halvex::shell

/*
 * Serves a local file's bytes as a model::ByteStream that opens the file on the first read(), so a
 * file that cannot be opened throws there and not at creation.
 */
#include "app/files/file_pickers.h"

#include <fstream>
#include <stdexcept>

namespace halvex::app {

namespace {

class FileReadStream final : public model::ByteStream {
public:
    explicit FileReadStream(std::filesystem::path file)
        : file_(std::move(file)) {}

    std::size_t read(char* into, std::size_t size) override {
        if (!in_.is_open()) {
            in_.open(file_, std::ios::binary);
            if (!in_) {
                throw std::runtime_error("the picked file " + file_.string() + " cannot be read");
            }
        }
        in_.read(into, static_cast<std::streamsize>(size));
        // Only bad() is an error; reaching the end is not. A 10-byte file read 8 bytes at a time
        // gives 8, 2, then 0.
        if (in_.bad()) {
            throw std::runtime_error("reading the picked file " + file_.string() + " failed");
        }
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::filesystem::path file_;
    std::ifstream in_;
};

} // namespace

std::shared_ptr<model::ByteStream> fileReadStream(std::filesystem::path file) {
    return std::make_shared<FileReadStream>(std::move(file));
}

} // namespace halvex::app

/*
 * Reads named shared memory of other processes: openMapping turns a name into a handle, mapView
 * makes the object's bytes readable, and unmapView and closeMapping undo those two steps. The
 * source keeps no list of what it handed out, so the caller must give back each view and handle
 * itself. Failures come back as kNoMapping or a null view, not as exceptions.
 */
#include "app/platform/posix/posix_shared_map_source.h"

#include "app/platform/shared_maps.h"

#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::platform {

namespace {

// A handle is the descriptor + 1, so that descriptor 0 is not kNoMapping.
int descriptorOf(telemetry::SharedMapSource::Handle mapping) {
    // Handle 4 is descriptor 3; kNoMapping must be ruled out before the call.
    return static_cast<int>(mapping - 1);
}

} // namespace

PosixSharedMapSource::PosixSharedMapSource(std::string namePrefix)
    : namePrefix_(std::move(namePrefix)) {}

std::string PosixSharedMapSource::objectName(std::string_view name) const {
    std::string object = "/";
    object += namePrefix_;
    object += name;
    return object;
}

telemetry::SharedMapSource::Handle PosixSharedMapSource::openMapping(std::string_view name) {
    // O_CLOEXEC: a child process (the overlay) does not inherit the descriptor.
    const int fd = ::shm_open(objectName(name).c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return kNoMapping;
    }
    return static_cast<Handle>(fd) + 1;
}

const std::uint8_t* PosixSharedMapSource::mapView(Handle mapping, std::size_t length) {
    if (mapping == kNoMapping || length == 0) {
        return nullptr;
    }
    const int fd = descriptorOf(mapping);
    struct stat status {};
    // The sign is tested before the cast, since a negative size would turn into a huge unsigned
    // one and pass.
    if (::fstat(fd, &status) != 0 || status.st_size < 0 ||
        static_cast<std::size_t>(status.st_size) < length) {
        return nullptr;
    }
    // The view outlives the descriptor: closeMapping does not unmap it.
    void* view = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    return view == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(view);
}

void PosixSharedMapSource::unmapView(const std::uint8_t* view, std::size_t length) {
    if (view != nullptr) {
        ::munmap(const_cast<std::uint8_t*>(view), length);
    }
}

void PosixSharedMapSource::closeMapping(Handle mapping) {
    if (mapping != kNoMapping) {
        ::close(descriptorOf(mapping));
    }
}

std::unique_ptr<telemetry::SharedMapSource> makeSystemSharedMapSource() {
    return std::make_unique<PosixSharedMapSource>();
}

} // namespace halvex::platform

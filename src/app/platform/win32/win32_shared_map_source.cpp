/*
 * Opens named shared memory read-only and hands out pointers into it. The order is openMapping,
 * mapView, unmapView, closeMapping; the object stores neither handles nor views, so the caller
 * must give each one back. Failures are reported as kNoMapping or null, never thrown.
 */
#ifdef _WIN32

#include "app/platform/win32/win32_shared_map_source.h"

#include "app/platform/shared_maps.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <string>

#include <windows.h>

namespace halvex::platform {

namespace {

// The mapping name as a NUL-terminated UTF-16 string; empty when it is not
// valid UTF-8.
std::wstring wideName(std::string_view name) {
    // The conversion call treats a size of 0 as an error, so an empty name is answered here.
    if (name.empty()) {
        return {};
    }
    const int units = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                            static_cast<int>(name.size()), nullptr, 0);
    if (units <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                          wide.data(), units);
    return wide;
}

HANDLE handleOf(telemetry::SharedMapSource::Handle mapping) {
    return reinterpret_cast<HANDLE>(mapping);
}

} // namespace

telemetry::SharedMapSource::Handle Win32SharedMapSource::openMapping(std::string_view name) {
    const std::wstring wide = wideName(name);
    // A name that is empty or cannot be converted is handled like a mapping that does not exist.
    if (wide.empty()) {
        return kNoMapping;
    }
    HANDLE mapping = ::OpenFileMappingW(FILE_MAP_READ, FALSE, wide.c_str());
    return mapping == nullptr ? kNoMapping : reinterpret_cast<Handle>(mapping);
}

const std::uint8_t* Win32SharedMapSource::mapView(Handle mapping, std::size_t length) {
    // A length of 0 must not reach MapViewOfFile, which would take it as a request for the whole
    // mapping.
    if (mapping == kNoMapping || length == 0) {
        return nullptr;
    }
    void* view = ::MapViewOfFile(handleOf(mapping), FILE_MAP_READ, 0, 0, length);
    if (view == nullptr) {
        return nullptr;
    }
    // A view never holds less than asked; check anyway rather than read past
    // a short mapping of another producer.
    MEMORY_BASIC_INFORMATION region{};
    // RegionSize is counted in whole pages: with 4096-byte pages, a length of 5000 gives 8192,
    // which passes.
    if (::VirtualQuery(view, &region, sizeof region) == 0 || region.RegionSize < length) {
        ::UnmapViewOfFile(view);
        return nullptr;
    }
    return static_cast<const std::uint8_t*>(view);
}

// The length is unused because Windows releases a view by its start address alone.
void Win32SharedMapSource::unmapView(const std::uint8_t* view, std::size_t) {
    if (view != nullptr) {
        ::UnmapViewOfFile(view);
    }
}

void Win32SharedMapSource::closeMapping(Handle mapping) {
    if (mapping != kNoMapping) {
        ::CloseHandle(handleOf(mapping));
    }
}

std::unique_ptr<telemetry::SharedMapSource> makeSystemSharedMapSource() {
    return std::make_unique<Win32SharedMapSource>();
}

} // namespace halvex::platform

#endif

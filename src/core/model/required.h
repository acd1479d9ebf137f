#pragma once

// A dependency that an object must be given by its owner. A missing one is a
// wiring fault of the owner, found at construction: never replaced by a
// process-wide object or a stand-in behind the owner's back.
//
//     : settings_(model::required(options.settings, "DatagramLoop", "the settings store"))

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvex::model {

// The object `dependency` points to; throws std::invalid_argument("<owner>
// needs <what>") when it is null.
template <typename T>
T& required(T* dependency, std::string_view owner, std::string_view what) {
    if (dependency == nullptr) {
        throw std::invalid_argument(std::string(owner) + " needs " + std::string(what));
    }
    return *dependency;
}

// The same for a shared dependency, which the caller keeps a share of.
template <typename T>
std::shared_ptr<T> required(std::shared_ptr<T> dependency, std::string_view owner, std::string_view what) {
    if (!dependency) {
        throw std::invalid_argument(std::string(owner) + " needs " + std::string(what));
    }
    return dependency;
}

} // namespace halvex::model

#pragma once

// Where the long-lived controllers and services of the main window are found
// by type. The first registration of a type keeps its instance and starts it:
// its `onInit()` runs once, at once, when it has one. A later registration of
// a type already held returns the instance held and drops the new one
// unstarted. Disposing runs each instance's `onClose()` (when it has one) in
// the reverse order of registration, then destroys them in that order, so a
// service closes before the services it was given.
//
// Main thread only. Owned by the composition root; nothing reaches a registry
// that was not given to it.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace halvex::app {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { dispose(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Registers `instance` under T unless T is held already; answers the
    // instance held. An `onInit()` that throws leaves T unregistered and
    // passes the error on.
    template <typename T>
    T& put(std::unique_ptr<T> instance) {
        if (T* held = find<T>()) {
            return *held;
        }
        if (!instance) {
            throw std::invalid_argument(std::string("no instance to register for ") + typeid(T).name());
        }
        T& registered = *instance;
        entries_.push_back(
            Entry{std::type_index(typeid(T)), std::make_unique<Holder<T>>(std::move(instance))});
        if constexpr (requires(T & t) { t.onInit(); }) {
            try {
                registered.onInit();
            } catch (...) {
                entries_.pop_back();
                throw;
            }
        }
        return registered;
    }

    // The instance registered under T, or null.
    template <typename T>
    T* find() const {
        for (const auto& entry : entries_) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.holder->get());
            }
        }
        return nullptr;
    }

    // The instance registered under T; throws std::logic_error when none is.
    template <typename T>
    T& get() const {
        if (T* held = find<T>()) {
            return *held;
        }
        throw std::logic_error(std::string("nothing is registered for ") + typeid(T).name());
    }

    bool empty() const { return entries_.empty(); }

    // Closes and destroys every instance, the last registered first. A close
    // hook that throws does not keep the others from closing.
    void dispose() noexcept {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            it->holder->close();
        }
        while (!entries_.empty()) {
            entries_.pop_back();
        }
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* get() = 0;
        virtual void close() noexcept = 0;
    };
    template <typename T>
    struct Holder final : HolderBase {
        explicit Holder(std::unique_ptr<T> held)
            : value(std::move(held)) {}
        void* get() override { return value.get(); }
        void close() noexcept override {
            if constexpr (requires(T & t) { t.onClose(); }) {
                try {
                    value->onClose();
                } catch (...) {
                    // The remaining services still close; the owner reported it.
                }
            }
        }
        std::unique_ptr<T> value;
    };
    struct Entry {
        std::type_index type;
        std::unique_ptr<HolderBase> holder;
    };

    std::vector<Entry> entries_;
};

} // namespace halvex::app

#pragma once

// The data controller's database face as the controller's start and close
// use it: open the signed-in user's database, and close it. The session store
// services (library/session_store_services.h) stand behind the real face; the
// null face, for an engine without a database (headless tools), opens
// nothing and is ready at once.

#include "model/value_types.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

namespace halvex::app {

class StoreFace {
public:
    virtual ~StoreFace() = default;
    // Opens the user's database; `opened` runs once on the main thread when
    // the open has ended, with its error when it failed (already reported).
    virtual void open(const model::HXUser& user, std::function<void(std::exception_ptr)> opened) = 0;
    // Closes the database when it was opened; further work is refused.
    virtual void close() = 0;
    // The file of the open database (the lap writer opens its own connection
    // on it); none before the open has succeeded and after close.
    virtual std::optional<std::filesystem::path> databaseFile() const = 0;
};

class NullStoreFace final : public StoreFace {
public:
    void open(const model::HXUser&, std::function<void(std::exception_ptr)> opened) override {
        opened(nullptr);
    }
    void close() override {}
    std::optional<std::filesystem::path> databaseFile() const override { return std::nullopt; }
};

} // namespace halvex::app

#pragma once

// The overlay layout's view of its store ("OverlayPreferences"): numbers by
// key. The layout code reads and writes through it, so its tests give it a
// map; the program gives it the box.

#include "model/box.h"

#include <memory>
#include <optional>
#include <string_view>

namespace halvex::overlay {

class LayoutStore {
public:
    virtual ~LayoutStore() = default;

    // The number stored under `key`. A missing key, and a value that is no
    // finite number (a text, NaN, an infinity), count as missing: the layout
    // then takes its default. Integers count as numbers.
    virtual std::optional<double> number(std::string_view key) const = 0;
    // Writes a floating-point number; a value that is not finite is not written.
    virtual void setNumber(std::string_view key, double value) = 0;
};

// Over a settings box: a write is in memory at once and reaches the disk on
// the box's writer thread.
class BoxLayoutStore final : public LayoutStore {
public:
    explicit BoxLayoutStore(std::shared_ptr<model::Box> box);

    std::optional<double> number(std::string_view key) const override;
    void setNumber(std::string_view key, double value) override;

private:
    std::shared_ptr<model::Box> box_;
};

} // namespace halvex::overlay

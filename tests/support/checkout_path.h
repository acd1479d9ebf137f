#pragma once

// Paths inside the checkout a test program was built from. The program finds
// the checkout from its own location (every build folder lies inside it), so
// that no absolute path of this checkout is compiled into the tests: another
// checkout of the same commit builds the same objects, and the compiler cache
// hits for them.

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace halvex::test_support {

// The checkout's root: the nearest folder above the running program that
// holds tests/fixtures.
inline const std::filesystem::path& checkoutRoot() {
    static const std::filesystem::path root = [] {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            for (auto at = program.parent_path(); !at.empty(); at = at.parent_path()) {
                std::error_code unreadable;
                if (std::filesystem::is_directory(at / "tests" / "fixtures", unreadable)) {
                    return at;
                }
                if (at == at.root_path()) {
                    break;
                }
            }
        }
        throw std::runtime_error("no checkout with tests/fixtures above " + program.string());
    }();
    return root;
}

// `relative` (e.g. "src/app/text/translations") inside the checkout.
inline std::filesystem::path checkoutPath(std::string_view relative) {
    return checkoutRoot() / relative;
}

// `relative` inside tests/fixtures (e.g. "tracks/spa_francorchamps.json").
inline std::filesystem::path fixturePath(std::string_view relative) {
    return checkoutRoot() / "tests" / "fixtures" / relative;
}

} // namespace halvex::test_support

#pragma once

// The arguments the runner hands to the app: the command line without the
// program name, each as UTF-8. An argument that is not valid text (invalid
// UTF-16 on Windows, invalid UTF-8 elsewhere) reaches the app as an empty
// string, so no reader downstream meets broken text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::runner {

// What `halvex --help` (or -h) and `halvex --version` print before anything
// starts; none for any other command line (a switch counts only as a whole
// argument, so nothing inside a link asks for it).
struct InformationRequest {
    std::string text; // ends with a newline
};
std::optional<InformationRequest> informationRequest(const std::vector<std::string>& arguments,
                                                     std::string_view version);

// Why the window cannot open on this platform, or none: on Linux and the
// other Unix desktops without QT_QPA_PLATFORM, one of DISPLAY and
// WAYLAND_DISPLAY must name a display. `variable` reads the environment.
std::optional<std::string> missingDisplay(const std::function<std::string(const char*)>& variable);

// UTF-16 to UTF-8; an unpaired surrogate makes the whole text "".
std::string wideToUtf8(std::u16string_view text);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

// argv[1..argc-1], each kept when it is valid UTF-8, else "".
std::vector<std::string> argumentsFromArgv(int argc, const char* const* argv);

#ifdef _WIN32
// The process's command line split by the system's rules (CommandLineToArgvW
// over GetCommandLineW), without the program name; empty when it cannot be
// split.
std::vector<std::string> commandLineArgumentsUtf8();
#endif

} // namespace halvex::runner

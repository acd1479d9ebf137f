/*
 * Turns the raw command line into UTF-8 arguments and settles, from text alone, whether help or
 * the version was asked for and whether a display is configured. The Windows path splits the wide
 * command line and converts each piece; the argv path checks bytes that should already be UTF-8.
 * Both put an empty string in place of an argument they cannot decode, so the other arguments keep
 * their positions. No function here keeps state between calls.
 */
#include "runner/command_line.h"

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#endif

namespace halvex::runner {

std::string wideToUtf8(std::u16string_view text) {
    std::string out;
    // A lower bound only: one unit can need up to three bytes, and the string grows when it does.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            // The bounds test has to come first, since a high surrogate may be the last unit of
            // the text.
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                return {};
            }
            // Each half carries ten bits. For D83D DE00: 0x3D << 10 is 0xF400, plus 0x200 and
            // 0x10000 gives 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Steps over the low half, which the next pass would otherwise take for an unpaired
            // one and refuse.
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return {};
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits (3) go into the lead byte, the lower six (0x29)
            // into the second.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // U+1F600 becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The lead byte fixes the sequence length and gives the first bits of the code point; the
// continuation bytes add six bits each, and the finished value is checked for range.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Must precede the loop below, which reads up to length - 1 bytes past the lead.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, as the leads C0 and C1 were refused above. E0 80 AF decodes
        // to 0x2F, below 0x800, and is therefore overlong.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        // The upper limit still matters after the lead check: F4 with continuation bytes can reach
        // 0x13FFFF.
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

std::vector<std::string> argumentsFromArgv(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // A null entry counts as an empty argument, because a string_view must not be built from a
        // null pointer.
        const std::string_view argument(argv[i] != nullptr ? argv[i] : "");
        arguments.emplace_back(isValidUtf8(argument) ? argument : std::string_view());
    }
    return arguments;
}

#ifdef _WIN32
std::vector<std::string> commandLineArgumentsUtf8() {
    int count = 0;
    // The system returns one allocated block holding the array and its strings; the texts are
    // copied out before that block is freed below.
    wchar_t** split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (split == nullptr) {
        return {};
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument(split[i]);
        // wchar_t is 16 bits wide on Windows, so the cast only views the same units under another
        // type.
        arguments.push_back(wideToUtf8(
            std::u16string_view(reinterpret_cast<const char16_t*>(argument.data()), argument.size())));
    }
    ::LocalFree(split);
    return arguments;
}
#endif

std::optional<InformationRequest> informationRequest(const std::vector<std::string>& arguments,
                                                     std::string_view version) {
    // The first matching switch wins: "--help --version" prints the help.
    for (const std::string& argument : arguments) {
        if (argument == "--version") {
            return InformationRequest{"halvex " + std::string(version) + "\n"};
        }
        if (argument == "--help" || argument == "-h") {
            return InformationRequest{
                "Usage: halvex [hx://LINK]\n"
                "       halvex --overlay [--overlay-editing] [--parent-pid PID] "
                "[--overlay-sim-viewport=WIDTHxHEIGHT]\n"
                "\n"
                "Halvex, the desktop companion for sim racers: live telemetry, an overlay above the\n"
                "game, recorded sessions and laps, and their analysis. Started without arguments it\n"
                "opens the main window; a second start hands its hx link to the running window.\n"
                "\n"
                "  -h, --help                print this help and exit\n"
                "      --version             print the version and exit\n"
                "      --overlay             run as the overlay process (the main window starts it)\n"
                "      --overlay-editing     the overlay with its panels movable\n"
                "      --parent-pid PID      the overlay ends when the process PID ends\n"
                "\n"
                "Environment:\n"
                "  HALVEX_DATA_DIR           the data folder (settings, logs, the database)\n"
                "  QT_QPA_PLATFORM           Qt's platform; offscreen draws without a display\n"};
        }
    }
    return std::nullopt;
}

std::optional<std::string> missingDisplay(const std::function<std::string(const char*)>& variable) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)variable;
    return std::nullopt;
#else
    // A variable set to an empty value counts as unset. Only its presence is tested, not whether a
    // display answers there.
    if (!variable("QT_QPA_PLATFORM").empty() || !variable("DISPLAY").empty() ||
        !variable("WAYLAND_DISPLAY").empty()) {
        return std::nullopt;
    }
    return std::string("there is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY "
                       "is set. Start Halvex from a desktop session, or set QT_QPA_PLATFORM=offscreen "
                       "to run it without showing anything.");
#endif
}

} // namespace halvex::runner

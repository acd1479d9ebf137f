#include "app/platform/url_scheme.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace halvex::platform {

namespace {

constexpr std::string_view kDefaultSection = "[Default Applications]";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The executable as one quoted argument of a desktop entry's Exec key: the
// quoting rule escapes " ` $ \ inside the quotes, and the string value
// escapes each backslash once more; a literal % is written %%.
std::string execArgument(const std::string& path) {
    std::string quoted = "\"";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            throw SchemeRegistrationError("the program's path holds a control character");
        }
        switch (c) {
        case '"':
        case '`':
        case '$':
            quoted += "\\\\";
            quoted += c;
            break;
        case '\\':
            quoted += "\\\\\\\\";
            break;
        case '%':
            quoted += "%%";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so a reader (the desktop's
// file watcher) never sees half a file; a link at the name is replaced, not
// followed.
void replaceFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        throw SchemeRegistrationError("cannot create " + path.parent_path().string() + ": " +
                                      error.message());
    }
    const auto temporary = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            throw SchemeRegistrationError("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw SchemeRegistrationError("cannot replace " + path.string());
    }
}

} // namespace

std::string RegistrySchemeRegistrar::iconValue(const std::filesystem::path& executable) {
    return "\"" + executable.string() + ",0\"";
}

std::string RegistrySchemeRegistrar::commandValue(const std::filesystem::path& executable) {
    return "\"" + executable.string() + "\" \"%1\"";
}

SchemeRegistration RegistrySchemeRegistrar::ensureRegistered(const std::filesystem::path& executable) {
    // The check looks at what a link launches: the registration's own empty
    // "URL Protocol" value says nothing about it.
    const std::string command = commandValue(executable);
    const auto protocol = hive_.readString(kSchemeKey, "URL Protocol");
    if (protocol && hive_.readString(kCommandKey, "") == command) {
        return SchemeRegistration::alreadyCurrent;
    }
    hive_.writeString(kSchemeKey, "", "URL:hx Protocol");
    hive_.writeString(kSchemeKey, "URL Protocol", "");
    hive_.writeString(kIconKey, "", iconValue(executable));
    hive_.writeString(kCommandKey, "", command);
    if (!hive_.readString(kSchemeKey, "URL Protocol")) {
        throw SchemeRegistrationError("Failed to register URL protocol");
    }
    return SchemeRegistration::written;
}

DesktopEntrySchemeRegistrar::DesktopEntrySchemeRegistrar(std::filesystem::path dataHome,
                                                         std::filesystem::path configHome)
    : dataHome_(std::move(dataHome))
    , configHome_(std::move(configHome)) {}

std::filesystem::path DesktopEntrySchemeRegistrar::entryPath() const {
    return dataHome_ / "applications" / std::string(kEntryName);
}

std::filesystem::path DesktopEntrySchemeRegistrar::mimeAppsPath() const {
    return configHome_ / "mimeapps.list";
}

std::string DesktopEntrySchemeRegistrar::entryText(const std::filesystem::path& executable) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Halvex\n"
           "Comment=Opens hx links, the sign-in callback, in Halvex\n"
           "Exec=" +
           execArgument(executable.string()) +
           " %u\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "MimeType=" +
           std::string(kMimeType) + ";\n";
}

std::string DesktopEntrySchemeRegistrar::withDefaultHandler(std::string_view list) {
    const std::string entry = std::string(kMimeType) + "=" + std::string(kEntryName);
    std::vector<std::string> lines = splitLines(list);
    std::optional<std::size_t> section;
    std::optional<std::size_t> sectionEnd; // one past its last non-empty line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.starts_with('[')) {
            if (section && !sectionEnd) {
                sectionEnd = i;
            }
            if (line == kDefaultSection && !section) {
                section = i;
            }
            continue;
        }
        if (!section || sectionEnd) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string_view::npos && trim(line.substr(0, equals)) == kMimeType) {
            lines[i] = entry;
            section.reset();
            break;
        }
    }
    if (section) {
        std::size_t insertAt = sectionEnd.value_or(lines.size());
        while (insertAt > *section + 1 && trim(lines[insertAt - 1]).empty()) {
            --insertAt;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    } else if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == entry; })) {
        if (!lines.empty() && !trim(lines.back()).empty()) {
            lines.emplace_back();
        }
        lines.emplace_back(kDefaultSection);
        lines.push_back(entry);
    }
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

SchemeRegistration DesktopEntrySchemeRegistrar::ensureRegistered(const std::filesystem::path& executable) {
    const std::string entry = entryText(executable);
    const std::string list = readFile(mimeAppsPath()).value_or("");
    const std::string updatedList = withDefaultHandler(list);
    const bool entryCurrent = readFile(entryPath()) == entry;
    const bool listCurrent = updatedList == list;
    if (entryCurrent && listCurrent) {
        return SchemeRegistration::alreadyCurrent;
    }
    if (!entryCurrent) {
        replaceFile(entryPath(), entry);
    }
    if (!listCurrent) {
        replaceFile(mimeAppsPath(), updatedList);
    }
    return SchemeRegistration::written;
}

} // namespace halvex::platform

#pragma once

// Registration of the `hx` link scheme for the current user, so that the
// browser hands the sign-in callback (hx://auth-callback?code=...) to this
// program. Only the running user's own settings are written.
//
// Both registrars first check whether the registration already launches this
// executable and write only when it does not (a moved installation is
// registered again). A failure throws SchemeRegistrationError; the start-up
// reports it and goes on, since only the browser sign-in needs it.
//
// Windows: the registry under HKEY_CURRENT_USER\Software\Classes\hx, over the
// RegistryHive interface so that the rows are tested anywhere. Linux and
// other freedesktop systems: a desktop entry that handles
// x-scheme-handler/hx, made the user's default for it in mimeapps.list.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvex::platform {

class SchemeRegistrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SchemeRegistration {
    alreadyCurrent, // it already launches this executable; nothing was written
    written,
};

class UrlSchemeRegistrar {
public:
    virtual ~UrlSchemeRegistrar() = default;
    // `executable`: the full, resolved path of the running program.
    virtual SchemeRegistration ensureRegistered(const std::filesystem::path& executable) = 0;
};

// The current user's registry hive, keys given below it with "\" between
// parts (UTF-8). Writing creates missing keys.
class RegistryHive {
public:
    virtual ~RegistryHive() = default;
    // None when the key or the value is missing, or the value is no string.
    virtual std::optional<std::string> readString(std::string_view key, std::string_view valueName) = 0;
    // Throws SchemeRegistrationError when the registry refuses.
    virtual void writeString(std::string_view key, std::string_view valueName, std::string_view data) = 0;
};

class RegistrySchemeRegistrar final : public UrlSchemeRegistrar {
public:
    static constexpr std::string_view kSchemeKey = "Software\\Classes\\hx";
    static constexpr std::string_view kIconKey = "Software\\Classes\\hx\\DefaultIcon";
    static constexpr std::string_view kCommandKey = "Software\\Classes\\hx\\shell\\open\\command";

    explicit RegistrySchemeRegistrar(RegistryHive& hive)
        : hive_(hive) {}

    // "\"C:\\X\\halvex.exe,0\"" and "\"C:\\X\\halvex.exe\" \"%1\"".
    static std::string iconValue(const std::filesystem::path& executable);
    static std::string commandValue(const std::filesystem::path& executable);

    SchemeRegistration ensureRegistered(const std::filesystem::path& executable) override;

private:
    RegistryHive& hive_;
};

class DesktopEntrySchemeRegistrar final : public UrlSchemeRegistrar {
public:
    static constexpr std::string_view kEntryName = "halvex-url-handler.desktop";
    static constexpr std::string_view kMimeType = "x-scheme-handler/hx";

    // `dataHome`: $XDG_DATA_HOME (the entry goes to its "applications");
    // `configHome`: $XDG_CONFIG_HOME (its "mimeapps.list").
    DesktopEntrySchemeRegistrar(std::filesystem::path dataHome, std::filesystem::path configHome);

    // The desktop entry's text for `executable`.
    static std::string entryText(const std::filesystem::path& executable);
    // `list` (the text of a mimeapps.list) with `kMimeType` made the default
    // of `kEntryName` under [Default Applications]; every other line kept.
    static std::string withDefaultHandler(std::string_view list);

    SchemeRegistration ensureRegistered(const std::filesystem::path& executable) override;

    std::filesystem::path entryPath() const;
    std::filesystem::path mimeAppsPath() const;

private:
    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
};

// The registrar of this platform: the registry on Windows; elsewhere the
// desktop entry under $XDG_DATA_HOME and $XDG_CONFIG_HOME (their defaults
// under $HOME when unset). Throws SchemeRegistrationError when neither
// folder can be known.
std::unique_ptr<UrlSchemeRegistrar> makeUrlSchemeRegistrar();

} // namespace halvex::platform
